#include "codegentest.h"
#include "testsupport.h"

#include "documents/dialog.h"
#include "shell/projectwnd.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// `paneforge -g` end to end: every file of every dialog named, written as
// the goldens say, existing class files kept, failures reported on standard
// error with a non-zero exit status.
class TestBatch : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = -1;
        QStringList errors;
    };

    static Run paneforge(const QString& dir, const QStringList& files)
    {
        QProcess process;
        process.setWorkingDirectory(dir);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("HOME", dir);
        process.setProcessEnvironment(env);
        process.start(PANEFORGE_BINARY, QStringList{"-g"} + files);
        Run run;
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        const QString err = QString::fromUtf8(process.readAllStandardError());
        for (const QString& line : err.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith("QStandardPaths:"))
                run.errors << line;
        return run;
    }

    static void copyFixture(const QString& dir, const QString& name)
    {
        QVERIFY(TestSupport::writeFile(dir + "/" + name,
                                       TestSupport::readFile(TestSupport::fixture("codegen/" + name))));
    }

    static QByteArray golden(const QString& name)
    {
        return TestSupport::readFile(TestSupport::fixture("codegen/" + name));
    }

    static QStringList files(const QString& dir) { return QDir(dir).entryList(QDir::Files, QDir::Name); }

private slots:
    void initTestCase()
    {
        // The editor in this process measures with the program's font.
        QFont font(QStringLiteral("helvetica"), 12, QFont::Normal, false);
        font.setStyleHint(QFont::Helvetica);
        QApplication::setFont(font);
    }

    void everyFileOfEveryDialog()
    {
        QTemporaryDir dir;
        copyFixture(dir.path(), "options.dlg");
        copyFixture(dir.path(), "empty.dlg");
        const Run run = paneforge(dir.path(), {"options.dlg", "empty.dlg"});
        QCOMPARE(run.errors, QStringList());
        QCOMPARE(run.exitCode, 0);
        const struct
        {
            const char* file;
            const char* golden;
        } expected[] = {
            {"options.h", "options_class_header.golden"},
            {"options.cpp", "options_class_source.golden"},
            {"optionsdata.h", "options_data_header.golden"},
            {"optionsdata.cpp", "options_data_source.golden"},
            {"empty.h", "empty_class_header.golden"},
            {"empty.cpp", "empty_class_source.golden"},
            {"emptydata.h", "data_empty_header.golden"},
            {"emptydata.cpp", "data_empty_source.golden"},
        };
        for (const auto& e : expected) {
            const QByteArray text = TestSupport::readFile(dir.path() + "/" + e.file);
            QVERIFY2(CodegenTest::isBannerTime(CodegenTest::bannerTime(text)), e.file);
            QCOMPARE(CodegenTest::masked(text), golden(e.golden));
        }
        QCOMPARE(files(dir.path()).size(), 10);
        // The dialog files themselves are not touched.
        QCOMPARE(TestSupport::readFile(dir.path() + "/options.dlg"), golden("options.dlg"));
    }

    void existingClassFilesAreKept()
    {
        QTemporaryDir dir;
        copyFixture(dir.path(), "options.dlg");
        QVERIFY(TestSupport::writeFile(dir.path() + "/options.cpp", "// my own code\n"));
        const Run run = paneforge(dir.path(), {"options.dlg"});
        QCOMPARE(run.errors, QStringList());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(files(dir.path()),
                 QStringList({"options.cpp", "options.dlg", "optionsdata.cpp", "optionsdata.h"}));
        QCOMPARE(TestSupport::readFile(dir.path() + "/options.cpp"), QByteArray("// my own code\n"));
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.path() + "/optionsdata.cpp")),
                 golden("options_data_source.golden"));
    }

    void unwritableFileFailsTheRun()
    {
        QTemporaryDir dir;
        copyFixture(dir.path(), "options.dlg");
        copyFixture(dir.path(), "empty.dlg");
        QVERIFY(QDir(dir.path()).mkdir("emptydata.h")); // in the way of the Data header
        const Run run = paneforge(dir.path(), {"empty.dlg", "options.dlg"});
        QCOMPARE(run.errors.size(), 1);
        QVERIFY2(run.errors.first().startsWith("empty.dlg: Cannot write the file emptydata.h: "),
                 qPrintable(run.errors.first()));
        QVERIFY(run.exitCode != 0);
        // The Data source of that dialog is skipped; the other dialog is still generated.
        QVERIFY(!QFile::exists(dir.path() + "/emptydata.cpp"));
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.path() + "/optionsdata.h")),
                 golden("options_data_header.golden"));
    }

    void emptyNamesAreReported()
    {
        QTemporaryDir dir;
        QByteArray text = golden("empty.dlg");
        text.replace("\tDataHeader {emptydata.h}\n", "\tDataHeader {}\n");
        QVERIFY(TestSupport::writeFile(dir.path() + "/noname.dlg", text));
        const Run run = paneforge(dir.path(), {"noname.dlg"});
        QCOMPARE(run.errors, QStringList({"noname.dlg: Dialog data class header file name not specified",
                                          "noname.dlg: Dialog data header file name not specified"}));
        QVERIFY(run.exitCode != 0);
        QCOMPARE(files(dir.path()), QStringList({"noname.dlg"}));
    }

    // Widgets that resize themselves to their contents and have no Rect in
    // the file take the size they measure, in the editor and in batch mode
    // alike: one file gives one text.
    void autoResizingWidgetsMeasureAsInTheEditor()
    {
        QTemporaryDir editorDir;
        QTemporaryDir batchDir;
        copyFixture(editorDir.path(), "measured.dlg");
        copyFixture(batchDir.path(), "measured.dlg");
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(editorDir.path());
        bool generated = false;
        {
            ProjectWnd window;
            auto* dialog = qobject_cast<Dialog*>(window.OpenObject("measured.dlg", nullptr));
            generated = dialog && dialog->GetWindow() && dialog->Generate(true);
        }
        QDir::setCurrent(oldDir);
        QVERIFY(generated);

        const Run run = paneforge(batchDir.path(), {"measured.dlg"});
        QCOMPARE(run.errors, QStringList());
        QCOMPARE(run.exitCode, 0);
        for (const char* file : {"measured.h", "measured.cpp", "measureddata.h", "measureddata.cpp"}) {
            const QByteArray shown =
                CodegenTest::masked(TestSupport::readFile(editorDir.path() + "/" + file));
            QVERIFY2(!shown.isEmpty(), file);
            QCOMPARE(CodegenTest::masked(TestSupport::readFile(batchDir.path() + "/" + file)), shown);
        }
        const QByteArray source = TestSupport::readFile(batchDir.path() + "/measureddata.cpp");
        // The one with a Rect keeps it; no other keeps the size a new widget has.
        QVERIFY(source.contains("\tpaneforge_keptButton->setGeometry( 10, 200, 80, 26 );\n"));
        QCOMPARE(source.count("->setGeometry( 0, 0, 100, 30 );"), 0);
    }
};

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
