#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
    void toolkitOptionsBeforeBatchFlag();
    void generatingThroughALinkKeepsTheNode();
    void interactiveRunsTheEventLoop();
    void interactiveWithoutDisplayDoesNotHideAway();

private:
    QProcessEnvironment environment(bool offscreen) const;
    QStringList transferFiles() const;

    QTemporaryDir home;
    QTemporaryDir work;
    QTemporaryDir wendlet;
};

void TestBatch::initTestCase()
{
    QVERIFY(home.isValid() && work.isValid() && wendlet.isValid());
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("p.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {p}\n}\n"));
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("bad.dlg")), "Dialog {\n}\n"));
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("empty.dlg")), ""));
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("other.dlg")), "Wendlet:v1.2:Other:\n"));
    QVERIFY(
        TestSupport::writeFile(work.filePath(QStringLiteral("d.dlg")),
                               "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {d.h}\n\tClassSource {d.cpp}\n"
                               "\tClassName {D}\n\tDataHeader {ddata.h}\n\tDataSource {ddata.cpp}\n"
                               "\tDataName {DData}\n\tWindowBaseClass {QDialog}\n}\n"
                               "WidgetLayout {\nSize {400 300}\n}\n"));
    QVERIFY(::mkfifo(QFile::encodeName(work.filePath(QStringLiteral("fifo.dlg"))).constData(), 0600) == 0);
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("withdialog.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {w}\nDialog {d.dlg}\n}\n"));
}

QProcessEnvironment TestBatch::environment(bool offscreen) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("WENDLET"), wendlet.path());
    // No display and no chosen platform: batch mode must manage alone.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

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
    QTest::newRow("dialog and its project")
        << QStringList{"-g", "d.dlg", "withdialog.prj"} << 0 << none << dialogFiles;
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
    QTest::newRow("unknown kind") << QStringList{"-g", "other.dlg"} << 1 << none << none;
}

void TestBatch::batch()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, errorLines);
    QFETCH(QStringList, generated);
    for (const QString& file : generated)
        QFile::remove(work.filePath(file));
    QProcess process;
    process.setProcessEnvironment(environment(false));
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(PANEFORGE_BINARY), arguments);
    QVERIFY(process.waitForFinished(20000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(errors));
    const QStringList lines = errors.split(QLatin1Char('\n'));
    for (const QString& line : errorLines)
        QVERIFY2(lines.contains(line), qPrintable(errors));
    for (const QString& file : generated)
        QVERIFY2(QFile::exists(work.filePath(file)), qPrintable(file));
    // The transfer file was made and removed again.
    QCOMPARE(transferFiles(), QStringList());
}

void TestBatch::toolkitOptionsBeforeBatchFlag()
{
    QProcess process;
    process.setProcessEnvironment(environment(true));
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(PANEFORGE_BINARY), {"-style", "fusion", "-g", "p.prj"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
}

// Run as root, a write through a link would replace even a device node.
void TestBatch::generatingThroughALinkKeepsTheNode()
{
    const QString node = work.filePath(QStringLiteral("node"));
    QVERIFY(::mkfifo(QFile::encodeName(node).constData(), 0600) == 0);
    QVERIFY(QFile::link(node, work.filePath(QStringLiteral("linked.h"))));
    QVERIFY(TestSupport::writeFile(work.filePath(QStringLiteral("linked.dlg")),
                                   "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {l.h}\n"
                                   "\tClassSource {l.cpp}\n\tClassName {L}\n\tDataHeader {linked.h}\n"
                                   "\tDataSource {ldata.cpp}\n\tDataName {LData}\n}\n"));
    QProcess process;
    process.setProcessEnvironment(environment(false));
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(PANEFORGE_BINARY), {"-g", "linked.dlg"});
    QVERIFY(process.waitForFinished(20000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(errors.contains("linked.dlg: Cannot write the file linked.h: it is not a regular file\n"),
             qPrintable(errors));
    QVERIFY(QFileInfo(work.filePath(QStringLiteral("linked.h"))).isSymLink());
    struct stat info;
    QVERIFY(::stat(QFile::encodeName(node).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
}

void TestBatch::interactiveRunsTheEventLoop()
{
    // A file and then -g: interactive mode, which opens the file, tries a
    // file named -g and keeps running.
    QProcess process;
    process.setProcessEnvironment(environment(true));
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(PANEFORGE_BINARY), {"p.prj", "-g"});
    QVERIFY(process.waitForStarted());
    QVERIFY(!process.waitForFinished(1500));
    // While it runs, its transfer file exists and only its owner may read it.
    const QStringList files = transferFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(QFileInfo(wendlet.filePath(files.first())).permissions() & 0x0777,
             QFile::ReadUser | QFile::WriteUser);
    process.kill();
    process.waitForFinished();
    QFile::remove(wendlet.filePath(files.first()));
}

void TestBatch::interactiveWithoutDisplayDoesNotHideAway()
{
    // Only batch mode falls back to the offscreen platform: an interactive
    // run without a display ends at once instead of running invisibly.
    QProcess process;
    process.setProcessEnvironment(environment(false));
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(PANEFORGE_BINARY), {"p.prj", "-g"});
    QVERIFY(process.waitForFinished(20000));
    QVERIFY(process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0);
}

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
