// Faults in the calls that commit generated files, for the tests: preloaded
// into the program a test runs (LD_PRELOAD), or linked into a test program.
// Without its variables every call is the C library's own.
//   PANEFORGE_FAULT_RENAME=NAME[#N],...  a rename onto a file named NAME fails
//                                        with EIO (with #N only the Nth one)
//   PANEFORGE_FAULT_LINK=1               link() fails with EPERM, as on a file
//                                        system without hard links
//   PANEFORGE_FAULT_SIGNAL=SIG@rename:NAME or SIG@fdatasync
//                                        the process gets signal SIG at the
//                                        first such call, before it is made
//   PANEFORGE_FAULT_THREADS=1            pthread_create() fails with EAGAIN,
//                                        as where memory runs short

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

namespace {

template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

const char* baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Whether the comma-separated list names name, as NAME or as NAME#N for the
// count-th call; counts[] keeps the calls per entry.
bool listed(const char* list, const char* name, std::atomic<int>* counts, int maxEntries)
{
    if (!list)
        return false;
    const size_t length = std::strlen(name);
    int entry = 0;
    for (const char* item = list; *item && entry < maxEntries; ++entry) {
        const char* end = std::strchr(item, ',');
        const size_t itemLength = end ? size_t(end - item) : std::strlen(item);
        const char* hash = static_cast<const char*>(std::memchr(item, '#', itemLength));
        const size_t nameLength = hash ? size_t(hash - item) : itemLength;
        if (nameLength == length && std::strncmp(item, name, length) == 0) {
            const int call = ++counts[entry];
            if (!hash || std::atoi(hash + 1) == call)
                return true;
        }
        if (!end)
            break;
        item = end + 1;
    }
    return false;
}

std::atomic<bool> signalSent{false};

// Sends the signal that PANEFORGE_FAULT_SIGNAL names for this call, once.
void signalAt(const char* call, const char* name)
{
    const char* request = std::getenv("PANEFORGE_FAULT_SIGNAL");
    if (!request)
        return;
    const char* at = std::strchr(request, '@');
    if (!at)
        return;
    const char* what = at + 1;
    const size_t callLength = std::strlen(call);
    if (std::strncmp(what, call, callLength) != 0)
        return;
    const char* rest = what + callLength;
    if (*rest == ':' ? (!name || std::strcmp(rest + 1, name) != 0) : *rest != '\0')
        return;
    if (signalSent.exchange(true))
        return;
    ::kill(::getpid(), std::atoi(request));
}

std::atomic<int> renameCounts[16];

} // namespace

extern "C" {

int rename(const char* from, const char* to)
{
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    signalAt("rename", baseName(to));
    if (listed(std::getenv("PANEFORGE_FAULT_RENAME"), baseName(to), renameCounts, 16)) {
        errno = EIO;
        return -1;
    }
    return real(from, to);
}

int link(const char* from, const char* to)
{
    static const auto real = next<int (*)(const char*, const char*)>("link");
    if (std::getenv("PANEFORGE_FAULT_LINK")) {
        errno = EPERM;
        return -1;
    }
    return real(from, to);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument)
{
    static const auto real =
        next<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    if (std::getenv("PANEFORGE_FAULT_THREADS"))
        return EAGAIN;
    return real(thread, attributes, start, argument);
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    signalAt("fdatasync", nullptr);
    return real(fd);
}

} // extern "C"
