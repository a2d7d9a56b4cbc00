/*
 * Feeds small .dlg texts to DlgParser and compares the signals, console output and prompt messages
 * that come back with expected values. The path is the same for most tests: an input goes to a
 * file in a temporary directory, constructing the parser reads the header line, and Parse() then
 * emits one signal per block start, key/value pair and block end. A Recorder turns those signals
 * into lines of text, so that a whole parse compares as a string list. Receivers have to be
 * connected between construction and Parse(), and a ScriptedPrompt has to exist before the parser
 * wherever the header may be refused, because the constructor already reports that. The later
 * tests cover files that change or grow under the parser, the choice of encoding, large inputs and
 * random texts.
 */
#include "documents/dlgparser.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "stdcapture.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records every signal of a parser as one line of text.
class Recorder : public QObject
{
public:
    // The three helpers below build a receiver for each signal shape: no argument, one name, or a
    // key with its value. The receivers write to this object's trace, and passing this as the
    // connection's context ends the connections when the recorder is destroyed.
    explicit Recorder(DlgParser* parser)
    {
        // The name is captured as a plain pointer, which is enough because the callers below pass
        // string literals, and those live as long as the program.
        auto plain = [this](const char* name) { return [this, name]() { trace << name; }; };
        auto named = [this](const char* name) {
            return [this, name](QString& text) { trace << QString("%1 %2").arg(name, text); };
        };
        // Brackets around the value keep empty and blank values visible: a pair A with value " x "
        // is traced as "A=[ x ]". The arguments are filled in by one arg() call, so a "%1" inside
        // a parsed value is not expanded again.
        auto pair = [this](const char* name) {
            return [this, name](QString& key, QString& value) {
                trace << QString("%1 %2=[%3]").arg(name, key, value);
            };
        };
        connect(parser, &DlgParser::NewProject, this, plain("NewProject"));
        connect(parser, &DlgParser::ProjectKeyValue, this, pair("ProjectKeyValue"));
        connect(parser, &DlgParser::EndProject, this, plain("EndProject"));
        connect(parser, &DlgParser::NewDialog, this, plain("NewDialog"));
        connect(parser, &DlgParser::DlgKeyValue, this, pair("DlgKeyValue"));
        connect(parser, &DlgParser::EndDialog, this, plain("EndDialog"));
        connect(parser, &DlgParser::NewLayout, this, plain("NewLayout"));
        connect(parser, &DlgParser::LayoutKeyValue, this, pair("LayoutKeyValue"));
        connect(parser, &DlgParser::EndLayout, this, plain("EndLayout"));
        connect(parser, &DlgParser::NewWidget, this, named("NewWidget"));
        connect(parser, &DlgParser::WidgetKeyValue, this, pair("WidgetKeyValue"));
        connect(parser, &DlgParser::EndWidget, this, plain("EndWidget"));
        connect(parser, &DlgParser::NewLayoutItem, this, named("NewLayoutItem"));
        connect(parser, &DlgParser::LayoutItemKeyValue, this, pair("LayoutItemKeyValue"));
        connect(parser, &DlgParser::EndLayoutItem, this, plain("EndLayoutItem"));
        connect(parser, &DlgParser::NewPixmap, this, plain("NewPixmap"));
        connect(parser, &DlgParser::PixmapKeyValue, this, pair("PixmapKeyValue"));
        connect(parser, &DlgParser::EndPixmap, this, plain("EndPixmap"));
    }

    // One entry per signal in order of emission, with the signal's name as the first word.
    // wellNested() relies on that first word.
    QStringList trace;
};

// What one run of Parse() left behind: the signal trace and the bytes written to the two output
// streams. Messages from the constructor are not in here, since capturing starts after it.
struct ParseResult
{
    QStringList trace;
    QByteArray out;
    QByteArray err;
};

// Runs a parser over the file and collects the result. The optional setup gets the parser after
// the recorder is connected and before Parse(), so a test can add receivers of its own, which Qt
// then calls after the recorder's.
ParseResult parseFile(const QString& path, std::function<void(DlgParser*)> setup = {})
{
    ParseResult result;
    // Declared before the recorder, so that the recorder is destroyed first and its connections go
    // while the parser still exists.
    DlgParser parser(path);
    Recorder recorder(&parser);
    if (setup)
        setup(&parser);
    {
        // The capture covers just the Parse() call. finish() comes before out and err are read.
        OutputCapture capture;
        parser.Parse();
        capture.finish();
        result.out = capture.out;
        result.err = capture.err;
    }
    result.trace = recorder.trace;
    return result;
}

// Starts and ends pair up, pairs belong to the open block, blocks nest only
// as widget set > widget and widget set > layout item.
bool wellNested(const QStringList& trace)
{
    // Maps a pair signal to the block it belongs to. A table is needed because the names do not
    // follow from each other everywhere: DlgKeyValue belongs to a block traced as "Dialog".
    static const QHash<QString, QString> pairOf = {
        {"ProjectKeyValue", "Project"},       {"DlgKeyValue", "Dialog"},
        {"LayoutKeyValue", "Layout"},         {"WidgetKeyValue", "Widget"},
        {"LayoutItemKeyValue", "LayoutItem"}, {"PixmapKeyValue", "Pixmap"}};
    // Stack of the blocks open so far, innermost last. A trace may end with entries left here,
    // because a file can stop in the middle of a block.
    QStringList open;
    for (const QString& line : trace) {
        const QString name = line.section(' ', 0, 0);
        if (name.startsWith("New")) {
            const QString block = name.mid(3);
            const bool nested = block == "Widget" || block == "LayoutItem";
            // Two rules in one test. A Widget or LayoutItem needs a Layout directly around it, and
            // no other block may start in a Layout; apart from that, blocks start at the top
            // level. A Widget in a Widget fails the first half, a Dialog in a Dialog the second.
            if (nested != (!open.isEmpty() && open.last() == "Layout") || (!nested && !open.isEmpty()))
                return false;
            open << block;
        } else if (name.startsWith("End")) {
            // takeLast() also closes the block. The empty check has to stand first, since taking
            // from an empty list is not allowed.
            if (open.isEmpty() || open.takeLast() != name.mid(3))
                return false;
        } else if (open.isEmpty() || pairOf.value(name) != open.last()) {
            return false;
        }
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in declared order and calls a slot named like a test with "_data"
// added to fill that test's table. The tests share the temporary directory, which is removed
// together with its files when this object goes.
class TestDlgParser : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Numbers the input files, so that a test that writes several inputs does not overwrite one it
    // still uses.
    int counter = 0;

    // Writes the content under a fresh name, starting with input1.dlg, and returns the path to
    // give to the parser.
    QString writeInput(const QByteArray& content)
    {
        const QString path = dir.filePath(QString("input%1.dlg").arg(++counter));
        TestSupport::writeFile(path, content);
        return path;
    }

private slots:
    void trace_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("trace");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        // A tab or a line end inside a value comes out as one space, so "a", tab, "b", line end,
        // "c" reads as "a b c".
        QTest::newRow("dialog block")
            << QByteArray("Dialog {\n\tClassName {My Dialog}\n\tText {a\tb\nc}\n}\n")
            << QStringList{"NewDialog", "DlgKeyValue ClassName=[My Dialog]", "DlgKeyValue Text=[a b c]",
                           "EndDialog"}
            << QByteArray() << QByteArray();
        // Blanks inside the braces belong to the value and are not trimmed.
        QTest::newRow("empty and blank values")
            << QByteArray("Dialog {\n\tA {}\n\tB { x }\n}\n")
            << QStringList{"NewDialog", "DlgKeyValue A=[]", "DlgKeyValue B=[ x ]", "EndDialog"}
            << QByteArray() << QByteArray();
        QTest::newRow("utf-8 value") << QByteArray("Dialog {\n\tWindowCaption {Gr\xc3\xb6\xc3\x9f"
                                                   "e}\n}\n")
                                     << QStringList{"NewDialog",
                                                    QString::fromUtf8("DlgKeyValue WindowCaption=[Größe]"),
                                                    "EndDialog"}
                                     << QByteArray() << QByteArray();
        // Keywords count as keywords just where a block may start. Within Project, "Dialog
        // {a.dlg}" is an ordinary pair and opens nothing.
        QTest::newRow("block words are keys inside blocks")
            << QByteArray("Project {\n\tDialog {a.dlg}\n\tPixmap {b.pix}\n}\nDialog {\nPushButton {v}\n}\n")
            << QStringList{"NewProject",
                           "ProjectKeyValue Dialog=[a.dlg]",
                           "ProjectKeyValue Pixmap=[b.pix]",
                           "EndProject",
                           "NewDialog",
                           "DlgKeyValue PushButton=[v]",
                           "EndDialog"}
            << QByteArray() << QByteArray();
        QTest::newRow("pixmap block") << QByteArray("Pixmap {\n\tFile {a.bmp}\n}\n")
                                      << QStringList{"NewPixmap", "PixmapKeyValue File=[a.bmp]", "EndPixmap"}
                                      << QByteArray() << QByteArray();
        // Covers the forms a nested block name can take: a plain widget name, one with a module in
        // front of "::", and a layout item that ends in a dash and a number. "Box_Layout-1.2{"
        // shows that no blank is needed before the brace. Repeating PushButton inside its own
        // block gives a pair, not a second widget.
        QTest::newRow("widget set with widgets and layout items")
            << QByteArray(
                   "WidgetLayout {\nSize {400 300}\nPushButton {\n\t\tRect {1 2 3 4}\n\t\tPushButton {x}\n}\n"
                   "mymod::My_Widget2 {\n\t\tName {w}\n}\nBox_Layout-1.2{\n\tDirection {TopToBottom}\n}\n"
                   "Grid_Row-3 {\n}\n}\n")
            << QStringList{"NewLayout",
                           "LayoutKeyValue Size=[400 300]",
                           "NewWidget PushButton",
                           "WidgetKeyValue Rect=[1 2 3 4]",
                           "WidgetKeyValue PushButton=[x]",
                           "EndWidget",
                           "NewWidget mymod::My_Widget2",
                           "WidgetKeyValue Name=[w]",
                           "EndWidget",
                           "NewLayoutItem Box_Layout-1.2",
                           "LayoutItemKeyValue Direction=[TopToBottom]",
                           "EndLayoutItem",
                           "NewLayoutItem Grid_Row-3",
                           "EndLayoutItem",
                           "EndLayout"}
            << QByteArray() << QByteArray();
        QTest::newRow("block words inside a widget block")
            << QByteArray("WidgetLayout {\nLabel {\n\tDialog {x}\n\tWidgetLayout {y}\n\tLabel {z}\n}\n}\n")
            << QStringList{"NewLayout",
                           "NewWidget Label",
                           "WidgetKeyValue Dialog=[x]",
                           "WidgetKeyValue WidgetLayout=[y]",
                           "WidgetKeyValue Label=[z]",
                           "EndWidget",
                           "EndLayout"}
            << QByteArray() << QByteArray();
        // The kind of a layout item is any name: an unknown one still opens its
        // own block, whose "}" leaves the widget set open.
        QTest::newRow("layout item of an unknown kind")
            << QByteArray("WidgetLayout {\nFoo_Layout-1.2{\n\tBorder {3}\n}\nBox_Layout-1.3 {\n}\n"
                          "Size {1 2}\nFoo-Bar-1 {v}\nFoo_Layout-1. {w}\n}\n")
            << QStringList{"NewLayout",
                           "NewLayoutItem Foo_Layout-1.2",
                           "LayoutItemKeyValue Border=[3]",
                           "EndLayoutItem",
                           "NewLayoutItem Box_Layout-1.3",
                           "EndLayoutItem",
                           "LayoutKeyValue Size=[1 2]",
                           "LayoutKeyValue Foo-Bar-1=[v]",
                           "LayoutKeyValue Foo_Layout-1.=[w]",
                           "EndLayout"}
            << QByteArray() << QByteArray();
        // A keyword with more name characters after it is not that keyword. DialogX opens no
        // dialog, and its pair outside a block leaves no trace. The dot at the end of
        // "Box_Layout-1.2." makes the key reading longer than the layout item reading, so the key
        // wins.
        QTest::newRow("longest match makes keys")
            << QByteArray(
                   "DialogX {a}\nWidgetLayout {\nPushButtonX {v}\nBox_Layout-1.2. {w}\nBox_Layout- {u}\n}\n")
            << QStringList{"NewLayout", "LayoutKeyValue PushButtonX=[v]",
                           "LayoutKeyValue Box_Layout-1.2.=[w]", "LayoutKeyValue Box_Layout-=[u]",
                           "EndLayout"}
            << QByteArray() << QByteArray();
        QTest::newRow("module name with a dash is a key")
            << QByteArray("WidgetLayout {\nmy-mod::W {\n\t\tName {x}\n}\n}\n")
            << QStringList{"NewLayout", "LayoutKeyValue my-mod=[   Name {x]", "EndLayout"} << QByteArray()
            << QByteArray("FILE: 1 character that is no part of the file format was skipped, in line 6\n");
        // The module form has a meaning in a widget set alone. Here the key stops before "::", and
        // the rest up to the brace is skipped.
        QTest::newRow("module name outside the widget set is a key")
            << QByteArray("Dialog {\nmod::W {v}\n}\n")
            << QStringList{"NewDialog", "DlgKeyValue mod=[v]", "EndDialog"} << QByteArray() << QByteArray();
        // Braces do not nest within a value. The "b" after the first close brace starts another
        // key, and the search for its "{" takes in the remaining close braces, so EndDialog does
        // not come.
        QTest::newRow("value ends at the first close brace")
            << QByteArray("Dialog {\n\tText {a}b}\n}\n") << QStringList{"NewDialog", "DlgKeyValue Text=[a]"}
            << QByteArray() << QByteArray();
        QTest::newRow("key and brace on different lines")
            << QByteArray("Dialog {\nRect\n{1 2}\n}\n{\n")
            << QStringList{"NewDialog", "DlgKeyValue Rect=[1 2]", "EndDialog"} << QByteArray()
            << QByteArray("Error in line 6\n");
        QTest::newRow("lone brace on line 7") << QByteArray("\n\n\n\n\n{\n") << QStringList{} << QByteArray()
                                              << QByteArray("Error in line 7\n");
        QTest::newRow("line ends inside values count")
            << QByteArray("Dialog {\nA {x\ny\nz}\n}\n{")
            << QStringList{"NewDialog", "DlgKeyValue A=[x y z]", "EndDialog"} << QByteArray()
            << QByteArray("Error in line 7\n");
        // A CRLF counts as one line end and becomes one space in a value. Counting both characters
        // would give "x  y" and a higher line number.
        QTest::newRow("CRLF line ends") << QByteArray("Dialog {\r\n\tA {x\r\ny}\r\n}\r\n{\r\n")
                                        << QStringList{"NewDialog", "DlgKeyValue A=[x y]", "EndDialog"}
                                        << QByteArray() << QByteArray("Error in line 6\n");
        // Differs from the lone brace rows in having a close brace: a complete pair of braces at
        // the top level is passed over without a message.
        QTest::newRow("braced text outside blocks is ignored")
            << QByteArray("{ junk }\nDialog {\n}\n") << QStringList{"NewDialog", "EndDialog"} << QByteArray()
            << QByteArray();
        QTest::newRow("text between keyword and brace is skipped")
            << QByteArray("Dialog junk 12 ;\n{\n\tA {1}\n}\n")
            << QStringList{"NewDialog", "DlgKeyValue A=[1]", "EndDialog"} << QByteArray() << QByteArray();
        // Characters no rule takes are counted, never echoed: one line per file.
        QTest::newRow("stray characters are reported once")
            << QByteArray("123 } ;\nDialog {\n 42 ;\n\tA {x") << QStringList{"NewDialog"} << QByteArray()
            << QByteArray("FILE: 9 characters that are no part of the file format were skipped, the first "
                          "in line 2\n");
        QTest::newRow("one stray character")
            << QByteArray("\n\nDialog {\n\tA {1}\n}\x01\n")
            << QStringList{"NewDialog", "DlgKeyValue A=[1]", "EndDialog"} << QByteArray()
            << QByteArray("FILE: 1 character that is no part of the file format was skipped, in line 6\n");
        QTest::newRow("NUL bytes and a lone carriage return")
            << QByteArray("Dialog {\r\tA {1}\n}\n\0\0\0", 21)
            << QStringList{"NewDialog", "DlgKeyValue A=[1]", "EndDialog"} << QByteArray()
            << QByteArray("FILE: 4 characters that are no part of the file format were skipped, the first "
                          "in line 2\n");
        // The keyword alone opens the block; the brace after it is not required for the signal.
        QTest::newRow("keyword at the end of input")
            << QByteArray("Dialog") << QStringList{"NewDialog"} << QByteArray() << QByteArray();
        QTest::newRow("file ends inside a widget block")
            << QByteArray("WidgetLayout {\nLabel {\n\t\tText {abc}\n")
            << QStringList{"NewLayout", "NewWidget Label", "WidgetKeyValue Text=[abc]"} << QByteArray()
            << QByteArray();
        QTest::newRow("close brace of the widget set ends it")
            << QByteArray("WidgetLayout {\n}\n}\nPushButton {x}\n") << QStringList{"NewLayout", "EndLayout"}
            << QByteArray()
            << QByteArray("FILE: 1 character that is no part of the file format was skipped, in line 4\n");
        QTest::newRow("value without its key repeats the last key")
            << QByteArray("Dialog {\nA {1} {2}\n}\n")
            << QStringList{"NewDialog", "DlgKeyValue A=[1]", "DlgKeyValue A=[2]", "EndDialog"} << QByteArray()
            << QByteArray();
    }

    // The messages carry the path of the temporary file, which differs from run to run, so it is
    // replaced by FILE before comparing.
    void trace()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, trace);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const QString path = writeInput("Wendlet:v1.2:Dialog:\n" + body);
        ParseResult result = parseFile(path);
        QCOMPARE(result.trace, trace);
        QCOMPARE(result.out, out);
        QCOMPARE(result.err.replace(path.toUtf8(), "FILE"), err);
    }

    // The header is read as fields between colons, with empty fields skipped: tag, version, type.
    // The rows pin which message belongs to which failure.
    void header_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("dialog") << QByteArray("Wendlet:v1.2:Dialog:\n") << true << "v1.2"
                                << "Dialog"
                                << "";
        QTest::newRow("other version") << QByteArray("Wendlet:v9:Pixmap:\n") << true << "v9"
                                       << "Pixmap"
                                       << "";
        QTest::newRow("doubled colons") << QByteArray("Wendlet::v1.2::Project::\n") << true << "v1.2"
                                        << "Project"
                                        << "";
        QTest::newRow("leading colons") << QByteArray("::Wendlet:v1.2:Dialog:\n") << true << "v1.2"
                                        << "Dialog"
                                        << "";
        QTest::newRow("CRLF") << QByteArray("Wendlet:v1.2:Dialog:\r\n") << true << "v1.2"
                              << "Dialog"
                              << "";
        QTest::newRow("lower-case type") << QByteArray("Wendlet:v1.2:dialog:\n") << true << "v1.2"
                                         << "dialog"
                                         << "";
        // The line end is part of the line that is split, so without a closing colon it stays in
        // the type.
        QTest::newRow("no colon after type")
            << QByteArray("Wendlet:v1.2:Dialog\nDialog {\n}\n") << true << "v1.2"
            << "Dialog\n"
            << "";
        // A matching tag followed by a single field is not enough; both version and type have to
        // be there.
        QTest::newRow("type only") << QByteArray("Wendlet:v1.2\n") << false << ""
                                   << ""
                                   << "Header mismatch, No version or type information";
        QTest::newRow("tag only, no line end") << QByteArray("Wendlet") << false << ""
                                               << ""
                                               << "Header mismatch, No version or type information";
        // The line end sticks to the tag here, so the tag does not match. The row above, without a
        // line end, gets past the tag and fails on the missing fields instead.
        QTest::newRow("tag with line end") << QByteArray("Wendlet\n") << false << ""
                                           << ""
                                           << "Unknown header";
        QTest::newRow("old file without colon") << QByteArray("Dialog {\n}\n") << false << ""
                                                << ""
                                                << "Unknown header";
        QTest::newRow("lower-case tag") << QByteArray("wendlet:v1.2:Dialog:\n") << false << ""
                                        << ""
                                        << "Unknown header";
        QTest::newRow("longer tag") << QByteArray("Wendlets:v1.2:Dialog:\n") << false << ""
                                    << ""
                                    << "Unknown header";
        QTest::newRow("only colons") << QByteArray(":::\n") << false << ""
                                     << ""
                                     << "Unknown header";
        QTest::newRow("empty file") << QByteArray() << false << ""
                                    << ""
                                    << "Please update this input file using WendletUpd";
        // Nothing remains after the colons, which counts as an empty file. With a line end, as in
        // the "only colons" row, that line end is a field of its own and gives "Unknown header".
        QTest::newRow("colons only, no line end") << QByteArray("::") << false << ""
                                                  << ""
                                                  << "Please update this input file using WendletUpd";
        QTest::newRow("binary") << QByteArray("\x01\xff:\xfe", 4) << false << ""
                                << ""
                                << "Unknown header";
        // The line ends at its first NUL for the header check. A NUL at the start therefore acts
        // like an empty file, and one right after the tag acts like a tag with nothing behind it.
        QTest::newRow("NUL first") << QByteArray("\x00\x01\xff:\xfe", 5) << false << ""
                                   << ""
                                   << "Please update this input file using WendletUpd";
        QTest::newRow("NUL after the tag") << QByteArray("Wendlet\x00:v1.2:Dialog:\n", 22) << false << ""
                                           << ""
                                           << "Header mismatch, No version or type information";
    }

    void header()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(QString, version);
        QFETCH(QString, type);
        QFETCH(QString, message);
        const QString path = writeInput(content);
        // Takes the parser's messages and keeps them in requests. It is created first because the
        // header is checked in the parser's constructor.
        ScriptedPrompt prompt;
        DlgParser parser(path);
        QCOMPARE(parser.IsOk(), ok);
        if (ok) {
            QCOMPARE(parser.Version(), version);
            QCOMPARE(parser.Type(), type);
            QCOMPARE(parser.FileInfo().absoluteFilePath(), QFileInfo(path).absoluteFilePath());
            QVERIFY(prompt.requests.isEmpty());
        } else {
            QCOMPARE(prompt.requests.size(), 1);
            QCOMPARE(prompt.requests.at(0).caption, QString("Error..."));
            QCOMPARE(prompt.requests.at(0).text, message);
            QCOMPARE(prompt.requests.at(0).file, path);
            // Parse() may still be called on a parser that refused its header, and then emits no
            // signals.
            Recorder recorder(&parser);
            parser.Parse();
            QVERIFY(recorder.trace.isEmpty());
        }
    }

    void missingFile()
    {
        ScriptedPrompt prompt;
        const QString path = dir.filePath("does-not-exist.dlg");
        DlgParser parser(path);
        QVERIFY(!parser.IsOk());
        QCOMPARE(prompt.messageTexts(), QStringList{"Couldn't open " + path + " for reading"});
        QCOMPARE(prompt.requests.at(0).file, path);
        // A directory exists but is no readable document, so it has to bring a second message.
        DlgParser directory(dir.path());
        QVERIFY(!directory.IsOk());
        QCOMPARE(prompt.requests.size(), 2);
    }

    // Refused unread above 1 GiB, in the header check, with the limit named.
    void documentSizeLimit()
    {
        ScriptedPrompt prompt;
        // The text has a valid header, so that size is the sole reason for the refusal below.
        const QString big = writeInput("Wendlet:v1.2:Dialog:\nDialog {\n");
        QFile sparse(big);
        // Sets the length without writing that much data. The LL suffix makes the last
        // multiplication 64 bits wide; 2 GiB is one more than a 32-bit int can hold.
        QVERIFY(sparse.resize(2 * 1024 * 1024 * 1024LL));
        DlgParser refused(big);
        QVERIFY(!refused.IsOk());
        QCOMPARE(prompt.messageTexts(), QStringList{"Couldn't read " + big +
                                                    ": it is larger than 1073741824 bytes (1 GiB), more than "
                                                    "any document holds"});
        QCOMPARE(prompt.requests.at(0).file, big);
        Recorder recorder(&refused);
        refused.Parse();
        QVERIFY(recorder.trace.isEmpty());

        // At the limit it is still a document.
        QVERIFY(sparse.resize(1024 * 1024 * 1024LL));
        DlgParser accepted(big);
        QVERIFY(accepted.IsOk());
        QCOMPARE(prompt.requests.size(), 1);
    }

    // In batch mode a message goes to the error stream with the file name in front, instead of
    // becoming a request to the user.
    void batchModeWritesTheFileName()
    {
        const QString path = writeInput("");
        Prompt::setBatchMode(true);
        OutputCapture capture;
        {
            DlgParser parser(path);
        }
        capture.finish();
        // Batch mode is a static setting that outlives this test. It is switched off before the
        // comparison, because a failing QCOMPARE returns at once and would leave it on for the
        // tests that follow.
        Prompt::setBatchMode(false);
        QCOMPARE(capture.err, (path + ": Please update this input file using WendletUpd\n").toUtf8());
    }

    void longHeaderLine()
    {
        // The reader takes 254 characters of the first line; the scanner goes on after them on line 1.
        const QByteArray header = "Wendlet:v1.2:" + QByteArray(260, 'a') + "\n{\n";
        ScriptedPrompt prompt;
        const QString path = writeInput(header);
        DlgParser parser(path);
        QVERIFY(parser.IsOk());
        // "Wendlet:v1.2:" takes 13 of the 254 characters, which leaves 241 for the type. The other
        // 19 of the 260 letters stay for the scanner.
        QCOMPARE(parser.Type(), QString(QByteArray(254 - 13, 'a')));
        const ParseResult result = parseFile(path);
        QVERIFY(result.trace.isEmpty());
        // The rest of the first line is a key that swallows everything up to the "{".
        QCOMPARE(result.err, QByteArray("Error in line 2\n"));
    }

    // A receiver may stop the parser from within a signal. The NewWidget signal under way is still
    // recorded, but no pair or end signal follows, not even for the blocks already open.
    void stopParsing()
    {
        const QString path = writeInput("Wendlet:v1.2:Dialog:\nWidgetLayout {\nLabel {\n\tText {a}\n}\n"
                                        "PushButton {\n}\n}\n");
        const ParseResult stopped = parseFile(path, [](DlgParser* parser) {
            QObject::connect(parser, &DlgParser::NewWidget, parser,
                             [parser](QString&) { parser->StopParsing(); });
        });
        QCOMPARE(stopped.trace, (QStringList{"NewLayout", "NewWidget Label"}));
        // Another parser of the same file is not affected.
        const ParseResult full = parseFile(path);
        // The seven are the widget set's start and end, three signals for Label with its pair, and
        // two for the empty PushButton.
        QCOMPARE(full.trace.size(), 7);
        QCOMPARE(full.trace.last(), QString("EndLayout"));
    }

    // Parse() says whether it read the file to its end. A file changed in
    // place after its header line was read is not read at all: its body
    // belongs to another text. Each failure but a receiver's stop is reported.
    void readsToTheEnd_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QString>("message");
        const QString changed = "Couldn't read FILE to its end: it changed after its header line was read. "
                                "The lines from line 2 on were not read.";
        QTest::newRow("unchanged") << "none" << true << 2 << "";
        QTest::newRow("ends inside a block") << "cut" << true << 1 << "";
        QTest::newRow("stopped by a receiver") << "stop" << false << 1 << "";
        QTest::newRow("another header written over it") << "rewrite" << false << 0 << changed;
        QTest::newRow("emptied") << "empty" << false << 0 << changed;
        QTest::newRow("grown past the limit")
            << "grow" << false << 0
            << "Couldn't read FILE: it is larger than 1073741824 bytes (1 GiB), more than any document holds";
    }

    void readsToTheEnd()
    {
        QFETCH(QString, change);
        QFETCH(bool, whole);
        QFETCH(int, pairs);
        QFETCH(QString, message);
        const QByteArray text = "Wendlet:v1.2:Dialog:\nDialog {\n\tClassName {A}\n\tDataName {B}\n}\n";
        // The "cut" file ends before the second pair and without a close brace. Parse() still
        // returns true for it: reaching the end of the file is what counts, not closed blocks.
        const QString path = writeInput(change == "cut" ? text.left(text.indexOf("\tDataName")) : text);
        ScriptedPrompt prompt;
        // The parser is constructed before the changes below, so it has accepted the old header
        // when the file changes.
        DlgParser parser(path);
        QVERIFY(parser.IsOk());
        QFile file(path);
        if (change == "rewrite") {
            // ReadWrite keeps the rest of the file. The new header has the same 20 characters as
            // the old one, so the file's size stays the same and just the header text tells of the
            // change.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.write("Wendlet:v1.2:Pixmap:") == 20);
            file.close();
        } else if (change == "empty") {
            QVERIFY(file.resize(0));
        } else if (change == "grow") {
            QVERIFY(file.resize(2 * 1024 * 1024 * 1024LL));
        } else if (change == "stop") {
            QObject::connect(&parser, &DlgParser::DlgKeyValue, &parser,
                             [&parser](QString&, QString&) { parser.StopParsing(); });
        }
        int read = 0;
        // Connected after the receiver that may stop the parser, and still counts the pair during
        // which it stops: the stop affects later signals, not the one being delivered.
        QObject::connect(&parser, &DlgParser::DlgKeyValue, &parser, [&read](QString&, QString&) { ++read; });
        QCOMPARE(parser.Parse(), whole);
        QCOMPARE(read, pairs);
        QCOMPARE(prompt.messageTexts().join('\n').replace(path, "FILE"), message);
        if (!message.isEmpty())
            QCOMPARE(prompt.requests.at(0).file, path);
        // A parser whose header failed reads nothing, and says so.
        const QString empty = writeInput("");
        DlgParser refused(empty);
        QVERIFY(!refused.Parse());
    }

    // A file is UTF-8 or, when it is no valid UTF-8 anywhere, Latin-1 as a
    // whole. The check goes through large files piece by piece (a piece is
    // 1 MiB); a character across the end of a piece is still one character.
    void encoding_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("last");
        const QByteArray start = "Dialog {\n\tA {";
        // Fills the body up to one byte short of 1 MiB: the start is 13 bytes long, so 1048562
        // letters follow. The byte that a row adds next is the last one of the first 1 MiB of the
        // body, and the one after it begins the second.
        const QByteArray toBoundary((1 << 20) - start.size() - 1, 'x');
        QTest::newRow("UTF-8") << start + "\xc3\xa4}\n}\n" << int(FileEncoding::Utf8) << QString("\u00e4");
        QTest::newRow("Latin-1") << start + "\xe4}\n}\n" << int(FileEncoding::Latin1) << QString("\u00e4");
        QTest::newRow("UTF-8 character across the end of a piece")
            << start + toBoundary + "\xc3\xa4}\n}\n"
            << int(FileEncoding::Utf8) << QString("\u00e4");
        // The early UTF-8 pair must not settle the matter. One invalid byte more than 3 MiB later
        // turns the whole file into Latin-1, including the part already checked.
        QTest::newRow("a Latin-1 byte far into a UTF-8 looking file")
            << start + "\xc3\xa4" + QByteArray(3 << 20, 'x') + "\xe4}\n}\n"
            << int(FileEncoding::Latin1) << QString("\u00e4");
        // These bytes are valid in UTF-8 just as the continuation of a character. With no lead
        // byte before them the file is Latin-1, also when the run crosses the end of a piece.
        QTest::newRow("bytes that only follow, at the end of a piece")
            << start + toBoundary + "\x80\x80\x80\x80\x80}\n}\n"
            << int(FileEncoding::Latin1) << QString("\u0080");
    }

    void encoding()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        QFETCH(QString, last);
        DlgParser parser(writeInput("Wendlet:v1.2:Dialog:\n" + body));
        QString value;
        QObject::connect(&parser, &DlgParser::DlgKeyValue, &parser,
                         [&value](QString&, QString& read) { value = read; });
        QVERIFY(parser.Parse());
        QCOMPARE(int(parser.Encoding()), kind);
        QCOMPARE(value.right(1), last);
        // Every byte of a Latin-1 file is one character.
        if (kind == FileEncoding::Latin1)
            QCOMPARE(value.size(), body.size() - 17);
    }

    // The meta-object lists signals in the order of their declaration, so comparing whole lists
    // catches a signal that was added, removed, moved or given other arguments. The signatures are
    // in Qt's normalized form, without blanks after the commas.
    void signalsInDeclaredOrder()
    {
        const QMetaObject& mo = DlgParser::staticMetaObject;
        QCOMPARE(QString(mo.className()), QString("DlgParser"));
        QCOMPARE(QString(mo.superClass()->className()), QString("QObject"));
        const QStringList expected = {"NewProject()",
                                      "ProjectKeyValue(QString&,QString&)",
                                      "EndProject()",
                                      "NewDialog()",
                                      "DlgKeyValue(QString&,QString&)",
                                      "EndDialog()",
                                      "NewLayout()",
                                      "LayoutKeyValue(QString&,QString&)",
                                      "EndLayout()",
                                      "NewWidget(QString&)",
                                      "WidgetKeyValue(QString&,QString&)",
                                      "EndWidget()",
                                      "NewLayoutItem(QString&)",
                                      "LayoutItemKeyValue(QString&,QString&)",
                                      "EndLayoutItem()",
                                      "NewPixmap()",
                                      "PixmapKeyValue(QString&,QString&)",
                                      "EndPixmap()"};
        QStringList actual;
        // Starting at methodOffset() leaves out what is inherited from QObject.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            if (mo.method(i).methodType() == QMetaMethod::Signal)
                actual << QString(mo.method(i).methodSignature());
        QCOMPARE(actual, expected);
    }

    // Checks results as well as time. The timer runs across all three inputs, including the
    // writing of their files, so the limit at the end is a generous one that catches quadratic
    // scanning rather than small slowdowns.
    void largeInputs()
    {
        // A 10 MB value, many repeated blocks, a long run of unmatched braces.
        QByteArray big =
            "Wendlet:v1.2:Dialog:\nDialog {\n\tText {" + QByteArray(10 * 1024 * 1024, 'x') + "}\n}\n";
        QElapsedTimer timer;
        timer.start();
        ParseResult result = parseFile(writeInput(big));
        QCOMPARE(result.trace.size(), 3);
        // The 19 characters besides the value are "DlgKeyValue Text=[" with 18 and the closing
        // bracket.
        QCOMPARE(result.trace.at(1).size(), 10 * 1024 * 1024 + 19);

        QByteArray repeated = "Wendlet:v1.2:Dialog:\nWidgetLayout {\n";
        for (int i = 0; i < 20000; ++i)
            repeated += "Label {\n\t\tName {L}\n}\n";
        repeated += "}\n";
        result = parseFile(writeInput(repeated));
        // Three signals for each Label block, plus the start and end of the widget set: 60002 in
        // all.
        QCOMPARE(result.trace.size(), 20000 * 3 + 2);

        const QString braces =
            writeInput("Wendlet:v1.2:Dialog:\nDialog {\n" + QByteArray(2 * 1024 * 1024, '{'));
        // None of the open braces finds a close brace, so each is a stray character. Looking
        // through the rest of the file again for every one of them would take quadratic time. They
        // still make one message, with the count in it.
        result = parseFile(braces);
        QCOMPARE(result.trace, QStringList{"NewDialog"});
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err, braces.toUtf8() +
                                 ": 2097152 characters that are no part of the file format were "
                                 "skipped, the first in line 3\n");
        QVERIFY2(timer.elapsed() < 20000, "large inputs are scanned in linear time");
    }

    void fuzz()
    {
        // Random texts built from the format's own pieces and from raw bytes: no crash, no hang.
        const char* pieces[] = {"Dialog",     "Project", "Pixmap", "WidgetLayout",
                                "PushButton", "Label",   "mod::W", "Box_Layout-1.2",
                                "Grid_Row-",  "{",       "}",      " ",
                                "\t",         "\n",      "\r\n",   "Key",
                                "a.b-c",      "::",      ":",      "-",
                                ".",          "9",       "\"",     "\xc3\xa4",
                                "\xff"};
        // The fixed seed gives the same texts in every run, so a failure can be repeated.
        QRandomGenerator random(20261227);
        ScriptedPrompt prompt;
        int parsed = 0;
        for (int round = 0; round < 3000; ++round) {
            // Three rounds in four get a valid header. The others mostly exercise the refusal,
            // whose messages go to the ScriptedPrompt above.
            QByteArray text = random.bounded(4) ? QByteArray("Wendlet:v1.2:Dialog:\n") : QByteArray();
            const int count = int(random.bounded(60));
            for (int i = 0; i < count; ++i) {
                // About one addition in five is a raw byte, which may also be a NUL or break a
                // UTF-8 character; the rest are whole pieces, so that blocks really do form.
                if (random.bounded(5) == 0)
                    text += char(random.bounded(256));
                else
                    text += pieces[random.bounded(int(std::size(pieces)))];
            }
            const QString path = dir.filePath("fuzz.dlg");
            QVERIFY(TestSupport::writeFile(path, text));
            DlgParser parser(path);
            Recorder recorder(&parser);
            OutputCapture capture;
            parser.Parse();
            capture.finish();
            if (parser.IsOk())
                ++parsed;
            // A refused file passes with an empty trace. On failure the text is shown
            // percent-encoded, since it may hold bytes that cannot be printed.
            QVERIFY2(wellNested(recorder.trace), text.toPercentEncoding().constData());
        }
        // Guards the test itself: about 2250 of the 3000 texts should have a header that is
        // accepted, and with far fewer the nesting check would prove little.
        QVERIFY(parsed > 1000);
    }
};

QTEST_MAIN(TestDlgParser)
#include "tst_dlgparser.moc"
