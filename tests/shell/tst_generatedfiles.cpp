/*
 * Runs the generator both as a separate batch process and inside this process as the editor does,
 * and checks which files are old, new or absent afterwards. A test fills a temporary folder with
 * documents and marked old files, injects a failing call or a signal through environment
 * variables, and then compares messages, folder listing and contents. Batch runs share a home
 * folder and a transfer folder, and the latter has to be empty after each test. Editor runs change
 * the current folder and the environment of this process, and put them back before the results are
 * compared.
 */
#include "codegen/dialoggenerator.h"
#include "pixmap/pixmap.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// A file as an earlier run generated it: the generator may replace it.
QByteArray oldText(const QString& name)
{
    // The name in the last line makes each old text different, so a header restored under its
    // source's name would be noticed. There is no File line, which keeps isNew() false for it.
    return "/*\n\t--- Paneforge generated file ---\n*/\nold " + name.toUtf8() + "\n";
}

// Looks for the line with the file's own name that generated text carries and oldText() lacks.
// Content that landed under the wrong name therefore does not count as new.
bool isNew(const QString& path, const QString& name)
{
    return TestSupport::readFile(path).contains("\tFile: " + name.toUtf8() + "\n");
}

// For "d" this names d.h and d.cpp as the class pair and ddata.h and ddata.cpp as the Data pair.
// These are the four files the tests expect beside d.dlg.
QByteArray dialogText(const QByteArray& name)
{
    return "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {" + name + ".h}\n\tClassSource {" + name +
           ".cpp}\n\tClassName {" + name + "}\n\tDataHeader {" + name + "data.h}\n\tDataSource {" + name +
           "data.cpp}\n\tDataName {" + name +
           "Data}\n\tWindowBaseClass {QDialog}\n}\n"
           "WidgetLayout {\nSize {400 300}\n}\n";
}

// logo.pix, its names set, and its image logo.bmp in folder.
bool writeBitmap(const QString& folder)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The document names the image without a folder, so both are written side by side. The result
    // is false as soon as one of them cannot be written.
    return image.save(folder + "/logo.bmp", "BMP") &&
           TestSupport::writeFile(
               folder + "/logo.pix",
               "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {logo.bmp}\n\tVarName {logo_data}\n"
               "\tVarLengthName {logo_len}\n\tSource {logo.cpp}\n\tHeader {logo.h}\n}\n");
}

// Hidden and system entries are included so that temporary files with a leading dot and dangling
// links show up too. The result is sorted by name, which is why the tests sort their expected
// lists before comparing.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// Faults are injected through the variables of the shim (faultshim.cpp),
// which is linked into this program and preloaded into the program it runs.
class Faults
{
public:
    // Sets the variables in this process, for generator code that runs here and not in a batch
    // process. The names are kept so that the destructor knows what to unset.
    explicit Faults(const QProcessEnvironment& variables) : names(variables.keys())
    {
        for (const QString& name : names)
            qputenv(name.toLatin1().constData(), variables.value(name).toUtf8());
    }
    // The faults end with the scope, so the checks after it and the later tests run without them.
    ~Faults()
    {
        for (const QString& name : names)
            qunsetenv(name.toLatin1().constData());
    }
    // A copy would unset the variables in its own destructor while the first object still needs
    // them.
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

private:
    QStringList names;
};

} // namespace

// Generated files that belong together (a header and its source) take
// their places together or not at all, also when a rename fails or a
// signal comes; an interrupted run leaves no temporaries; a symbolic link
// among the generated names is written through only to a generated file.
class TestGeneratedFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // Given to each batch run as its transfer folder. cleanup() treats any file found here as a
    // failure, so tests must keep their own files elsewhere.
    QTemporaryDir wendlet;

    // Called without faults it gives a normal run. The shim is preloaded in either case, so runs
    // with and without faults differ only in the fault variables.
    TestSupport::BatchOptions options(const QProcessEnvironment& faults = QProcessEnvironment()) const
    {
        TestSupport::BatchOptions options;
        options.home = home.path();
        options.transferFolder = wendlet.path();
        options.extra = faults;
        options.extra.insert("LD_PRELOAD", FAULT_SHIM);
        return options;
    }

    static QProcessEnvironment variables(const QStringList& pairs)
    {
        QProcessEnvironment environment;
        // The second section reaches to the end of the string, so a further "=" stays in the
        // value: "A=b=c" gives the name A and the value "b=c".
        for (const QString& pair : pairs)
            environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
        return environment;
    }

private slots:
    void initTestCase() { QVERIFY(home.isValid() && wendlet.isValid()); }

    // Every run removes its transfer file, also when a signal ends it.
    void cleanup()
    {
        // The leftovers are removed before they are compared, so that one test that leaves a file
        // does not make the following ones fail as well.
        const QStringList left = filesIn(wendlet.path());
        for (const QString& name : left)
            QFile::remove(wendlet.filePath(name));
        QCOMPARE(left, QStringList());
    }

    // A rename that fails (EIO, a quota) after the first file of a pair took
    // its place: the first gets its old file back, or goes again when it
    // had none, and the message says so. The next run writes the pair whole.
    void pairIsOldOrNew_data()
    {
        QTest::addColumn<QString>("document");
        // The files that exist with their old text before the run and must have the same text
        // after it.
        QTest::addColumn<QStringList>("old");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QStringList>("written"); // the new ones; all others are old or missing
        QTest::addColumn<QString>("message");
        const QString io = ": Input/output error";
        // The two pairs of a dialog are independent: the Data pair fails here, yet d.h and d.cpp
        // are still expected as new files.
        QTest::newRow("Data pair, first run")
            << "d.dlg" << QStringList() << QStringList{"PANEFORGE_FAULT_RENAME=ddata.cpp"}
            << QStringList{"d.cpp", "d.h"}
            << "d.dlg: Cannot write the file ddata.cpp" + io +
                   ". ddata.h, which belongs with it, was not written "
                   "either";
        QTest::newRow("Data pair over old files")
            << "d.dlg" << QStringList{"ddata.h", "ddata.cpp"}
            << QStringList{"PANEFORGE_FAULT_RENAME=ddata.cpp"} << QStringList{"d.cpp", "d.h"}
            << "d.dlg: Cannot write the file ddata.cpp" + io +
                   ". ddata.h, which belongs with it, keeps its old "
                   "contents";
        // The header takes its place before the source, so when its own rename fails there is
        // nothing to put back. The message therefore ends without a word about the other file.
        QTest::newRow("Data pair, the header fails")
            << "d.dlg" << QStringList{"ddata.h", "ddata.cpp"} << QStringList{"PANEFORGE_FAULT_RENAME=ddata.h"}
            << QStringList{"d.cpp", "d.h"} << "d.dlg: Cannot write the file ddata.h" + io;
        // With hard links refused as well, the old header has to be kept in another way. Result
        // and message must be the same as in the row where links work.
        QTest::newRow("Data pair over old files, no hard links")
            << "d.dlg" << QStringList{"ddata.h", "ddata.cpp"}
            << QStringList{"PANEFORGE_FAULT_RENAME=ddata.cpp", "PANEFORGE_FAULT_LINK=1"}
            << QStringList{"d.cpp", "d.h"}
            << "d.dlg: Cannot write the file ddata.cpp" + io +
                   ". ddata.h, which belongs with it, keeps its old "
                   "contents";
        // The reverse of the first row: the class pair fails and the Data pair is written.
        QTest::newRow("class pair") << "d.dlg" << QStringList() << QStringList{"PANEFORGE_FAULT_RENAME=d.cpp"}
                                    << QStringList{"ddata.cpp", "ddata.h"}
                                    << "d.dlg: Cannot write the file d.cpp" + io +
                                           ". d.h, which belongs with it, was not written either";
        // A bitmap has only this one pair, so nothing new may remain after the failure.
        QTest::newRow("bitmap pair, first run")
            << "logo.pix" << QStringList() << QStringList{"PANEFORGE_FAULT_RENAME=logo.cpp"} << QStringList()
            << "logo.pix: Cannot write the file logo.cpp" + io +
                   ". logo.h, which belongs with it, was not written either";
        QTest::newRow("bitmap pair over old files")
            << "logo.pix" << QStringList{"logo.h", "logo.cpp"}
            << QStringList{"PANEFORGE_FAULT_RENAME=logo.cpp"} << QStringList()
            << "logo.pix: Cannot write the file logo.cpp" + io +
                   ". logo.h, which belongs with it, keeps its old "
                   "contents";
    }

    void pairIsOldOrNew()
    {
        QFETCH(QString, document);
        QFETCH(QStringList, old);
        QFETCH(QStringList, faults);
        QFETCH(QStringList, written);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Collects the complete listing after the failed run: the document, the image of a bitmap,
        // the old files and the new ones. Because the whole folder is compared with it, a leftover
        // temporary file fails the test just as a missing file does.
        QStringList expected{document};
        QStringList generated{"logo.cpp", "logo.h"};
        if (document == "d.dlg") {
            QVERIFY(TestSupport::writeFile(dir.filePath(document), dialogText("d")));
            generated = QStringList{"d.cpp", "d.h", "ddata.cpp", "ddata.h"};
        } else {
            QVERIFY(writeBitmap(dir.path()));
            expected << "logo.bmp";
        }
        for (const QString& name : old)
            QVERIFY(TestSupport::writeFile(dir.filePath(name), oldText(name)));
        // In the row "Data pair over old files" this gives d.dlg, ddata.h, ddata.cpp, d.cpp and
        // d.h.
        expected << old << written;
        expected.sort();

        const TestSupport::BatchRun run =
            TestSupport::runBatch(dir.path(), {"-g", document}, options(variables(faults)));
        // The whole list is compared, so a second message about the same pair would fail too.
        QCOMPARE(run.errorLines(), QStringList{message});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(filesIn(dir.path()), expected);
        for (const QString& name : old)
            QCOMPARE(TestSupport::readFile(dir.filePath(name)), oldText(name));
        for (const QString& name : written)
            QVERIFY2(isNew(dir.filePath(name), name), qPrintable(name));

        // The same folder again, now without faults: nothing the failed run left behind may stand
        // in the way, and old files and missing ones alike must become new.
        const TestSupport::BatchRun again = TestSupport::runBatch(dir.path(), {"-g", document}, options());
        QCOMPARE(again.errorLines(), QStringList());
        QCOMPARE(again.exitCode, 0);
        for (const QString& name : generated)
            QVERIFY2(isNew(dir.filePath(name), name), qPrintable(name));
    }

    // Where no thread can be started to commit the files side by side, the
    // run commits them all by itself.
    void noThreadsToCommitWith()
    {
        QTemporaryDir dir;
        QStringList arguments{"-g"};
        for (const char* name : {"a", "b", "c"}) {
            QVERIFY(TestSupport::writeFile(dir.filePath(QString("%1.dlg").arg(name)), dialogText(name)));
            arguments << QString("%1.dlg").arg(name);
        }
        // The fault applies to the process that is started, not to this one. The three documents
        // go into a single run, so there are several files to commit.
        const TestSupport::BatchRun run =
            TestSupport::runBatch(dir.path(), arguments, options(variables({"PANEFORGE_FAULT_THREADS=1"})));
        // Checked before the exit code, so that a crash is reported together with what the run
        // printed.
        QVERIFY2(!run.crashed, qPrintable(run.errors));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
        // Three dialogs with five files each, the document and its four generated files, make
        // fifteen names.
        QStringList expected;
        for (const char* name : {"a", "b", "c"})
            for (const char* suffix : {".cpp", ".dlg", ".h", "data.cpp", "data.h"})
                expected << QString(name) + suffix;
        expected.sort();
        QCOMPARE(filesIn(dir.path()), expected);
    }

    // What cannot be put back is not lost: the old file stays under the
    // name the message gives.
    void oldFileThatCannotBePutBackIsKept()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.filePath("d.dlg"), dialogText("d")));
        for (const char* name : {"ddata.h", "ddata.cpp"})
            QVERIFY(TestSupport::writeFile(dir.filePath(name), oldText(name)));
        // Two faults: the rename of ddata.cpp fails, and so does the second rename of ddata.h. The
        // first one, which puts the new header in place, succeeds, and the second is the attempt
        // to put the old header back.
        const TestSupport::BatchRun run = TestSupport::runBatch(
            dir.path(), {"-g", "d.dlg"}, options(variables({"PANEFORGE_FAULT_RENAME=ddata.cpp,ddata.h#2"})));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines().size(), 1);
        // The group captures the absolute path of the kept file, the header's name followed by a
        // dot and six digits. The digits differ from run to run, hence a pattern instead of a
        // fixed text.
        const QRegularExpression form("^d\\.dlg: Cannot write the file ddata\\.cpp: Input/output error\\. "
                                      "ddata\\.h, which belongs with it, "
                                      "could not be put back \\(Input/output error\\): its old contents are "
                                      "in (/.*/ddata\\.h\\.[0-9]{6})$");
        const QRegularExpressionMatch match = form.match(run.errorLines().first());
        QVERIFY2(match.hasMatch(), qPrintable(run.errors));
        QCOMPARE(TestSupport::readFile(match.captured(1)), oldText("ddata.h"));
        // Both sides are made canonical, so they agree even when the temporary folder is reached
        // through a symbolic link. The kept file must lie in the same folder as the header.
        QCOMPARE(QFileInfo(match.captured(1)).canonicalPath(), QFileInfo(dir.path()).canonicalFilePath());
        // This is the one case where a pair ends up mixed, a new header beside an old source, so
        // the message has to tell where the old header is.
        QVERIFY(isNew(dir.filePath("ddata.h"), "ddata.h"));
        QCOMPARE(TestSupport::readFile(dir.filePath("ddata.cpp")), oldText("ddata.cpp"));
    }

    // A signal while the files are renamed into place waits until every
    // pair is in place, then ends the run as it would have.
    void signalWhileRenamingWaits_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void signalWhileRenamingWaits()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        QStringList arguments{"-g"};
        QStringList dialogs;
        // Eight dialogs give the run pairs beyond the one at which the signal comes. If the signal
        // ended the run at once, some of them would be missing.
        for (int i = 1; i <= 8; ++i) {
            const QByteArray name = "d" + QByteArray::number(i);
            QVERIFY(TestSupport::writeFile(dir.filePath(name + ".dlg"), dialogText(name)));
            arguments << name + ".dlg";
            dialogs << name;
        }
        // For SIGTERM, which is 15 on Linux, the variable reads 15@rename:d4data.cpp: the signal
        // arrives with the rename of that file, in the middle of the dialogs.
        const TestSupport::BatchRun run = TestSupport::runBatch(
            dir.path(), arguments,
            options(variables({QString("PANEFORGE_FAULT_SIGNAL=%1@rename:d4data.cpp").arg(signal)})));
        // The signal is delayed, not swallowed: the process must still end by it and not with an
        // exit code.
        QVERIFY(run.crashed);
        // Eight dialogs with five files each make forty names. An exact match also shows that no
        // temporary file remained.
        QStringList expected;
        for (const QString& name : std::as_const(dialogs)) {
            for (const QString& file : {name + ".h", name + ".cpp", name + "data.h", name + "data.cpp"}) {
                QVERIFY2(isNew(dir.filePath(file), file), qPrintable(file));
                expected << file;
            }
            expected << name + ".dlg";
        }
        expected.sort();
        QCOMPARE(filesIn(dir.path()), expected);
    }

    // A signal before the files are renamed into place (here while they
    // are synced) ends the run with every old file as it was and no
    // temporary file left, as Ctrl-C or SIGTERM does during a long run.
    void signalWhileWritingRemovesTemporaries_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalWhileWritingRemovesTemporaries()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        QVERIFY(writeBitmap(dir.path()));
        QStringList arguments{"-g"};
        QStringList expected{"logo.bmp", "logo.pix"};
        for (int i = 1; i <= 8; ++i) {
            const QByteArray name = "d" + QByteArray::number(i);
            QVERIFY(TestSupport::writeFile(dir.filePath(name + ".dlg"), dialogText(name)));
            arguments << name + ".dlg";
            expected << name + ".dlg";
        }
        arguments << "logo.pix";
        // Only the first dialog and the bitmap's header have old files. The generated files of the
        // other dialogs and logo.cpp must not exist afterwards, so the test covers both an old
        // file that is kept and a new one that must not appear.
        for (const char* name : {"d1.h", "d1.cpp", "d1data.h", "d1data.cpp", "logo.h"}) {
            QVERIFY(TestSupport::writeFile(dir.filePath(name), oldText(name)));
            expected << name;
        }
        expected.sort();
        // The signal is tied to the sync call, without a file name, and so comes before anything
        // has been renamed.
        const TestSupport::BatchRun run = TestSupport::runBatch(
            dir.path(), arguments,
            options(variables({QString("PANEFORGE_FAULT_SIGNAL=%1@fdatasync").arg(signal)})));
        QVERIFY(run.crashed);
        // The listing equals the one before the run: two bitmap files, eight dialogs and five old
        // files, fifteen in all.
        QCOMPARE(filesIn(dir.path()), expected);
        for (const char* name : {"d1.h", "d1.cpp", "d1data.h", "d1data.cpp", "logo.h"})
            QCOMPARE(TestSupport::readFile(dir.filePath(name)), oldText(name));
    }

    // Under a file size limit ("ulimit -f") a write past it fails as on a
    // full disk: the run reports it and ends by itself, its transfer file
    // removed, instead of being ended by SIGXFSZ.
    void fileSizeLimitFailsTheWrite()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.filePath("d.dlg"), dialogText("d")));
        for (const char* name : {"d.h", "d.cpp", "ddata.h", "ddata.cpp"})
            QVERIFY(TestSupport::writeFile(dir.filePath(name), oldText(name)));
        // Starts from the normal options without faults, so the limit is the only thing that makes
        // the write fail.
        TestSupport::BatchOptions limited = options();
        limited.fileSizeLimit = 300;
        limited.fileSizeSignal = true;
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", "d.dlg"}, limited);
        // Distinguishes a run that reports the error and exits with 1 from one that a signal
        // ended.
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines(), QStringList{"d.dlg: Cannot write the file ddata.h: File too large"});
        QCOMPARE(filesIn(dir.path()), (QStringList{"d.cpp", "d.dlg", "d.h", "ddata.cpp", "ddata.h"}));
        // The class pair keeps its old text as well. That differs from a failed rename, after
        // which the other pair of the dialog is still written.
        for (const char* name : {"d.h", "d.cpp", "ddata.h", "ddata.cpp"})
            QCOMPARE(TestSupport::readFile(dir.filePath(name)), oldText(name));
    }

    // The editor commits each pair at once, the same way.
    void editorPairIsOldOrNew_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("source");
        // The bitmap's message opens with other words than the dialog's, but what it says about
        // the other file of the pair is the same.
        QTest::addColumn<QString>("message");
        QTest::newRow("dialog")
            << "dialog"
            << "ddata.h"
            << "ddata.cpp"
            << "Cannot write the file ddata.cpp: Input/output error. ddata.h, which belongs "
               "with it, keeps its old contents";
        QTest::newRow("bitmap")
            << "bitmap"
            << "logo.h"
            << "logo.cpp"
            << "Couldn't write logo.cpp: Input/output error. logo.h, which belongs with it, "
               "keeps its old contents";
    }

    void editorPairIsOldOrNew()
    {
        QFETCH(QString, kind);
        QFETCH(QString, header);
        QFETCH(QString, source);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // generate() works in the current folder and uses names without a path, so the whole
        // process has to move there first.
        QDir::setCurrent(dir.path());
        for (const QString& name : {header, source})
            QVERIFY(TestSupport::writeFile(name, oldText(name)));
        // Has to exist before generate() is called, which fetches it as the current handler. It
        // also collects the message compared below.
        ScriptedPrompt prompt;
        {
            // Limited to the block around the call. For the dialog row the variable is
            // PANEFORGE_FAULT_RENAME=ddata.cpp, so the header is already in place when the source
            // fails.
            const Faults faults(variables({"PANEFORGE_FAULT_RENAME=" + source}));
            QVERIFY(!generate(kind));
        }
        QDir::setCurrent(previous);
        QCOMPARE(prompt.messageTexts(), QStringList{message});
        QCOMPARE(TestSupport::readFile(dir.filePath(header)), oldText(header));
        QCOMPARE(TestSupport::readFile(dir.filePath(source)), oldText(source));
        // No d.dlg is expected, because generate() passes the dialog's settings directly and
        // writes no document. The class pair is there, as the fault hits only the Data pair. For
        // the bitmap, generate() itself writes logo.pix and logo.bmp.
        QStringList expected = kind == "dialog" ? QStringList{"d.cpp", "d.h", "ddata.cpp", "ddata.h"}
                                                : QStringList{"logo.bmp", "logo.cpp", "logo.h", "logo.pix"};
        QCOMPARE(filesIn(dir.path()), expected);
    }

    // A generated name that is a symbolic link: written through only when
    // the link names a generated file; any other link is itself replaced,
    // so that nothing is created outside the folder. The same in batch runs
    // (whose commits are deferred) and in the editor, for dialogs and bitmaps.
    void linksAmongGeneratedNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<bool>("dangling");
        // Two kinds, two ways to run and two sorts of link make eight rows, with names such as
        // "dialog batch, dangling link".
        for (const char* kind : {"dialog", "bitmap"})
            for (bool batch : {true, false})
                for (bool dangling : {true, false})
                    QTest::addRow("%s %s, %s", kind, batch ? "batch" : "editor",
                                  dangling ? "dangling link" : "link to a generated file")
                        << QString(kind) << batch << dangling;
    }

    void linksAmongGeneratedNames()
    {
        QFETCH(QString, kind);
        QFETCH(bool, batch);
        QFETCH(bool, dangling);
        QTemporaryDir dir;
        // The link lies in work and points into the folder beside it, so a file created through
        // the link would show up in outside.
        QVERIFY(QDir(dir.path()).mkdir("work") && QDir(dir.path()).mkdir("outside"));
        const QString work = dir.filePath("work");
        const QString header = kind == "dialog" ? "ddata.h" : "logo.h";
        const QString outside = dir.filePath("outside/" + header);
        // Without this file the link has no target. With it, the target carries the marker of a
        // generated file and may be replaced.
        if (!dangling)
            QVERIFY(TestSupport::writeFile(outside, oldText(header)));
        // A relative target counts from the folder of the link, not from the current one: from
        // work, ../outside/ddata.h is the file in outside.
        QVERIFY(QFile::link("../outside/" + header, work + "/" + header));
        if (batch) {
            const QString document = kind == "dialog" ? "d.dlg" : "logo.pix";
            if (kind == "dialog")
                QVERIFY(TestSupport::writeFile(work + "/d.dlg", dialogText("d")));
            else
                QVERIFY(writeBitmap(work));
            const TestSupport::BatchRun run = TestSupport::runBatch(work, {"-g", document}, options());
            QCOMPARE(run.errorLines(), QStringList());
            QCOMPARE(run.exitCode, 0);
        } else {
            const QString previous = QDir::currentPath();
            QDir::setCurrent(work);
            ScriptedPrompt prompt;
            const bool generated = generate(kind);
            // The folder is changed back before the results are compared, so that a failing
            // comparison does not leave the process in a folder that is about to be removed.
            QDir::setCurrent(previous);
            QCOMPARE(prompt.messageTexts(), QStringList());
            QVERIFY(generated);
        }
        const QFileInfo name(work + "/" + header);
        if (dangling) {
            // The link itself has given way to an ordinary file in work, and its former target was
            // not created.
            QVERIFY(!name.isSymLink());
            QVERIFY(isNew(name.filePath(), header));
            QCOMPARE(filesIn(dir.filePath("outside")), QStringList());
        } else {
            // The link survives and the new text is in the file it points to. The listing of
            // outside also shows that no temporary file was left beside the target.
            QVERIFY(name.isSymLink());
            QVERIFY(isNew(outside, header));
            QCOMPARE(filesIn(dir.filePath("outside")), QStringList{header});
        }
    }

private:
    // Generates in the current folder as the editor does: the dialog d
    // through its generate dialog, or the bitmap logo.pix.
    static bool generate(const QString& kind)
    {
        // The bitmap goes through its document: the file is written, loaded back under its name
        // and generated from what was read. A failure in any of these steps returns false, as a
        // failed generation does.
        if (kind == "bitmap") {
            if (!writeBitmap(QDir::currentPath()))
                return false;
            Pixmap pixmap(nullptr, QString());
            pixmap.SetName("logo.pix", false);
            return pixmap.Load() && pixmap.Generate(true);
        }
        // The names match those dialogText() gives for "d", so batch and editor tests can look for
        // the same files.
        DialogCodeSettings settings;
        settings.fileName = "d.dlg";
        settings.className = "D";
        settings.classHeader = "d.h";
        settings.classSource = "d.cpp";
        settings.dataName = "DData";
        settings.dataHeader = "ddata.h";
        settings.dataSource = "ddata.cpp";
        settings.baseClassName = "QDialog";
        settings.baseClassHeader = "<qdialog.h>";
        // Each of the two functions writes a single line, as these tests do not look at the
        // generated code. The File line that isNew() searches for does not come from them.
        DialogGenerator generator(
            settings, nullptr,
            [](QTextStream& s, const QString&, const QString&, const QString&) { s << "h\n"; },
            [](QTextStream& s, const QString&, const QString&, const QString&, bool, bool, int) {
                s << "c\n";
            });
        // The cast holds only while a ScriptedPrompt is the current handler, so a caller must have
        // one in scope before it generates a dialog.
        auto* prompt = static_cast<ScriptedPrompt*>(Prompt::handler());
        // Queued before Generate() is called: the answer accepts the generate dialog at once,
        // which would otherwise wait for a user.
        prompt->dialogAnswers << [](QDialog*) { return int(QDialog::Accepted); };
        return generator.Generate(false);
    }
};

QTEST_MAIN(TestGeneratedFiles)
#include "tst_generatedfiles.moc"
