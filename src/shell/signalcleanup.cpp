#include "shell/signalcleanup.h"

#include <atomic>
#include <cstring>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>
#include <vector>

namespace {

const int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Who has the list of names: nobody, the main thread changing it (with its
// ending signals held), a handler removing the files, or the main thread
// while ending signals wait.
enum ListState { Free, Changing, Removing, Deferring };
std::atomic<int> listState{Free};
// The ending signal that came last.
std::atomic<int> caught{0};

// The names live in chunks that are never freed, so that a handler on any
// thread can walk them; a slot holds its name or null.
constexpr size_t ChunkSize = 1024;
constexpr size_t MaxChunks = 1024;
struct Chunk
{
    std::atomic<char*> names[ChunkSize];
};
std::atomic<Chunk*> chunks[MaxChunks];
std::atomic<size_t> slotsInUse{0}; // no slot from here on holds a name
std::vector<int> freeSlots;        // the main thread's alone

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<char*>::is_always_lock_free &&
                  std::atomic<size_t>::is_always_lock_free && std::atomic<Chunk*>::is_always_lock_free,
              "the handlers may only use lock-free atomics");

std::atomic<char*>& slotName(int slot)
{
    return chunks[size_t(slot) / ChunkSize].load()->names[size_t(slot) % ChunkSize];
}

// Takes the list for the main thread, whose ending signals are held; false
// when it has the list already (deferring), so that there is nothing to give
// back.
bool takeList()
{
    int expected = Free;
    while (!listState.compare_exchange_weak(expected, Changing)) {
        if (expected == Deferring)
            return false;
        // A handler on another thread is removing the files and ends the
        // program in a moment.
        expected = Free;
        sched_yield();
    }
    return true;
}

void giveBack(bool taken)
{
    if (taken)
        listState.store(Free);
}

// Async-signal-safe: atomics, unlink, sigaction and raise only.
void removeAndEnd(int signal)
{
    caught.store(signal);
    int expected = Free;
    while (!listState.compare_exchange_weak(expected, Removing)) {
        // Deferring: the main thread delivers the signal again when it is done.
        // Removing: another handler ends the program.
        if (expected == Deferring || expected == Removing)
            return;
        // Changing: the main thread, which holds this signal back, is at it briefly.
        expected = Free;
    }
    const size_t used = slotsInUse.load();
    for (size_t i = 0; i < used; ++i) {
        const Chunk* chunk = chunks[i / ChunkSize].load();
        if (!chunk)
            continue;
        if (const char* name = chunk->names[i % ChunkSize].load())
            ::unlink(name);
    }
    // The default action ends the process with the signal, as it would have
    // without us, once the handler returns.
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

// A write past the file size limit then fails with EFBIG, and is reported as
// any failed write, instead of ending the program.
void ignoreFileSizeSignal(int) {}

void install(int signal, void (*handler)(int))
{
    struct sigaction old;
    if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
        return;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // One ending signal at a time on a thread.
    for (int ending : endingSignals)
        sigaddset(&action.sa_mask, ending);
    // A deferred signal leaves what it interrupted going.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

namespace SignalCleanup {

void Install()
{
    for (int signal : endingSignals)
        install(signal, removeAndEnd);
    // Caught rather than ignored: the programs started (tmake) get the default again.
    install(SIGXFSZ, ignoreFileSizeSignal);
}

int Add(const QByteArray& name)
{
    const Held held;
    int slot = -1;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        const size_t next = slotsInUse.load();
        if (next >= ChunkSize * MaxChunks)
            return -1;
        std::atomic<Chunk*>& chunk = chunks[next / ChunkSize];
        if (!chunk.load())
            chunk.store(new Chunk());
        slot = int(next);
    }
    char* copy = new char[size_t(name.size()) + 1];
    std::memcpy(copy, name.constData(), size_t(name.size()) + 1);
    const bool taken = takeList();
    slotName(slot).store(copy);
    if (size_t(slot) >= slotsInUse.load())
        slotsInUse.store(size_t(slot) + 1);
    giveBack(taken);
    return slot;
}

void Remove(int slot)
{
    if (slot < 0)
        return;
    const Held held;
    const bool taken = takeList();
    char* name = slotName(slot).exchange(nullptr);
    giveBack(taken);
    delete[] name;
    freeSlots.push_back(slot);
}

Held::Held()
{
    sigset_t held;
    sigemptyset(&held);
    for (int signal : endingSignals)
        sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous);
}

Held::~Held()
{
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

Deferred::Deferred()
{
    caught.store(0);
    int expected = Free;
    while (!listState.compare_exchange_weak(expected, Deferring)) {
        expected = Free;
        sched_yield();
    }
}

Deferred::~Deferred()
{
    listState.store(Free);
    if (const int signal = caught.load())
        ::raise(signal);
}

} // namespace SignalCleanup
