#pragma once

#include <QFile>

#include <sys/resource.h>

// Memory that runs out, as RLIMIT_DATA makes it: the heap and the private
// mappings (large allocations, thread stacks) cannot grow beyond a limit,
// and an allocation past it fails.
namespace MemoryLimit {

// Sanitizers reserve their shadow memory under the same limit.
inline bool Available()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

// The data memory this process has now ("VmData"), in bytes; 0 when unknown.
inline qint64 InUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmData:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

// For this process, while the object lives: room for `more` bytes beyond
// what it has now.
class Scope
{
public:
    explicit Scope(qint64 more)
    {
        getrlimit(RLIMIT_DATA, &old);
        rlimit lowered = old;
        lowered.rlim_cur = rlim_t(InUse() + more);
        setrlimit(RLIMIT_DATA, &lowered);
    }
    ~Scope() { setrlimit(RLIMIT_DATA, &old); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    rlimit old;
};

} // namespace MemoryLimit
