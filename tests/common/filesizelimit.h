#pragma once

#include <QProcess>

#include <csignal>
#include <sys/resource.h>

// A full disk, as RLIMIT_FSIZE makes one: files cannot grow beyond limit
// bytes, and a write past it fails instead of ending the process.
namespace FileSizeLimit {

// For this process, while the object lives.
class Scope
{
public:
    explicit Scope(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~Scope()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    rlimit old;
    void (*previous)(int);
};

// For a program the process starts, and the programs it starts in turn.
// With signal set, a write past the limit raises SIGXFSZ, as under the
// shell's "ulimit -f", instead of failing.
// InChild is what the child runs before the program starts.
inline void InChild(rlim_t limit, bool signal)
{
    std::signal(SIGXFSZ, signal ? SIG_DFL : SIG_IGN);
    rlimit lowered;
    getrlimit(RLIMIT_FSIZE, &lowered);
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
}

inline void ForChild(QProcess& process, rlim_t limit, bool signal = false)
{
    process.setChildProcessModifier([limit, signal] { InChild(limit, signal); });
}

} // namespace FileSizeLimit
