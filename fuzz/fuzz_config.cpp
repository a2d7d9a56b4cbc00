// The configuration store: read, write back and read again. A file read
// without a failed line must write back to what it reads as.
#include "config/appconf.h"
#include "fuzzsupport.h"

#include <cstdio>

namespace {

QByteArray readAndFlush(bool* failed)
{
    AppConfig config(QStringLiteral("fuzzconfig"), true);
    *failed = config.UserFileHasFailedLines();
    config.SetPath(QStringLiteral("/"));
    config.WriteEntry("FuzzMark", "1");
    if (!config.Flush())
        std::abort();
    return FuzzSupport::readFile(config.UserFileName());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::initialize(argc, argv);
    qputenv("HOME", QFile::encodeName(FuzzSupport::workDirectory().path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzSupport::file(".fuzzconfig");
    FuzzSupport::writeInput(path, data, size);
    bool failed = false;
    const QByteArray first = readAndFlush(&failed);
    if (failed)
        return 0;
    bool failedAgain = false;
    const QByteArray second = readAndFlush(&failedAgain);
    if (failedAgain || second != first) {
        std::fprintf(stderr, "A configuration written back did not read as it was written:\n%s---\n%s---\n",
                     first.constData(), second.constData());
        std::abort();
    }
    return 0;
}
