#include "codegentest.h"
#include "stdcapture.h"
#include "testsupport.h"

#include "documents/dialog.h"
#include "shell/projectwnd.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

// `paneforge -g` on a dialog with layouts, without a display: the layout
// statements and the geometry the live layouts give the widgets they hold.
class TestLayoutBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The editor in this process measures with the program's font.
        QFont font(QStringLiteral("helvetica"), 12, QFont::Normal, false);
        font.setStyleHint(QFont::Helvetica);
        QApplication::setFont(font);
        for (int type = 0; type < WidgetTypeCount; ++type)
            freshCounters[type] = *WidgetTypes::NameCounter(type);
    }

    // The file is read once: batch generation writes what the editor's
    // Generate writes for it, names a widget without a name as the editor
    // does (the first label, which a layout item names Label_1), and says
    // each reading problem once.
    void generatesWhatTheEditorGenerates()
    {
        const QStringList messages = {"unnamed.dlg: Unknown key value Pair: < Bogus : 1 >",
                                      "unnamed.dlg: Unknown key value Pair: < Extra : 2 >"};
        QByteArray source;
        generateAsInEditor("unnamed", messages, source);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(source.contains("\tpaneforge_layout_1->addWidget( paneforge_Label_1, 0, 36 );\n"));
        QVERIFY(!source.contains("Label_3"));
        // What a layout places inside the group box is made inside it.
        QVERIFY(source.contains("= new QLabel( paneforge_Holder, \"Label_2\" );\n"));
        QVERIFY(source.contains("= new QCheckBox( paneforge_Holder, \"Check\" );\n"));
    }

    // Widgets that measure alike stand where the editor's layouts put them,
    // each of them: every type twice with the same keys (the second given a
    // tiny rectangle and read first for half the types), in boxes and grids
    // at every alignment, some again in a group box of another font, two
    // with other texts and one that leaves a layout item to be placed by the
    // next; and framed labels alike, most squeezed below their frames and
    // margins, one wrapping its words.
    void placesWidgetsAlikeAsTheEditor_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QByteArray>("creation");
        QTest::newRow("every type") << "alike"
                                    << QByteArray(
                                           "= new QLabel( paneforge_GroupBox_3_holder, \"Label_12_c\" );\n");
        QTest::newRow("squeezed") << "squeezed" << QByteArray("= new QLabel( this, \"LB5\" );\n");
        // The first widget-set block lays its widget out at its end; the
        // second one's layout replaces the first, and the widget stays where
        // it was laid out.
        QTest::newRow("two widget-set blocks")
            << "twoblocks" << QByteArray("\tpaneforge_L1->setGeometry( 5, 5, 390, 290 );\n");
        // A bitmap size applies only when AdjustSize comes after the bitmap:
        // the widget adjusted first keeps the limits read after it. A button
        // told to use its bitmap before it is named shows its text.
        QTest::newRow("AdjustSize before the bitmap")
            << "adjustorder"
            << QByteArray("\tpaneforge_Early->setMinimumSize( 1, 0 );\n"
                          "\tpaneforge_Early->setMaximumSize( 200, 30 );\n");
        QTest::newRow("AdjustSize after the bitmap")
            << "adjustorder"
            << QByteArray("\tpaneforge_Late->setMinimumSize( 7, 3 );\n"
                          "\tpaneforge_Late->setMaximumSize( 7, 3 );\n");
        // The second block's button takes the next number after the first
        // block's unnamed one, which a layout places.
        QTest::newRow("unnamed in two blocks")
            << "twounnamed" << QByteArray("= new QPushButton( this, \"PushButton_2\" );\n");
        // A dialog of no size, too small for its layout, is laid out at that
        // size; one whose size cannot be read is laid out at no size too.
        QTest::newRow("no size") << "nosize" << QByteArray("\tresize( 0,0 );\n");
        QTest::newRow("unreadable size") << "badsize" << QByteArray("\tresize( 0,0 );\n");
        // A menu bar that a container's layout places, named as the menu bar
        // of a box inside that layout, stays in the container.
        QTest::newRow("menu bar placed and named")
            << "menuinside" << QByteArray("paneforge_Bar = new QMenuBar( paneforge_Holder, \"Bar\" );\n");
    }
    void placesWidgetsAlikeAsTheEditor()
    {
        QFETCH(QString, base);
        QFETCH(QByteArray, creation);
        QByteArray source;
        generateAsInEditor(base, {}, source);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(source.contains(creation));
    }

    // A menu bar whose own layout names it as the menu bar of a box inside
    // would be put inside itself: the reader refuses that one pair, says so
    // and reads the rest, in the editor as with -g, which ends in time.
    void menuBarAroundItsLayout()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.filePath("menucycle.dlg"),
                                       TestSupport::readFile(TestSupport::fixture("layout/menucycle.dlg"))));
        TestSupport::BatchOptions options;
        options.timeout = 20000;
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", "menucycle.dlg"}, options);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);

        QByteArray source;
        generateAsInEditor("menucycle",
                           {"menucycle.dlg: The menu bar Bar cannot be the menu bar of a layout inside it"},
                           source);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!source.contains("setMenuBar"));
        QVERIFY(source.contains("\tpaneforge_layout_1_1_1->addWidget( paneforge_Inside, 1, 0 );\n"));
    }

    void generatesLayouts()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.filePath("layouts.dlg"),
                                       TestSupport::readFile(TestSupport::fixture("layout/layouts.dlg"))));
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", "layouts.dlg"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errorLines(), QStringList());
        const struct
        {
            const char* file;
            const char* golden;
        } expected[] = {{"layoutsdata.cpp", "layout/layouts_data_source.golden"},
                        {"layoutsdata.h", "layout/layouts_data_header.golden"}};
        for (const auto& e : expected)
            QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.filePath(e.file))),
                     TestSupport::readFile(TestSupport::fixture(e.golden)));
    }

private:
    // Generates the fixture layout/<base>.dlg in the editor and with -g, each
    // in a directory of its own: the four files agree, and each run says
    // messages. source is the data source -g wrote.
    static void generateAsInEditor(const QString& base, const QStringList& messages, QByteArray& source)
    {
        QTemporaryDir editorDir;
        QTemporaryDir batchDir;
        const QString file = base + ".dlg";
        const QByteArray text = TestSupport::readFile(TestSupport::fixture("layout/" + file));
        // The bitmap some widgets name, beside the dialog in both folders.
        const QByteArray bitmap = TestSupport::readFile(TestSupport::fixture("widgets/tiny.xpm"));
        for (const QTemporaryDir* dir : {&editorDir, &batchDir}) {
            QVERIFY(TestSupport::writeFile(dir->filePath(file), text));
            QVERIFY(TestSupport::writeFile(dir->filePath("tiny.xpm"), bitmap));
        }
        // Unnamed widgets are numbered on through a process: the editor
        // starts from the counters of a fresh program, as the batch run does.
        for (int type = 0; type < WidgetTypeCount; ++type)
            *WidgetTypes::NameCounter(type) = freshCounters[type];
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(editorDir.path());
        bool generated = false;
        QByteArray editorErrors;
        {
            ProjectWnd window;
            OutputCapture capture;
            auto* dialog = qobject_cast<Dialog*>(window.OpenObject(file, nullptr));
            capture.finish();
            editorErrors = capture.err;
            generated = dialog && dialog->GetWindow() && dialog->Generate(true);
        }
        QDir::setCurrent(oldDir);
        QVERIFY(generated);
        QCOMPARE(QString::fromUtf8(editorErrors).split('\n', Qt::SkipEmptyParts), messages);

        const TestSupport::BatchRun run = TestSupport::runBatch(batchDir.path(), {"-g", file});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errorLines(), messages);
        for (const QString& name : {base + ".h", base + ".cpp", base + "data.h", base + "data.cpp"}) {
            const QByteArray shown = CodegenTest::masked(TestSupport::readFile(editorDir.filePath(name)));
            QVERIFY2(!shown.isEmpty(), qPrintable(name));
            QCOMPARE(CodegenTest::masked(TestSupport::readFile(batchDir.filePath(name))), shown);
        }
        source = TestSupport::readFile(batchDir.filePath(base + "data.cpp"));
    }

    static inline std::array<int, WidgetTypeCount> freshCounters;
};

QTEST_MAIN(TestLayoutBatch)
#include "tst_layoutbatch.moc"
