#include "../codegen/codegentest.h"
#include "../documents/outputcapture.h"
#include "testsupport.h"

#include "documents/dialog.h"
#include "shell/projectwnd.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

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
    }

    // The file is read once: batch generation writes what the editor's
    // Generate writes for it, names a widget without a name as the editor
    // does (the first label, which a layout item names Label_1), and says
    // each reading problem once.
    void generatesWhatTheEditorGenerates()
    {
        QTemporaryDir editorDir;
        QTemporaryDir batchDir;
        const QByteArray text = TestSupport::readFile(TestSupport::fixture("layout/unnamed.dlg"));
        QVERIFY(TestSupport::writeFile(editorDir.filePath("unnamed.dlg"), text));
        QVERIFY(TestSupport::writeFile(batchDir.filePath("unnamed.dlg"), text));
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(editorDir.path());
        bool generated = false;
        QByteArray editorErrors;
        {
            ProjectWnd window;
            OutputCapture capture;
            auto* dialog = qobject_cast<Dialog*>(window.OpenObject("unnamed.dlg", nullptr));
            capture.finish();
            editorErrors = capture.err;
            generated = dialog && dialog->GetWindow() && dialog->Generate(true);
        }
        QDir::setCurrent(oldDir);
        QVERIFY(generated);
        const QStringList messages = {"Unknown key value Pair: < Bogus : 1 >",
                                      "Unknown key value Pair: < Extra : 2 >"};
        QCOMPARE(QString::fromUtf8(editorErrors).split('\n', Qt::SkipEmptyParts), messages);

        const TestSupport::BatchRun run = TestSupport::runBatch(batchDir.path(), {"-g", "unnamed.dlg"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errorLines(), messages);
        for (const char* file : {"unnamed.h", "unnamed.cpp", "unnameddata.h", "unnameddata.cpp"}) {
            const QByteArray shown = CodegenTest::masked(TestSupport::readFile(editorDir.filePath(file)));
            QVERIFY2(!shown.isEmpty(), file);
            QCOMPARE(CodegenTest::masked(TestSupport::readFile(batchDir.filePath(file))), shown);
        }
        const QByteArray source = TestSupport::readFile(batchDir.filePath("unnameddata.cpp"));
        QVERIFY(source.contains("\tpaneforge_layout_1->addWidget( paneforge_Label_1, 0, 36 );\n"));
        QVERIFY(!source.contains("Label_3"));
        // What a layout places inside the group box is made inside it.
        QVERIFY(source.contains("= new QLabel( paneforge_Holder, \"Label_2\" );\n"));
        QVERIFY(source.contains("= new QCheckBox( paneforge_Holder, \"Check\" );\n"));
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
};

QTEST_MAIN(TestLayoutBatch)
#include "tst_layoutbatch.moc"
