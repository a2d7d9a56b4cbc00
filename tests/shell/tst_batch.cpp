/*
 * Runs the program as a child process and checks its exit status, its output, the files it writes
 * and the life of its transfer file. initTestCase() fills one work folder with documents, good and
 * bad, that the later tests share, so generated files stay behind from run to run and a test that
 * looks for them deletes them first. Batch runs go through TestSupport::runBatch with what
 * options() sets up; tests that act on the program while it runs start a QProcess with
 * interactiveEnvironment(). The transfer files go to a folder of their own, where a leftover of
 * one test would disturb the next.
 */
#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

// The program as a subprocess: batch generation without a display, exit
// status, the transfer file, and the interactive event loop.
class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batch_data();
    void batch();
    void loadsNoFontDatabase_data();
    void loadsNoFontDatabase();
    void toolkitOptionsBeforeBatchFlag();
    void generatingThroughALinkKeepsTheNode();
    void toolkitOptionsAndDisplays_data();
    void toolkitOptionsAndDisplays();
    void standardErrorHoldsTheProgramsLines_data();
    void standardErrorHoldsTheProgramsLines();
    void interactiveWithoutDisplaySaysSo();
    void configurationThatCannotBeWrittenAtExit();
    void signalsRemoveTheTransferFile_data();
    void signalsRemoveTheTransferFile();
    void interactiveRunsTheEventLoop();
    void interactiveWithoutDisplayDoesNotHideAway();

private:
    // The program's own run: HOME and the transfer file's folder of the test,
    // no display, and the offscreen platform or none.
    TestSupport::BatchOptions options(bool offscreen) const;
    QProcessEnvironment interactiveEnvironment() const;
    QStringList transferFiles() const;

    // QTemporaryDir deletes its folder with the contents when the test object goes, so the tests
    // need no cleanup of documents and generated files.
    QTemporaryDir home;
    QTemporaryDir work;
    QTemporaryDir wendlet;
};

// Qt Test calls this once before the test functions and runs none of them if a check here fails,
// so they can rely on these documents being present.
void TestBatch::initTestCase()
{
    QVERIFY(home.isValid() && work.isValid() && wendlet.isValid());
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("p.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {p}\n}\n"));
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("bad.dlg")), "Dialog {\n}\n"));
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("empty.dlg")), ""));
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("other.dlg")), "Wendlet:v1.2:Other:\n"));
    // The header lacks its last colon, so the document type runs on into the line end; the
    // expected message shows it as "Dialog\n".
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("nocolon.dlg")), "Wendlet:v1.2:Dialog\n"));
    QVERIFY(
        TestSupport::writeFile(work.filePath(QStringLiteral("d.dlg")),
                               "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {d.h}\n\tClassSource {d.cpp}\n"
                               "\tClassName {D}\n\tDataHeader {ddata.h}\n\tDataSource {ddata.cpp}\n"
                               "\tDataName {DData}\n\tWindowBaseClass {QDialog}\n}\n"
                               "WidgetLayout {\nSize {400 300}\n}\n"));
    // Opening a fifo for reading normally blocks until a writer comes, so a program that did not
    // look at the file type first would hang here.
    QVERIFY(::mkfifo(QFile::encodeName(work.filePath(QStringLiteral("fifo.dlg"))).constData(), 0600) == 0);
    QVERIFY(TestSupport::writeFile(
        work.filePath(QStringLiteral("widgets.dlg")),
        "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {w.h}\n\tClassSource {w.cpp}\n\tClassName {W}\n"
        "\tDataHeader {wdata.h}\n\tDataSource {wdata.cpp}\n\tDataName {WData}\n}\n"
        "WidgetLayout {\nSize {400 300}\n"
        "PushButton {\n\t\tText {Go}\n\t\tRect {10 10 80 25}\n\t\tName {go}\n}\n"
        "Label {\n\t\tText {Name}\n\t\tRect {10 40 80 25}\n\t\tName {name}\n}\n}\n"));
    // The project names d.dlg, so a run on it has to write the same four files as a run on the
    // dialog itself.
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("withdialog.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {w}\nDialog {d.dlg}\n}\n"));

    // Bytes that no rule of the format takes, in every kind of document.
    QVERIFY(
        TestSupport::writeFile(work.filePath(QStringLiteral("stray.dlg")),
                               "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {s.h}\n\tClassSource {s.cpp}\n"
                               "\tClassName {S}\n\tDataHeader {sdata.h}\n\tDataSource {sdata.cpp}\n"
                               "\tDataName {SData}\n}\n#\nWidgetLayout {\nSize {400 300}\n}\n1 2 3\n"));
    QVERIFY(
        TestSupport::writeFile(work.filePath(QStringLiteral("stray.prj")),
                               "Wendlet:v1.2:Project:\nProject {\nName {s}\n}\n" + QByteArray(4096, '\0')));
    // stray.pix names this picture in its Filename, so it has to lie beside the document.
    QVERIFY(QFile::copy(TestSupport::fixture(QStringLiteral("pixmap/logo.bmp")),
                        work.filePath(QStringLiteral("logo.bmp"))));
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("stray.pix")),
                                   "Wendlet:v1.2:Pixmap:\n\x7f\nPixmap {\n\tFilename {logo.bmp}\n"
                                   "\tVarName {logo_data}\n\tVarLengthName {logo_len}\n\tSource {logo.cpp}\n"
                                   "\tHeader {logo.h}\n}\n"));
    // Reading problems in two dialogs, told apart by their file names.
    const QByteArray names = "Dialog {\n\tClassHeader {k.h}\n\tClassSource {k.cpp}\n\tClassName {K}\n"
                             "\tDataHeader {kdata.h}\n\tDataSource {kdata.cpp}\n\tDataName {KData}\n}\n";
    // Colour stands in the layout and Shade inside a widget, so unknown keys are met at both
    // levels.
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("keys.dlg")),
                                   "Wendlet:v1.2:Dialog:\n" + names +
                                       "WidgetLayout {\nSize {400 300}\nColour {red}\n"
                                       "Label {\n\t\tName {L}\n\t\tShade {3}\n}\n}\n"));
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("items.dlg")),
                                   "Wendlet:v1.2:Dialog:\n" +
                                       QByteArray(names).replace('k', 'i').replace('K', 'I') +
                                       "WidgetLayout {\nSize {400 300}\nFoo_Layout-1{\n}\n"
                                       "Box_Layout-1{\n\tBogus {1}\n}\n}\n"));
    // Sparse files far above the limit of a document.
    for (const char* name : {"big.dlg", "big.prj", "big.pix"}) {
        QFile big(work.filePath(QString::fromLatin1(name)));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // mid(4) takes the extension, so big.dlg begins with "Wendlet:v1.2:dlg:"; the message
        // expected for it is about the size, not the type.
        big.write("Wendlet:v1.2:" + QByteArray(name).mid(4) + ":\n");
        // 2147483648 bytes, twice the limit of 1073741824. The product 2 * 1024 * 1024 = 2097152
        // still fits an int, and the last factor makes the rest 64-bit arithmetic.
        QVERIFY(big.resize(2 * 1024 * 1024 * 1024LL));
    }
}

// With offscreen false no platform is set, so a batch run has to find its way without a display by
// itself, and an interactive one has to give up.
TestSupport::BatchOptions TestBatch::options(bool offscreen) const
{
    TestSupport::BatchOptions options;
    options.home = home.path();
    options.transferFolder = wendlet.path();
    if (offscreen)
        options.extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return options;
}

// For an interactive run the test talks to while it goes on: the same
// HOME and transfer folder, on the offscreen platform.
QProcessEnvironment TestBatch::interactiveEnvironment() const
{
    return TestSupport::batchEnvironment(work.path(), options(true));
}

// An empty list means the program cleaned up after itself. The prefix dlg is how the tests
// recognize a transfer file.
QStringList TestBatch::transferFiles() const
{
    return QDir(wendlet.path()).entryList({QStringLiteral("dlg*")}, QDir::Files);
}

void TestBatch::batch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("errorLines"); // lines that must be on standard error
    QTest::addColumn<QStringList>("generated");  // files the run must write

    const QStringList none;
    const QStringList dialogFiles{"d.h", "d.cpp", "ddata.h", "ddata.cpp"};
    QTest::newRow("no files") << QStringList{"-g"} << 0 << none << none;
    QTest::newRow("project") << QStringList{"-g", "p.prj"} << 0 << none << none;
    QTest::newRow("dialog") << QStringList{"-g", "d.dlg"} << 0 << none << dialogFiles;
    QTest::newRow("project with the dialog")
        << QStringList{"-g", "withdialog.prj"} << 0 << none << dialogFiles;
    // The dialog is reached twice in one run, by its own name and through the project, and that
    // must not count as an error.
    QTest::newRow("dialog and its project")
        << QStringList{"-g", "d.dlg", "withdialog.prj"} << 0 << none << dialogFiles;
    // A file that fails does not stop the run: d.dlg comes after it and is still generated, while
    // the exit status stays 1.
    QTest::newRow("missing file") << QStringList{"-g", "missing.dlg", "d.dlg"} << 1
                                  << QStringList{"missing.dlg: Couldn't open missing.dlg for reading"}
                                  << dialogFiles;
    QTest::newRow("bad header") << QStringList{"-g", "bad.dlg"} << 1 << QStringList{"bad.dlg: Unknown header"}
                                << none;
    QTest::newRow("empty file") << QStringList{"-g", "empty.dlg"} << 1
                                << QStringList{"empty.dlg: Please update this input file using WendletUpd"}
                                << none;
    QTest::newRow("fifo")
        << QStringList{"-g", "fifo.dlg", "d.dlg"} << 1
        << QStringList{"fifo.dlg: Couldn't open fifo.dlg for reading: it is not a regular file"}
        << dialogFiles;
    // Just the status is checked here; standardErrorHoldsTheProgramsLines() has the exact message
    // for this file.
    QTest::newRow("unknown kind") << QStringList{"-g", "other.dlg"} << 1 << none << none;
}

void TestBatch::batch()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, errorLines);
    QFETCH(QStringList, generated);
    // Earlier rows write the same files, and one left over would pass for the output of this run.
    for (const QString& file : generated)
        QFile::remove(work.filePath(file));
    const TestSupport::BatchRun run = TestSupport::runBatch(work.path(), arguments, options(false));
    // QVERIFY2 is used instead of QCOMPARE so that a failure prints what the program wrote to
    // standard error.
    QVERIFY2(run.exitCode == status, qPrintable(run.errors));
    for (const QString& line : errorLines)
        QVERIFY2(run.errorLines().contains(line), qPrintable(run.errors));
    for (const QString& file : generated)
        QVERIFY2(QFile::exists(work.filePath(file)), qPrintable(file));
    // The transfer file was made and removed again.
    QCOMPARE(transferFiles(), QStringList());
}

void TestBatch::loadsNoFontDatabase_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("dialog") << QStringList{"-g", "d.dlg"};
    QTest::newRow("dialog with widgets") << QStringList{"-g", "widgets.dlg"};
    QTest::newRow("project with the dialog") << QStringList{"-g", "withdialog.prj"};
}

// Nothing a batch run generates needs fonts, not even at exit: a font
// configuration that cannot be found is never looked for.
void TestBatch::loadsNoFontDatabase()
{
    QFETCH(QStringList, arguments);
    // The offscreen platform is set here, so that the run does not depend on the choice the
    // program makes without a display.
    TestSupport::BatchOptions fontless = options(true);
    fontless.extra.insert(QStringLiteral("FONTCONFIG_FILE"),
                          home.filePath(QStringLiteral("missing-fonts.conf")));
    const TestSupport::BatchRun run = TestSupport::runBatch(work.path(), arguments, fontless);
    QCOMPARE(run.exitCode, 0);
    // Fontconfig complains on standard error when its configuration is missing, so empty errors
    // show that it was not started.
    QCOMPARE(run.errors, QString());
}

// The value "fusion" must be passed over together with its option. Taken for a file name it would
// stand before -g, and a file before -g makes the run interactive.
void TestBatch::toolkitOptionsBeforeBatchFlag()
{
    const TestSupport::BatchRun run =
        TestSupport::runBatch(work.path(), {"-style", "fusion", "-g", "p.prj"}, options(true));
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
}

// Run as root, a write through a link would replace even a device node.
void TestBatch::generatingThroughALinkKeepsTheNode()
{
    const QString node = work.filePath(QStringLiteral("node"));
    // A fifo stands in for a device node, as making one needs no root rights.
    QVERIFY(::mkfifo(QFile::encodeName(node).constData(), 0600) == 0);
    QVERIFY(QFile::link(node, work.filePath(QStringLiteral("linked.h"))));
    // The data header is the link, so generating this dialog leads the write to the node.
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("linked.dlg")),
                                   "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {l.h}\n"
                                   "\tClassSource {l.cpp}\n\tClassName {L}\n\tDataHeader {linked.h}\n"
                                   "\tDataSource {ldata.cpp}\n\tDataName {LData}\n}\n"));
    const TestSupport::BatchRun run =
        TestSupport::runBatch(work.path(), {"-g", "linked.dlg"}, options(false));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("linked.dlg: Cannot write the file linked.h: it is not a regular file\n"),
             qPrintable(run.errors));
    // isSymLink() looks at the link itself and the stat() below at the node, so replacing either
    // of the two by a regular file is noticed.
    QVERIFY(QFileInfo(work.filePath(QStringLiteral("linked.h"))).isSymLink());
    struct stat info;
    QVERIFY(::stat(QFile::encodeName(node).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
}

// Options of Qt 6 and of the old toolkit, with their values, come before
// "-g"; a display that cannot be reached leaves the run on the offscreen platform.
void TestBatch::toolkitOptionsAndDisplays_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("display"); // empty: unset
    // These options take a value. If "garbage" were not consumed with its option, it would count
    // as a file before -g, and the run would turn interactive and fail without a display.
    const char* const withValue[] = {"-display", "-geometry",   "-title", "-name",       "-font", "-fn",
                                     "-bg",      "-background", "-fg",    "-foreground", "-btn",  "-button",
                                     "-visual",  "-ncols",      "-im",    "-inputstyle", "-style"};
    for (const char* option : withValue)
        QTest::newRow(option) << QStringList{option, "garbage"} << QString();
    for (const char* option : {"-sync", "-nograb", "-dograb", "-cmap", "-widgetcount", "-reverse"})
        QTest::newRow(option) << QStringList{option} << QString();
    QTest::newRow("several") << QStringList{"-font", "helvetica", "-sync", "-geometry", "10x10", "-cmap"}
                             << QString();
    QTest::newRow("display garbage") << QStringList() << "garbage";
    // Display 99 over TCP means port 6099 on this machine. Unlike "garbage" the name is well
    // formed, so the failure comes at the connection and not at the parsing.
    QTest::newRow("remote display") << QStringList() << "127.0.0.1:99";
    // Here the platform is asked for by name, and the run still has to fall back when it cannot
    // start.
    QTest::newRow("platform that cannot start") << QStringList{"-platform", "xcb"} << "garbage";
}

void TestBatch::toolkitOptionsAndDisplays()
{
    QFETCH(QStringList, options);
    QFETCH(QString, display);
    const QString generated = work.filePath(QStringLiteral("ddata.h"));
    QFile::remove(generated);
    // The fetched variable options hides the method of the same name, hence this->.
    TestSupport::BatchOptions withDisplay = this->options(false);
    if (!display.isEmpty())
        withDisplay.extra.insert(QStringLiteral("DISPLAY"), display);
    const TestSupport::BatchRun run =
        TestSupport::runBatch(work.path(), options + QStringList{"-g", "d.dlg"}, withDisplay);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY(QFile::exists(generated));
}

void TestBatch::standardErrorHoldsTheProgramsLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errors");
    QTest::newRow("good run") << QStringList{"-g", "d.dlg"} << 0 << QString();
    QTest::newRow("missing file") << QStringList{"-g", "missing.dlg"} << 1
                                  << "missing.dlg: Couldn't open missing.dlg for reading\n";
    QTest::newRow("not a document")
        << QStringList{"-g", "nocolon.dlg"} << 1
        << "nocolon.dlg: Couldn't open nocolon.dlg: unknown document type \"Dialog\\n\" in its header line\n";
    QTest::newRow("unknown kind")
        << QStringList{"-g", "other.dlg"} << 1
        << "other.dlg: Couldn't open other.dlg: unknown document type \"Other\" in its "
           "header line\n";
    QTest::newRow("stray characters in a dialog")
        << QStringList{"-g", "stray.dlg"} << 0
        << "stray.dlg: 4 characters that are no part of the file format were skipped, the first in line 10\n";
    QTest::newRow("stray characters in a project")
        << QStringList{"-g", "stray.prj"} << 0
        << "stray.prj: 4096 characters that are no part of the file format were skipped, the first in line "
           "5\n";
    // A single character has its own wording, without "the first".
    QTest::newRow("stray character in a pixmap")
        << QStringList{"-g", "stray.pix"} << 0
        << "stray.pix: 1 character that is no part of the file format was skipped, in line 2\n";
    // The Parts' lines, each after the name of the file it is about; the
    // layout item line has no line end of its own.
    QTest::newRow("reading problems in several files")
        << QStringList{"-g", "keys.dlg", "items.dlg"} << 0
        << "keys.dlg: Unknown key value Pair: < Colour : red >\n"
           "keys.dlg: Unknown key value Pair: < Shade : 3 >\n"
           "items.dlg: Unknown layout item type: Foo_Layout"
           "items.dlg: Unknown key value Pair: < Bogus : 1 >\n";
    const QString tooLarge = ": it is larger than 1073741824 bytes (1 GiB), more than any document holds\n";
    QTest::newRow("dialog larger than the limit")
        << QStringList{"-g", "big.dlg"} << 1 << "big.dlg: Couldn't read the file" + tooLarge;
    QTest::newRow("project larger than the limit")
        << QStringList{"-g", "big.prj"} << 1 << "big.prj: Couldn't read the file" + tooLarge;
    QTest::newRow("pixmap larger than the limit")
        << QStringList{"-g", "big.pix"} << 1 << "big.pix: Couldn't read the file" + tooLarge;
}

void TestBatch::standardErrorHoldsTheProgramsLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, errors);
    TestSupport::BatchOptions badDisplay = options(false);
    // Qt can warn about a missing XDG_RUNTIME_DIR and about a display it cannot open. Both are
    // provoked here, so the exact comparison below fails if a toolkit line gets through.
    badDisplay.unset << QStringLiteral("XDG_RUNTIME_DIR");
    badDisplay.extra.insert(QStringLiteral("DISPLAY"), QStringLiteral("garbage"));
    const TestSupport::BatchRun run = TestSupport::runBatch(work.path(), arguments, badDisplay);
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.exitCode, status);
    // Batch runs write nothing to standard output, whatever the files hold.
    QCOMPARE(run.output, QByteArray());
}

void TestBatch::interactiveWithoutDisplaySaysSo()
{
    // A name that is malformed, one that is well formed but leads nowhere, and no DISPLAY set; in
    // each case the program must end with the same line.
    for (const QString& display : {QString("garbage"), QString("127.0.0.1:99"), QString()}) {
        TestSupport::BatchOptions withDisplay = options(false);
        if (!display.isEmpty())
            withDisplay.extra.insert(QStringLiteral("DISPLAY"), display);
        const TestSupport::BatchRun run = TestSupport::runBatch(work.path(), {"p.prj"}, withDisplay);
        QCOMPARE(run.exitCode, 1);
        // The line is searched for, not compared as a whole, since the toolkit may add lines of
        // its own in an interactive run.
        QVERIFY2(run.errors.contains("paneforge: cannot connect to a display\n"), qPrintable(run.errors));
    }
}

// A full disk at exit: the user's file stays as it was, and the run says so.
void TestBatch::configurationThatCannotBeWrittenAtExit()
{
    // A home of its own keeps this configuration file out of the other tests, which share home.
    QTemporaryDir ownHome;
    const QString file = ownHome.filePath(QStringLiteral(".Paneforge"));
    const QByteArray old = "# mine\nGridSize=12\n"; // rewritten as "GridSize = 12" at exit
    QVERIFY(TestSupport::writeFile(file, old));
    TestSupport::BatchOptions fullDisk = options(false);
    fullDisk.home = ownHome.path();
    // The limit on file size stands in for the full disk and makes the write at exit fail.
    fullDisk.fileSizeLimit = 4;
    const TestSupport::BatchRun run = TestSupport::runBatch(work.path(), {"-g", "p.prj"}, fullDisk);
    // The program has to survive the failed write and end by itself; the exit code is not
    // compared.
    QVERIFY(run.finished && !run.crashed);
    // The text after the colon is left open, as it gives the reason for the failure.
    QVERIFY2(run.errors.startsWith("Couldn't write " + file + ": "), qPrintable(run.errors));
    // The text the program would write differs from the old one, so equal bytes mean that the file
    // was neither rewritten nor cut short.
    QCOMPARE(TestSupport::readFile(file), old);
}

void TestBatch::signalsRemoveTheTransferFile_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestBatch::signalsRemoveTheTransferFile()
{
    QFETCH(int, signal);
    QProcess process;
    // Offscreen, so the program stays in its event loop until the signal comes. The wait below
    // takes the first transfer file as the sign to send it, which relies on earlier tests having
    // left none.
    process.setProcessEnvironment(interactiveEnvironment());
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(PANEFORGE_BINARY), {"p.prj"});
    QVERIFY(process.waitForStarted());
    // The handlers are in place before the file exists.
    QTRY_COMPARE_WITH_TIMEOUT(transferFiles().size(), 1, 10000);
    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(10000));
    // The signal still ends the program as a signal does.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // QProcess reports CrashExit for a process ended by a signal, so the file was removed before
    // the signal took its effect.
    QCOMPARE(transferFiles(), QStringList());
}

void TestBatch::interactiveRunsTheEventLoop()
{
    // A file and then -g: interactive mode, which opens the file, tries a
    // file named -g and keeps running.
    QProcess process;
    process.setProcessEnvironment(interactiveEnvironment());
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(PANEFORGE_BINARY), {"p.prj", "-g"});
    QVERIFY(process.waitForStarted());
    // While it runs, its transfer file exists and only its owner may read it.
    QTRY_COMPARE_WITH_TIMEOUT(transferFiles().size(), 1, 10000);
    const QStringList files = transferFiles();
    // waitForFinished() returns false when the time runs out, so passing here means the program
    // was still running after 1.5 seconds.
    QVERIFY(!process.waitForFinished(1500));
    // The mask keeps Qt's user, group and other bits and drops the owner bits at 0x7000. Read and
    // write for the user are 0x0400 and 0x0200, so the result must be 0x0600 with nothing for
    // group and others.
    QCOMPARE(QFileInfo(wendlet.filePath(files.first())).permissions() & 0x0777,
             QFile::ReadUser | QFile::WriteUser);
    // kill() sends SIGKILL, which a program cannot handle, so its transfer file stays behind. The
    // test removes it, or the next check for an empty folder would fail.
    process.kill();
    process.waitForFinished();
    QFile::remove(wendlet.filePath(files.first()));
}

void TestBatch::interactiveWithoutDisplayDoesNotHideAway()
{
    // Only batch mode falls back to the offscreen platform: an interactive
    // run without a display ends at once instead of running invisibly.
    const TestSupport::BatchRun run = TestSupport::runBatch(work.path(), {"p.prj", "-g"}, options(false));
    QVERIFY2(run.exitCode == 1, qPrintable(run.errors));
    QVERIFY2(run.errors.endsWith("paneforge: cannot connect to a display\n"), qPrintable(run.errors));
    // The early exit must not leave a transfer file behind either.
    QCOMPARE(transferFiles(), QStringList());
}

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
