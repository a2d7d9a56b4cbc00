#pragma once

#include <QByteArray>

#include <csignal>

// Files the program must not leave behind when SIGTERM, SIGINT or SIGHUP
// ends it (the clipboard transfer file, the temporaries of generated files):
// the handlers remove every file registered here, then end the program with
// the signal as it would have ended without them. A write past a file size
// limit fails instead of ending the program. Registering is for the main
// thread; the handlers run on any thread and call only async-signal-safe
// functions.
namespace SignalCleanup {

// Installs the handlers; a signal ignored when the program was started
// (nohup) stays ignored.
void Install();

// Registers the file name for removal; the slot that forgets it again, or
// -1 when no room is left (the file is then not covered).
int Add(const QByteArray& name);
// Forgets the file of slot; the file itself is not touched. -1 is no slot.
void Remove(int slot);

// Holds the ending signals back in this thread while it lives: what it
// covers (creating a file and registering it) is not cut in two.
class Held
{
public:
    Held();
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    sigset_t previous;
};

// While it lives, an ending signal on any thread waits: the files that
// belong together are all renamed into place, or all put back, before the
// program ends. Its end delivers the signal that came meanwhile, which then
// ends the program. For the main thread, which may register meanwhile.
class Deferred
{
public:
    Deferred();
    ~Deferred();
    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;
};

} // namespace SignalCleanup
