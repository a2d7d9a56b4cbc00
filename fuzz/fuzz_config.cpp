// The configuration store: read, write back and read again. A file read
// without a failed line must write back to a file that reads as the same
// store (every group's entries, names and values, in their order) and that
// writes back to itself.
#include "config/appconf.h"
#include "fuzzsupport.h"

#include <cstdio>

namespace {

// Every entry of every group as "group: name = value", the groups in the
// order they are written; groups without entries are never written, so
// they are left out.
QStringList contents(AppConfig& config, const QString& path = QStringLiteral("/"))
{
    QStringList lines;
    config.SetPath(path);
    std::unique_ptr<ConfigEnumerator> entries(config.EnumEntries());
    for (const QString& name : entries->Names())
        lines.append(path + QStringLiteral(": ") + name + QStringLiteral(" = ") + config.ReadEntry(name));
    std::unique_ptr<ConfigEnumerator> groups(config.EnumSubgroups());
    for (const QString& group : groups->Names())
        lines += contents(config, path == QLatin1String("/") ? group : path + u'/' + group);
    config.SetPath(QStringLiteral("/"));
    return lines;
}

// Reads the user's file; its store and the file the store writes back.
// The mark makes even a file without entries write back. False when a line
// could not be read, or when the store would not write itself back because
// a line would be longer than reading takes (the file is kept then).
bool readAndFlush(bool mark, QStringList* store, QByteArray* written)
{
    AppConfig config(QStringLiteral("fuzzconfig"), true);
    if (config.UserFileHasFailedLines())
        return false;
    if (mark)
        config.WriteEntry("FuzzMark", "1");
    *store = contents(config);
    const QByteArray before = FuzzSupport::readFile(config.UserFileName());
    if (!config.Flush()) {
        if (!config.WriteError().endsWith(QLatin1String("' would be longer than 1023 characters")) ||
            FuzzSupport::readFile(config.UserFileName()) != before)
            std::abort();
        return false;
    }
    *written = FuzzSupport::readFile(config.UserFileName());
    return true;
}

[[noreturn]] void fail(const char* what, const QByteArray& first, const QByteArray& second)
{
    std::fprintf(stderr, "%s\n%s---\n%s---\n", what, first.constData(), second.constData());
    std::abort();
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
    QStringList first;
    QByteArray firstWritten;
    if (!readAndFlush(true, &first, &firstWritten))
        return 0;
    QStringList second;
    QByteArray secondWritten;
    if (!readAndFlush(false, &second, &secondWritten))
        fail("A configuration written back could not be read whole, or not written back again:", firstWritten,
             QByteArray());
    if (second != first)
        fail("A configuration written back read as another store:", first.join(u'\n').toUtf8() + '\n',
             second.join(u'\n').toUtf8() + '\n');
    if (secondWritten != firstWritten)
        fail("A configuration written back did not write back as it was written:", firstWritten,
             secondWritten);
    return 0;
}
