#include "filesizelimit.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray dialogFile = "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {d.h}\n\tClassSource {d.cpp}\n"
                              "\tClassName {D}\n\tDataHeader {ddata.h}\n\tDataSource {ddata.cpp}\n"
                              "\tDataName {DData}\n\tWindowBaseClass {QDialog}\n}\n"
                              "WidgetLayout {\nSize {400 300}\n}\n";

const QByteArray bitmapFile = "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {logo.bmp}\n\tVarName {logo_data}\n"
                              "\tVarLengthName {logo_len}\n\tSource {logo.cpp}\n\tHeader {logo.h}\n}\n";

} // namespace

// `paneforge -g` on projects, as a subprocess in a fresh folder: the members
// are generated, the tmake project file is written once and our tmake makes
// the Makefile; nothing is asked and nothing waits.
class TestProjectBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogMemberMakesTheMakefileOnce();
    void unnamedProjectIsNamedAfterItsFile();
    void failedTmakeFailsTheRun();
    void unquotableNameFailsTheRun_data();
    void unquotableNameFailsTheRun();
    void unquotableDerivedNameFailsTheRun();
    void memberFileThatIsAFifo();
    void interruptedRunIsRedone_data();
    void interruptedRunIsRedone();
    void dialogAndBitmapMembers();
    void failedMemberWritesNoTmakeProjectFile_data();
    void failedMemberWritesNoTmakeProjectFile();
    void membersOfAnotherKindAreNotRead();
    void fullDiskKeepsTheOldMakefile();
    void fullDiskKeepsTheGeneratedFiles_data();
    void fullDiskKeepsTheGeneratedFiles();

private:
    // The processes whose working folder is folder.
    static QList<pid_t> processesIn(const QString& folder);
    // logo.pix and its 8 x 8 image logo.bmp in folder.
    static bool writeBitmapMember(const QDir& folder);
    // Runs the program in dir; returns its exit code, standard error in errors.
    // A file size limit above 0 makes the disk full beyond it.
    int run(const QString& dir, const QStringList& arguments, QString* errors,
            const QProcessEnvironment& extra = QProcessEnvironment(), rlim_t fileSizeLimit = 0);

    QTemporaryDir home;
    QTemporaryDir wendlet;
    QTemporaryDir runtime; // so that standard error holds only the program's own lines
};

bool TestProjectBatch::writeBitmapMember(const QDir& folder)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image.save(folder.filePath(QStringLiteral("logo.bmp")), "BMP") &&
           TestSupport::writeFile(folder.filePath(QStringLiteral("logo.pix")), bitmapFile);
}

QList<pid_t> TestProjectBatch::processesIn(const QString& folder)
{
    const QString wanted = QFileInfo(folder).canonicalFilePath();
    QList<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        // An ended process that no one has waited for yet has no folder.
        if (number &&
            QFileInfo(QStringLiteral("/proc/") + entry + QStringLiteral("/cwd")).symLinkTarget() == wanted)
            found << pid;
    }
    return found;
}

void TestProjectBatch::initTestCase()
{
    QVERIFY(home.isValid() && wendlet.isValid() && runtime.isValid());
}

int TestProjectBatch::run(const QString& dir, const QStringList& arguments, QString* errors,
                          const QProcessEnvironment& extra, rlim_t fileSizeLimit)
{
    TestSupport::BatchOptions options;
    options.home = home.path();
    options.transferFolder = wendlet.path();
    options.extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    options.extra.insert(extra);
    options.fileSizeLimit = qint64(fileSizeLimit);
    const TestSupport::BatchRun batch = TestSupport::runBatch(dir, arguments, options);
    *errors = batch.errors;
    return batch.finished ? (batch.crashed ? -2 : batch.exitCode) : -1;
}

void TestProjectBatch::dialogMemberMakesTheMakefileOnce()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    const QByteArray project = "Wendlet:v1.2:Project:\nProject {\nName {demo}\nDialog {d.dlg}\n}\n";
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")), project));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialogFile));
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors), 0);
    QCOMPARE(errors, QString());
    for (const char* file : {"d.h", "d.cpp", "ddata.h", "ddata.cpp", "Makefile"})
        QVERIFY2(folder.exists(QString::fromLatin1(file)), file);
    const QByteArray pro = "TEMPLATE\t= app\n"
                           "HEADERS \t= d.h\\\n"
                           "\t   ddata.h\n"
                           "SOURCES \t= d.cpp\\\n"
                           "\t   ddata.cpp\n"
                           "TARGET \t= demo\n";
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("demo.pro"))), pro);
    const QByteArray makefile = TestSupport::readFile(folder.filePath(QStringLiteral("Makefile")));
    QVERIFY(makefile.contains("d.cpp"));
    QVERIFY(makefile.contains("demo.pro"));
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("demo.prj"))), project);
    // Nothing else: qmake's cache stays out of the user's folder.
    QCOMPARE(
        folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList{"Makefile", "d.cpp", "d.dlg", "d.h", "ddata.cpp", "ddata.h", "demo.prj", "demo.pro"}));

    // Again: the members are generated anew, the tmake project file and the
    // Makefile are left alone.
    QVERIFY(folder.remove(QStringLiteral("ddata.cpp")));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.pro")), pro + "# edited\n"));
    // Edited before the Makefile was made, which is up to date.
    QVERIFY(TestSupport::backdate(folder.filePath(QStringLiteral("demo.pro")), 60));
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors), 0);
    QVERIFY(folder.exists(QStringLiteral("ddata.cpp")));
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("demo.pro"))), pro + "# edited\n");
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("Makefile"))), makefile);
}

void TestProjectBatch::unnamedProjectIsNamedAfterItsFile()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("tool.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {}\nDialog {d.dlg}\n}\n"));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialogFile));
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "tool.prj"}, &errors), 0);
    QVERIFY(
        TestSupport::readFile(folder.filePath(QStringLiteral("tool.pro"))).endsWith("\nTARGET \t= tool\n"));
    QVERIFY(folder.exists(QStringLiteral("Makefile")));
}

void TestProjectBatch::failedTmakeFailsTheRun()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {demo}\nDialog {d.dlg}\n}\n"));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialogFile));
    QProcessEnvironment broken;
    broken.insert(QStringLiteral("PANEFORGE_QMAKE"), QStringLiteral("false"));
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors, broken), 1);
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral(
                 "demo.prj: tmake failed with status 1 on demo.pro, no Makefile was written. ")),
             qPrintable(errors));
    // The members were generated; the tmake project file waits for the next run.
    QVERIFY(folder.exists(QStringLiteral("d.cpp")));
    QVERIFY(!folder.exists(QStringLiteral("demo.pro")));
    QVERIFY(!folder.exists(QStringLiteral("Makefile")));
}

void TestProjectBatch::unquotableNameFailsTheRun_data()
{
    QTest::addColumn<QByteArrayList>("from"); // in the dialog file
    QTest::addColumn<QByteArrayList>("to");
    QTest::addColumn<QString>("problems");
    QTest::newRow("make variable") << QByteArrayList{"{ddata.cpp}"} << QByteArrayList{"{$(HOME)data.cpp}"}
                                   << "$(HOME)data.cpp: it holds \"$\"";
    // Each name as it is, not the list of all cut at its first blank.
    QTest::newRow("blanks") << QByteArrayList{"{d.h}", "{ddata.h}"}
                            << QByteArrayList{"{a b.h}", "{a bdata.h}"}
                            << "a b.h: it holds a blank a bdata.h: it holds a blank";
}

// A member's file name that make would expand stops the run before any file
// is written, so that no Makefile holds it.
void TestProjectBatch::unquotableNameFailsTheRun()
{
    QFETCH(QByteArrayList, from);
    QFETCH(QByteArrayList, to);
    QFETCH(QString, problems);
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {demo}\nDialog {d.dlg}\n}\n"));
    QByteArray dialog = dialogFile;
    for (int i = 0; i < from.size(); ++i)
        dialog.replace(from.at(i), to.at(i));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialog));
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors), 1);
    QCOMPARE(errors, "demo.prj: These names would not reach tmake as they are, so nothing was generated and "
                     "demo.pro was not written: " +
                         problems + "\n");
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"d.dlg", "demo.prj"}));
}

// A bitmap never generated gets its names from its image's name when it
// generates: they are checked with the others, before any file is written.
void TestProjectBatch::unquotableDerivedNameFailsTheRun()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {demo}\nDialog {d.dlg}\n"
                                   "Pixmap {logo.pix}\n}\n"));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialogFile));
    QVERIFY(writeBitmapMember(folder));
    QVERIFY(QFile::rename(folder.filePath(QStringLiteral("logo.bmp")),
                          folder.filePath(QStringLiteral("a b.bmp"))));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("logo.pix")),
                                   "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {a b.bmp}\n}\n"));
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors), 1);
    QCOMPARE(errors,
             QStringLiteral("demo.prj: These names would not reach tmake as they are, so nothing was "
                            "generated and demo.pro was not written: a b.h: it holds a blank a b.cpp: "
                            "it holds a blank\n"));
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"a b.bmp", "d.dlg", "demo.prj", "logo.pix"}));
}

// qmake would wait for ever on a FIFO named as a member's file: the run
// says so and ends, and writes nothing.
void TestProjectBatch::memberFileThatIsAFifo()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {demo}\nDialog {d.dlg}\n}\n"));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialogFile));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("d.h"))).constData(), 0600), 0);
    TestSupport::BatchOptions options;
    options.home = home.path();
    options.transferFolder = wendlet.path();
    options.extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    options.timeout = 20000;
    const TestSupport::BatchRun batch = TestSupport::runBatch(dir.path(), {"-g", "demo.prj"}, options);
    QVERIFY(batch.finished);
    QCOMPARE(batch.exitCode, 1);
    QCOMPARE(batch.errors,
             QStringLiteral("demo.prj: These names would not reach tmake as they are, so nothing "
                            "was generated and demo.pro was not written: d.h: it is not a "
                            "regular file\n"));
    QCOMPARE(
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        (QStringList{"d.dlg", "d.h", "demo.prj"}));
    QVERIFY(processesIn(dir.path()).isEmpty());
}

void TestProjectBatch::dialogAndBitmapMembers()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(writeBitmapMember(folder));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialogFile));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {demo}\nDialog {d.dlg}\n"
                                   "Pixmap {logo.pix}\n}\n"));

    // The bitmap alone generates its files; the project then writes them again.
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "logo.pix"}, &errors), 0);
    QCOMPARE(errors, QString());
    QVERIFY(folder.remove(QStringLiteral("logo.cpp")));
    QVERIFY(folder.remove(QStringLiteral("logo.h")));

    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors), 0);
    QCOMPARE(errors, QString());
    for (const char* file : {"d.h", "d.cpp", "ddata.h", "ddata.cpp", "logo.h", "logo.cpp", "Makefile"})
        QVERIFY2(folder.exists(QString::fromLatin1(file)), file);
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("demo.pro"))),
             QByteArray("TEMPLATE\t= app\n"
                        "HEADERS \t= d.h\\\n"
                        "\t   ddata.h\\\n"
                        "\t   logo.h\n"
                        "SOURCES \t= d.cpp\\\n"
                        "\t   ddata.cpp\\\n"
                        "\t   logo.cpp\n"
                        "TARGET \t= demo\n"));
    QVERIFY(TestSupport::readFile(folder.filePath(QStringLiteral("Makefile"))).contains("logo.cpp"));
}

// A run whose member could not be generated writes no tmake project file
// and runs no tmake, so that the next good run writes it whole.
void TestProjectBatch::failedMemberWritesNoTmakeProjectFile_data()
{
    QTest::addColumn<QByteArray>("broken");  // what d.dlg holds in the failing run; empty: missing
    QTest::addColumn<QStringList>("errors"); // the failing run's standard error
    QTest::newRow("missing member file") << QByteArray()
                                         << QStringList{"d.dlg: Couldn't open d.dlg for reading",
                                                        "d.dlg: Dialog class header file name not specified",
                                                        "d.dlg: Dialog data header file name not specified"};
    // A module widget whose module is not loaded stops the reading.
    QTest::newRow("member read in part")
        << QByteArray(dialogFile)
               .replace("Size {400 300}\n}\n",
                        "Size {400 300}\nTestWidgets::Dial {\n\t\tName {Dial_1}\n}\n}\n")
        << QStringList{
               "No module for name: TestWidgets",
               "d.dlg: Unknown widget type TestWidgets::Dial: the widgets from there on were not read.",
               "d.dlg: Nothing generated: d.dlg was read only in part (the widgets from the unknown "
               "widget type TestWidgets::Dial on were not read), so its generated files are kept as "
               "they are."};
}

void TestProjectBatch::failedMemberWritesNoTmakeProjectFile()
{
    QFETCH(QByteArray, broken);
    QFETCH(QStringList, errors);
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(writeBitmapMember(folder));
    const QString member = folder.filePath(QStringLiteral("d.dlg"));
    QVERIFY(TestSupport::writeFile(member, dialogFile));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {demo}\nDialog {d.dlg}\n"
                                   "Pixmap {logo.pix}\n}\n"));
    // The member's files from an earlier run, marked so that a rewrite shows.
    QString output;
    QCOMPARE(run(dir.path(), {"-g", "d.dlg"}, &output), 0);
    QHash<QString, QByteArray> earlier;
    for (const char* name : {"d.h", "d.cpp", "ddata.h", "ddata.cpp"}) {
        const QString file = folder.filePath(QString::fromLatin1(name));
        earlier.insert(file, TestSupport::readFile(file) + "// earlier\n");
        QVERIFY(TestSupport::writeFile(file, earlier.value(file)));
    }
    if (broken.isEmpty()) {
        QVERIFY(folder.remove(QStringLiteral("d.dlg")));
    } else {
        QVERIFY(TestSupport::writeFile(member, broken));
    }

    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &output), 1);
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.mid(0, lines.size() - 1), errors);
    QCOMPARE(lines.last(), QStringLiteral("demo.prj: Not every member of the project was generated, so no "
                                          "tmake project file was written and tmake was not run: d.dlg"));
    QVERIFY(!folder.exists(QStringLiteral("demo.pro")));
    QVERIFY(!folder.exists(QStringLiteral("Makefile")));
    QVERIFY(folder.exists(QStringLiteral("logo.cpp"))); // the other member was generated
    // The member's files from before stay as they were.
    for (auto file = earlier.cbegin(); file != earlier.cend(); ++file)
        QCOMPARE(TestSupport::readFile(file.key()), file.value());

    // Mended, the next run writes the tmake project file whole.
    QVERIFY(TestSupport::writeFile(member, dialogFile));
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &output), 0);
    QCOMPARE(output, QString());
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("demo.pro"))),
             QByteArray("TEMPLATE\t= app\n"
                        "HEADERS \t= d.h\\\n"
                        "\t   ddata.h\\\n"
                        "\t   logo.h\n"
                        "SOURCES \t= d.cpp\\\n"
                        "\t   ddata.cpp\\\n"
                        "\t   logo.cpp\n"
                        "TARGET \t= demo\n"));
    const QByteArray makefile = TestSupport::readFile(folder.filePath(QStringLiteral("Makefile")));
    QVERIFY(makefile.contains("ddata.cpp") && makefile.contains("logo.cpp"));
}

// A member line whose file is of another kind is neither read nor generated
// as the line's kind; the run says so and fails, and no file is written over.
void TestProjectBatch::membersOfAnotherKindAreNotRead()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    const QByteArray inner = "Wendlet:v1.2:Project:\nProject {\nName {inner}\n}\n";
    const QByteArray outer = "Wendlet:v1.2:Project:\nProject {\nName {outer}\nDialog {inner.prj}\n"
                             "Pixmap {d.dlg}\nDialog {typo.dlg}\n}\n";
    const QByteArray typo = QByteArray(dialogFile).replace("Wendlet:v1.2:Dialog:", "Wendlet:v1.2:Dialg:");
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("typo.dlg")), typo));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("inner.prj")), inner));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialogFile));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("outer.prj")), outer));
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "outer.prj"}, &errors), 1);
    QCOMPARE(errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{
                 "outer.prj: inner.prj is a Project file, but the project lists it as a Dialog: it is "
                 "not opened, and the project keeps its line as it is.",
                 "outer.prj: d.dlg is a Dialog file, but the project lists it as a Pixmap: it is not "
                 "opened, and the project keeps its line as it is.",
                 "outer.prj: typo.dlg names an unknown document type \"Dialg\" in its header line: it is "
                 "not opened, and the project keeps its line as it is.",
                 "outer.prj: Not every member of the project was generated, so no tmake project file "
                 "was written and tmake was not run: inner.prj: it is a Project file, not a Dialog d.dlg: "
                 "it is a Dialog file, not a Pixmap typo.dlg: its header line names an unknown document "
                 "type \"Dialg\""}));
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("typo.dlg"))), typo);
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("inner.prj"))), inner);
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("d.dlg"))), dialogFile);
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("outer.prj"))), outer);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"d.dlg", "inner.prj", "outer.prj", "typo.dlg"}));
}

void TestProjectBatch::interruptedRunIsRedone_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("toGroup"); // to the program's process group, as Ctrl-C sends it
    QTest::newRow("Ctrl-C") << int(SIGINT) << true;
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGKILL") << int(SIGKILL) << false;
}

// A run ended while tmake runs ends tmake and what it started with it and
// leaves none of their files; the tmake project file it wrote stays, and
// the next run runs tmake on it again.
void TestProjectBatch::interruptedRunIsRedone()
{
    QFETCH(int, signal);
    QFETCH(bool, toGroup);
    QTemporaryDir dir;
    QDir folder(dir.path());
    const QByteArray project = "Wendlet:v1.2:Project:\nProject {\nName {demo}\nDialog {d.dlg}\n}\n";
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")), project));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialogFile));
    // A qmake that waits, as one does that opens a FIFO.
    QTemporaryDir bin;
    const QString qmake = bin.filePath(QStringLiteral("qmake"));
    QVERIFY(TestSupport::writeFile(qmake, "#!/bin/sh\ntouch \"$PWD/qmake-started\"\nexec sleep 120\n"));
    QVERIFY(QFile::setPermissions(qmake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    TestSupport::BatchOptions options;
    options.home = home.path();
    options.transferFolder = wendlet.path();
    options.extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    options.extra.insert(QStringLiteral("PANEFORGE_QMAKE"), qmake);
    QProcess process;
    process.setProcessEnvironment(TestSupport::batchEnvironment(dir.path(), options));
    process.setWorkingDirectory(dir.path());
    process.setStandardInputFile(QProcess::nullDevice());
    // A group of its own, as a shell makes one for a command it runs.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QStringLiteral(PANEFORGE_BINARY), {"-g", "demo.prj"});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(folder.exists(QStringLiteral("qmake-started")), 30000);
    const pid_t pid = pid_t(process.processId());
    QCOMPARE(::kill(toGroup ? -pid : pid, signal), 0);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QTRY_COMPARE_WITH_TIMEOUT(processesIn(dir.path()), QList<pid_t>(), 10000);
    QCOMPARE(
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        (QStringList{"d.cpp", "d.dlg", "d.h", "ddata.cpp", "ddata.h", "demo.prj", "demo.pro",
                     "qmake-started"}));

    // The next run, with qmake itself, makes the Makefile from that file.
    const QByteArray pro = TestSupport::readFile(folder.filePath(QStringLiteral("demo.pro")));
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors), 0);
    QCOMPARE(errors, QString());
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("demo.pro"))), pro);
    QVERIFY(TestSupport::readFile(folder.filePath(QStringLiteral("Makefile"))).contains("ddata.cpp"));
    // Up to date now: the run after leaves it alone.
    const QDateTime made = QFileInfo(folder.filePath(QStringLiteral("Makefile"))).lastModified();
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors), 0);
    QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("Makefile"))).lastModified(), made);
}

// The tmake step on a full disk: the old Makefile stays, the run fails.
void TestProjectBatch::fullDiskKeepsTheOldMakefile()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {demo}\nDialog {d.dlg}\n}\n"));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("d.dlg")), dialogFile));
    const QByteArray old = "all:\n\t@echo the old Makefile\n";
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("Makefile")), old));
    // Room for the members and the tmake project file, not for a Makefile.
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors, {}, 8192), 1);
    QVERIFY2(errors.startsWith("demo.prj: tmake failed with status 1 on demo.pro, no Makefile was written. "),
             qPrintable(errors));
    QVERIFY2(
        errors.contains("tmake: the new Makefile could not be written whole (is the disk full?); Makefile "
                        "was left as it was"),
        qPrintable(errors));
    QCOMPARE(TestSupport::readFile(folder.filePath(QStringLiteral("Makefile"))), old);
    QVERIFY(folder.exists(QStringLiteral("ddata.cpp")));
    // The next run, with room, runs tmake again.
    QVERIFY(!folder.exists(QStringLiteral("demo.pro")));
    QVERIFY(folder.entryList({".tmake-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors), 0);
    QVERIFY(TestSupport::readFile(folder.filePath(QStringLiteral("Makefile"))).contains("demo.pro"));
}

void TestProjectBatch::fullDiskKeepsTheGeneratedFiles_data()
{
    QTest::addColumn<QString>("generated");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("bitmap") << "logo.pix" << qint64(100);
    QTest::newRow("project holding the bitmap") << "demo.prj" << qint64(100);
}

// Generated again on a full disk: every file generated before stays as it
// was, and the run fails.
void TestProjectBatch::fullDiskKeepsTheGeneratedFiles()
{
    QFETCH(QString, generated);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(writeBitmapMember(folder));
    QVERIFY(TestSupport::writeFile(folder.filePath(QStringLiteral("demo.prj")),
                                   "Wendlet:v1.2:Project:\nProject {\nName {demo}\nPixmap {logo.pix}\n}\n"));
    QString errors;
    QCOMPARE(run(dir.path(), {"-g", "demo.prj"}, &errors), 0);
    QCOMPARE(errors, QString());
    QHash<QString, QByteArray> before;
    for (const QString& file : folder.entryList(QDir::Files))
        before.insert(file, TestSupport::readFile(folder.filePath(file)));
    QVERIFY(before.value("logo.cpp").size() > limit);
    QVERIFY(before.contains("Makefile"));

    QCOMPARE(run(dir.path(), {"-g", generated}, &errors, {}, rlim_t(limit)), 1);
    QVERIFY2(errors.startsWith("logo.pix: Couldn't write logo.h: File too large\n"), qPrintable(errors));
    QStringList names = before.keys();
    names.sort();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), names);
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        QVERIFY2(TestSupport::readFile(folder.filePath(file.key())) == file.value(), qPrintable(file.key()));
}

QTEST_MAIN(TestProjectBatch)
#include "tst_projectbatch.moc"
