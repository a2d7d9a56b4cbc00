/*
 * Searches the program's sources for code that opens a file for writing and fails if any file but
 * the two of SafeFile has some. For each file, codeOnly blanks comments and literals without
 * moving a character, and writes then runs every rule's pattern over the result and returns the
 * hits with their line numbers. The search works on the text of one file at a time, so a device
 * counts as memory only if that same file declares it a QBuffer. One test tries the rules on short
 * snippets, the other applies them to the source tree.
 */
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The code with comments and the contents of string and character literals
// blanked out (line ends kept), so that only code is looked at.
QString codeOnly(const QString& text)
{
    // The copy is overwritten in place and never changes length, so offsets and line numbers found
    // in it hold for the original text.
    QString code = text;
    enum { Code, LineComment, BlockComment, String, Char } state = Code;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        // At the last character next is a null QChar, which matches none of the pairs looked for.
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case Code:
            // Ordinary characters leave through the continue and stay as they are. An opening
            // quote stays too; only what follows it is blanked, so f("ab") becomes f("  ").
            if (c == '/' && next == '/')
                state = LineComment;
            else if (c == '/' && next == '*')
                state = BlockComment;
            else if (c == '"')
                state = String;
            else if (c == '\'')
                state = Char;
            else
                continue;
            if (state == LineComment || state == BlockComment) {
                code[i] = ' ';
                code[++i] = ' ';
            }
            break;
        case LineComment:
            if (c == '\n')
                state = Code;
            else
                code[i] = ' ';
            break;
        case BlockComment:
            if (c == '*' && next == '/') {
                code[i] = ' ';
                code[++i] = ' ';
                state = Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            break;
        case String:
        case Char:
            // The backslash takes the next character with it, so the quote in "a\"b" does not end
            // the string. An escaped line end is left in place to keep the line count.
            if (c == '\\') {
                code[i] = ' ';
                if (i + 1 < code.size() && code.at(i + 1) != '\n')
                    code[++i] = ' ';
            } else if ((state == String && c == '"') || (state == Char && c == '\'')) {
                // Only the kind of quote that opened the literal closes it: the double quote in
                // '"' is plain content.
                state = Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            break;
        }
    }
    return code;
}

// One way of writing a file: what is the text reported, pattern is run on the output of codeOnly,
// and device is the number of a capture group, or 0 if every match counts.
struct Rule
{
    const char* what;
    const char* pattern;
    // A capture naming a device: the match is allowed when the file declares
    // it a QBuffer (writing into memory).
    int device;
};

// The lookbehind in the POSIX rule lets ::open( match but not file.open( or QFile::open(. In the
// device rule [^;]* lets the arguments run over several lines but not past the statement. The save
// rule asks for an argument, which painter.save( ) lacks, and the stream rule leaves ifstream
// alone, as that only reads.
const Rule rules[] = {
    {"QSaveFile", R"(\bQSaveFile\b)", 0},
    {"temporary file", R"(\b(QTemporaryFile|tmpfile|tmpnam|mkstemps?|mkostemps?)\b)", 0},
    {"C or C++ file stream", R"(\b(fopen|freopen|fdopen)\s*\(|\b(std\s*::\s*)?(o|io)?fstream\b)", 0},
    {"POSIX file call", R"((?<![\w.>:])(::\s*)?(open|openat|creat|truncate|ftruncate)\s*\()", 0},
    {"device opened for writing",
     R"((\w+)\s*(\.|->)\s*open\s*\([^;]*\b(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b)", 1},
    {"image or picture saved to a file", R"((\.|->)\s*save\s*\(\s*[^)\s])", 0},
    {"image writer on a file", R"(\bQImageWriter\s+\w+\s*\(\s*&?\s*(\w+))", 1},
    {"file copied or linked", R"(\bQFile\s*::\s*(copy|link|rename)\s*\()", 0},
};

// Every place in text that opens a file for writing, as "line: what".
QStringList writes(const QString& text)
{
    const QString code = codeOnly(text);
    QStringList found;
    // Hits come out in the order of the rules, and by position only within one rule. An expected
    // list with several entries must follow that order.
    for (const Rule& rule : rules) {
        const QRegularExpression expression(QString::fromLatin1(rule.pattern));
        for (const QRegularExpressionMatch& match : expression.globalMatch(code)) {
            if (rule.device) {
                // A device of our own in memory: "QBuffer buffer;" or "QBuffer* buffer".
                const QString device = match.captured(rule.device);
                // For "buffer.open(" the captured name is buffer, and "QBuffer buffer;" anywhere
                // in the text is enough to pass over the match. Scopes are not looked at.
                const QRegularExpression buffer("\\bQBuffer\\s*\\*?\\s*" +
                                                QRegularExpression::escape(device) + "\\b");
                if (buffer.match(code).hasMatch())
                    continue;
            }
            const int line = int(code.left(match.capturedStart()).count('\n')) + 1;
            found << QStringLiteral("%1: %2").arg(line).arg(QLatin1String(rule.what));
        }
    }
    return found;
}

} // namespace

// Every write of the program goes through SafeFile, which checks the write
// before it replaces a file: no other code opens a file for writing.
class TestWritePaths : public QObject
{
    Q_OBJECT

private slots:
    // The rules catch each way of writing a file, and nothing else.
    void rulesFindEveryWrite_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("save file") << "QSaveFile file(name);" << QStringList{"1: QSaveFile"};
        QTest::newRow("file opened write-only") << "QFile f(p);\nif (f.open(QIODevice::WriteOnly))"
                                                << QStringList{"2: device opened for writing"};
        // Two mode words in one call still give one entry, since the match takes in the whole
        // argument list up to the last of them.
        QTest::newRow("pointer opened to append") << "file->open(QIODevice::ReadWrite | QIODevice::Append);"
                                                  << QStringList{"1: device opened for writing"};
        QTest::newRow("file opened read-only") << "file.open(QIODevice::ReadOnly);" << QStringList();
        QTest::newRow("buffer in memory")
            << "QBuffer buffer;\nbuffer.open(QIODevice::WriteOnly);\nQImageWriter w(&buffer, \"BMP\");"
            << QStringList();
        QTest::newRow("image writer on a name")
            << "QImageWriter w(name, \"BMP\");" << QStringList{"1: image writer on a file"};
        QTest::newRow("image saved") << "image.save(path, \"BMP\");"
                                     << QStringList{"1: image or picture saved to a file"};
        QTest::newRow("painter state") << "painter.save();\npainter->save( );" << QStringList();
        // The mode "w" is already blanked when the rule runs, so fopen is reported whatever its
        // mode.
        QTest::newRow("stdio") << "FILE* f = fopen(p, \"w\");" << QStringList{"1: C or C++ file stream"};
        QTest::newRow("C++ stream") << "std::ofstream out(p);" << QStringList{"1: C or C++ file stream"};
        QTest::newRow("POSIX open") << "int fd = ::open(p, O_WRONLY);" << QStringList{"1: POSIX file call"};
        QTest::newRow("exclusive temporary") << "int fd = mkstemp(t);" << QStringList{"1: temporary file"};
        QTest::newRow("copy") << "QFile::copy(a, b);" << QStringList{"1: file copied or linked"};
        QTest::newRow("comments and strings")
            << "// QSaveFile file;\n/* fopen(p, \"w\") */ const char* t = \"QSaveFile s; f.open(WriteOnly)\";"
            << QStringList();
    }

    void rulesFindEveryWrite()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, found);
        QCOMPARE(writes(code), found);
    }

    void onlySafeFileWrites()
    {
        const QDir src(TestSupport::fixture("../../src"));
        // A wrong path would leave nothing to search, so a file known to be there is looked for
        // first.
        QVERIFY(src.exists("shell/safefile.cpp"));
        QStringList found;
        int files = 0;
        QDirIterator it(src.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = src.relativeFilePath(path);
            if (name == "shell/safefile.cpp" || name == "shell/safefile.h")
                continue;
            ++files;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Hits from all files are gathered before the verdict, so one run lists them all, in
            // the form "shell/name.cpp:12: QSaveFile".
            for (const QString& write : writes(QString::fromUtf8(file.readAll())))
                found << name + ":" + write;
        }
        // An empty list proves something only if the files were really read; this catches a walk
        // that found few or none.
        QVERIFY(files > 100);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWritePaths)
#include "tst_writepaths.moc"
