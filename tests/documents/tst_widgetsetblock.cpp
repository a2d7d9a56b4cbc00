/*
 * Checks that the widget block of a dialog file survives being read and written again. A file on
 * disk goes through DlgParser, whose signals fill a WidgetSetBlock, and SaveContents turns that
 * back into text to compare byte for byte. parseTrace listens to the same signals on its own, so a
 * test can also compare what the parser reports before and after a save. Connections must be made
 * before Parse runs, because the signals arrive during that call.
 */
#include "documents/dlgparser.h"
#include "documents/widgetsetblock.h"
#include "outputcapture.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every signal of a parse of the file, one line each.
QStringList parseTrace(const QString& path)
{
    QStringList trace;
    DlgParser parser(path);
    // Builds a slot for the signals that carry a key and a value. The name is captured by value
    // because this lambda's parameter is gone by the time a signal arrives. A line looks like
    // "LayoutKeyValue Size=[200 100]", and the brackets make blanks at the edges visible.
    auto pair = [&trace](const char* name) {
        return [&trace, name](QString& k, QString& v) { trace << QString("%1 %2=[%3]").arg(name, k, v); };
    };
    QObject::connect(&parser, &DlgParser::NewDialog, [&] { trace << "NewDialog"; });
    QObject::connect(&parser, &DlgParser::DlgKeyValue, pair("DlgKeyValue"));
    QObject::connect(&parser, &DlgParser::EndDialog, [&] { trace << "EndDialog"; });
    QObject::connect(&parser, &DlgParser::NewLayout, [&] { trace << "NewLayout"; });
    QObject::connect(&parser, &DlgParser::LayoutKeyValue, pair("LayoutKeyValue"));
    QObject::connect(&parser, &DlgParser::EndLayout, [&] { trace << "EndLayout"; });
    QObject::connect(&parser, &DlgParser::NewWidget, [&](QString& t) { trace << "NewWidget " + t; });
    QObject::connect(&parser, &DlgParser::WidgetKeyValue, pair("WidgetKeyValue"));
    QObject::connect(&parser, &DlgParser::EndWidget, [&] { trace << "EndWidget"; });
    QObject::connect(&parser, &DlgParser::NewLayoutItem, [&](QString& t) { trace << "NewLayoutItem " + t; });
    QObject::connect(&parser, &DlgParser::LayoutItemKeyValue, pair("LayoutItemKeyValue"));
    QObject::connect(&parser, &DlgParser::EndLayoutItem, [&] { trace << "EndLayoutItem"; });
    // Keeps what the parser prints out of the test's own output until the function returns.
    OutputCapture quiet;
    parser.Parse();
    return trace;
}

// Reads the "WidgetLayout" blocks of a file into a block keeper, as the dialog does.
void restore(WidgetSetBlock& block, const QString& path)
{
    DlgParser parser(path);
    // The block receives the parser while the parse is running, at the moment "WidgetLayout"
    // opens.
    QObject::connect(&parser, &DlgParser::NewLayout, [&] { block.RestoreContents(&parser); });
    OutputCapture quiet;
    parser.Parse();
}

QByteArray saved(const WidgetSetBlock& block)
{
    QString text;
    QTextStream s(&text);
    block.SaveContents(s);
    s.flush();
    return text.toUtf8();
}

} // namespace

// The temporary directory is shared by all the tests of the class, so each test uses file names of
// its own.
class TestWidgetSetBlock : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void neverRestoredWritesAnEmptySet()
    {
        // A block that was never restored writes default layout keys. The empty lines stand where
        // the widgets and the layout items would be separated.
        WidgetSetBlock block;
        QVERIFY(!block.WasRestored());
        QCOMPARE(saved(block),
                 QByteArray("WidgetLayout {\nInitialPos {-1 -1}\nSize {400 300}\nMinSize {0 0}\n"
                            "MaxSize {32767 32767}\nGrid {10}\n\n\n}\n"));
    }

    void keepsWidgetsModulesAndLayoutItemsByteForByte()
    {
        const QByteArray original = TestSupport::readFile(TestSupport::fixture("documents/widgets.dlg"));
        // Without this check an unreadable fixture would show up later as a confusing mismatch of
        // counts.
        QVERIFY(!original.isEmpty());
        const QString file = dir.filePath("widgets.dlg");
        TestSupport::writeFile(file, original);
        WidgetSetBlock block;
        restore(block, file);
        QVERIFY(block.WasRestored());
        QCOMPARE(block.WidgetCount(), 3);
        QCOMPARE(block.LayoutItemCount(), 3);
        // The comparison runs from the block's first word to the end of the fixture, so nothing
        // may follow the block in that file.
        QCOMPARE(saved(block), original.mid(original.indexOf("WidgetLayout {")));
    }

    void untidyBlockIsWrittenInOrder()
    {
        // CRLF, tabs and line ends in values, a layout item between widgets, a key apart
        // from its brace, a file that ends inside a widget block.
        const QString file = dir.filePath("untidy.dlg");
        TestSupport::writeFile(file, "Wendlet:v1.2:Dialog:\r\nWidgetLayout {\r\nSize {200 100}\r\nLabel {\r\n"
                                     "\t\tText {x\ty}\r\n\t\tName\r\n{Label_1}\r\n}\r\nGrid_Layout-1{\r\n"
                                     "\tRows {2}\r\n}\r\nGrid {3}\r\nLabel {\r\n\t\tName {Label_2}\r\n");
        // The trace is taken from the untidy file itself and serves as the list of pairs that must
        // not get lost.
        const QStringList before = parseTrace(file);
        WidgetSetBlock block;
        restore(block, file);
        // Saving sorts the block into layout keys, then widgets, then layout items. Grid {3}
        // therefore moves up to join Size, and the second Label moves ahead of Grid_Layout-1.
        // Inside a widget the keys stay in file order, Text before Name. The tab in "x\ty" has
        // become a blank, and the widget cut off by the end of the file gets its closing brace.
        const QByteArray expected = "WidgetLayout {\n"
                                    "Size {200 100}\n"
                                    "Grid {3}\n"
                                    "\n"
                                    "Label {\n"
                                    "\t\tText {x y}\n"
                                    "\t\tName {Label_1}\n"
                                    "}\n"
                                    "Label {\n"
                                    "\t\tName {Label_2}\n"
                                    "}\n"
                                    "\n"
                                    "Grid_Layout-1{\n"
                                    "\tRows {2}\n"
                                    "}\n"
                                    "}\n";
        QCOMPARE(saved(block), expected);
        // Read again, it carries every pair the first reading saw.
        const QString again = dir.filePath("again.dlg");
        TestSupport::writeFile(again, "Wendlet:v1.2:Dialog:\n" + expected);
        const QStringList after = parseTrace(again);
        // The lines are looked up one at a time because saving has changed their order.
        for (const QString& line : before)
            QVERIFY2(after.contains(line), qPrintable(line));
        // Both widgets and the layout are now properly closed, although the untidy file broke off
        // inside the second widget.
        QCOMPARE(after.count("EndWidget"), 2);
        QCOMPARE(after.last(), QString("EndLayout"));
    }

    void pairsThatCannotBeReadBackAreDropped()
    {
        // A braced value right after the block word has no key; one after a value that
        // ended at a "}" outside the block carries a block word as its key.
        const QString file = dir.filePath("junk.dlg");
        TestSupport::writeFile(
            file, "Wendlet:v1.2:Dialog:\nLabel {x}\nWidgetLayout {{stray}\n Label {\n\t\tName {a}\n"
                  "}\nGrid {4}\n}\n");
        const QStringList trace = parseTrace(file);
        // Shows first that the parser really delivers this pair. "Label {x}" leaves Label behind
        // as the key, and {stray} picks it up. Written as "Label {stray}" it would open a widget
        // block on the next reading, so the saved text below must not contain it.
        QVERIFY(trace.contains("LayoutKeyValue Label=[stray]"));
        WidgetSetBlock block;
        restore(block, file);
        QCOMPARE(saved(block), QByteArray("WidgetLayout {\nGrid {4}\n\nLabel {\n\t\tName {a}\n}\n\n}\n"));
    }

    void opensBlock_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("opens");
        QTest::newRow("widget type") << "PushButton" << true;
        QTest::newRow("module widget") << "mod::W_1" << true;
        QTest::newRow("layout item") << "Box_Layout-1.2.3" << true;
        // The number of a layout item may have several parts with points between them, but it must
        // not end in a point.
        QTest::newRow("layout item ending in a point") << "Box_Layout-1." << false;
        // The word has to match as a whole; beginning with a widget type is not enough.
        QTest::newRow("longer word") << "PushButtons" << false;
        QTest::newRow("key") << "Size" << false;
        QTest::newRow("empty") << "" << false;
    }

    void opensBlock()
    {
        QFETCH(QString, word);
        QFETCH(bool, opens);
        QCOMPARE(DlgParser::OpensBlock(word), opens);
    }
};

QTEST_MAIN(TestWidgetSetBlock)
#include "tst_widgetsetblock.moc"
