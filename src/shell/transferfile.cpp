#include "shell/transferfile.h"

#include "shell/safefile.h"

#include <QByteArray>
#include <QFile>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The file the signal handler removes, as a C string; empty: none. Only
// written while the handled signals are blocked.
char pendingFile[4096];

const int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Async-signal-safe: unlink, then the default action, which ends the process
// with the signal as it would have without us.
void removeAndEnd(int signal)
{
    if (pendingFile[0])
        ::unlink(pendingFile);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

// Holds the handled signals back while it lives.
class SignalsBlocked
{
public:
    SignalsBlocked()
    {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (int signal : endingSignals)
            sigaddset(&blocked, signal);
        ::sigprocmask(SIG_BLOCK, &blocked, &previous);
    }
    ~SignalsBlocked() { ::sigprocmask(SIG_SETMASK, &previous, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous;
};

// Only called while the handled signals are blocked.
void setPendingFile(const QByteArray& name)
{
    if (name.size() < qsizetype(sizeof pendingFile)) {
        std::memcpy(pendingFile, name.constData(), size_t(name.size()));
        pendingFile[name.size()] = '\0';
    } else {
        pendingFile[0] = '\0';
    }
}

} // namespace

QString TransferFile::Create()
{
    const QByteArray tmpdir = qgetenv("TMPDIR");
    unsetenv("TMPDIR");

    QByteArray directory = qgetenv("WENDLET");
    if (directory.isEmpty())
        directory = "/tmp";
    // mkstemp rather than a predicted name: the file is ours from the start.
    // A signal that comes meanwhile waits until the handler knows the file.
    QString name;
    {
        const SignalsBlocked blocked;
        name = SafeFile::CreateUnique(directory + "/dlgXXXXXX");
        setPendingFile(QFile::encodeName(name));
    }

    if (!tmpdir.isEmpty())
        setenv("TMPDIR", tmpdir.constData(), 1);
    return name;
}

void TransferFile::RemoveOnSignals()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : endingSignals) {
        struct sigaction old;
        // A signal ignored when we were started (nohup) stays ignored.
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

void TransferFile::Remove(const QString& name)
{
    if (name.isEmpty())
        return;
    if (QFile::encodeName(name) == QByteArray(pendingFile)) {
        const SignalsBlocked blocked;
        setPendingFile(QByteArray());
    }
    QFile::remove(name);
}
