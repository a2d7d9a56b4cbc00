/*
 * Runs Project::Generate from end to end: members are generated, a tmake project file is written,
 * tmake runs on it, and the Makefile is shown in an editor. The tests work in a fresh temporary
 * directory that init() makes current, mostly with a shell script in place of tmake that records
 * its arguments in a file. ScriptedPrompt hands queued answers to the dialogs in the order they
 * come up and keeps the messages, while Member notes its generations. A test therefore queues its
 * answers first, generates next, and then compares files, arguments and requests. PATH, the
 * current directory and the static settings of Project and Prompt are shared by the process, so
 * cleanup() resets them.
 */
#include "pixmap/pixmap.h"
#include "project/makeedit.h"
#include "project/project.h"
#include "project/tmakedialog.h"
#include "scriptedprompt.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A member that reports fixed file names and counts its generations.
class Member : public Pixmap
{
public:
    // In the initialisers the name in brackets is the parameter, not the field it hides.
    Member(const QString& sources, const QString& headers)
        : Pixmap(nullptr, QString()), sources(sources), headers(headers)
    {
    }
    // Writes no file and always reports success. The force flags are kept in call order, so a test
    // can check both how often a member was generated and with which flag.
    bool Generate(bool force) override
    {
        forces.append(force);
        return true;
    }
    // The texts go out unsplit, blanks included, and the header text also serves as the third
    // result.
    void GetGeneratedFiles(QString& s, QString& h, QString& m) override
    {
        s = sources;
        h = headers;
        m = headers;
    }
    // As a dialog reports its two names: the text before its first blank and the rest.
    void GetGeneratedFileNames(QStringList& s, QStringList& h) override
    {
        // White space is trimmed and folded first, so "  a.cpp \t b.cpp " gives a.cpp and b.cpp.
        // Only the first blank splits: "a.cpp my b.cpp" gives a.cpp and "my b.cpp", which is how a
        // test gets a blank into a name. Empty text gives an empty list, not a list with one empty
        // name.
        auto names = [](const QString& text) {
            const QString simple = text.simplified();
            const int blank = simple.indexOf(QLatin1Char(' '));
            if (simple.isEmpty())
                return QStringList();
            return blank < 0 ? QStringList{simple} : QStringList{simple.left(blank), simple.mid(blank + 1)};
        };
        s = names(sources);
        h = names(headers);
    }
    QString sources;
    QString headers;
    QList<bool> forces;
};

// Stand-ins for tmake, put first on PATH. Each records its arguments, one a line.
const char* const writingTmake = "#!/bin/sh\n"
                                 "printf '%s\\n' \"$@\" > tmake-args\n"
                                 "printf 'all:\\n\\ttrue\\n' > \"$2\"\n";
// Leaves no Makefile and ends with status 3. Both the status and the line on standard error are
// expected in the message that failedTmakeRun() compares.
const char* const failingTmake = "#!/bin/sh\n"
                                 "printf '%s\\n' \"$@\" > tmake-args\n"
                                 "echo 'tmake: boom' >&2\n"
                                 "exit 3\n";
// Ends with the status of printf, normally 0, but never touches the Makefile, so the exit status
// alone must not count as success.
const char* const silentTmake = "#!/bin/sh\n"
                                "printf '%s\\n' \"$@\" > tmake-args\n";
// The arguments are -o, the Makefile and the tmake project file, so "$2" is the Makefile. It is
// created with zero bytes and the status is 0, a case that must be treated like a missing
// Makefile.
const char* const emptyTmake = "#!/bin/sh\n"
                               "printf '%s\\n' \"$@\" > tmake-args\n"
                               ": > \"$2\"\n";

// Answers for the dialogs of a generation, in the order they are asked.
std::function<int(QDialog*)> acceptTmakeDialog(QString* preset = nullptr, const QString& makefile = QString(),
                                               const QString& templateText = QString())
{
    // Captures by value, so the strings live on in the returned function. Of preset only the
    // pointer is copied: the string it points to must still exist when the dialog is answered.
    return [=](QDialog* dialog) {
        auto* tmake = qobject_cast<TMakeDialog*>(dialog);
        // Another dialog gets -1, which is neither Accepted nor Rejected.
        if (!tmake)
            return -1;
        // Read before the fields are changed below, so it holds what the dialog offered, for
        // example "GNUmakefile|app".
        if (preset)
            *preset = tmake->makefileEdit->text() + QLatin1Char('|') + tmake->templateEdit->text();
        // Null means that the field is left alone, whereas an empty string that is not null clears
        // it. The same goes for the template.
        if (!makefile.isNull())
            tmake->makefileEdit->setText(makefile);
        if (!templateText.isNull())
            tmake->templateEdit->setText(templateText);
        return int(QDialog::Accepted);
    };
}

} // namespace

// Generating a project: its members, the tmake project file, the tmake run
// and the Makefile editor, in batch mode without any of the dialogs.
class TestProjectGenerate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void derivedNames_data();
    void derivedNames();
    void tmakeProjectFile_data();
    void tmakeProjectFile();
    void firstGenerationRunsTmakeAndShowsTheMakefile();
    void laterGenerationsOnlyRegenerateMembers();
    void staleMakefileRunsTmakeAgain_data();
    void staleMakefileRunsTmakeAgain();
    void memberFilesThatAreNoRegularFiles_data();
    void memberFilesThatAreNoRegularFiles();
    void nameDialog_data();
    void nameDialog();
    void cancelInTheTmakeDialogStopsTheTmakeStep();
    void failedTmakeRun_data();
    void failedTmakeRun();
    void refusedNames_data();
    void refusedNames();
    void unwritableTmakeProjectFile();
    void batchModeAsksNothing();
    void ourTmakeWritesAMakefile();
    void interactiveRoadFromTheProjectMenu();

private:
    void installTmake(const char* script);
    QStringList tmakeArguments() const;
    QString read(const QString& file) const { return QString::fromUtf8(TestSupport::readFile(file)); }

    // Made by init() and deleted by cleanup(), so it is new for each test function and each data
    // row.
    QTemporaryDir* dir = nullptr;
    QString oldCurrent;
    // PATH as it was before init(). installTmake() builds on this value and not on the current
    // one, so calling it again does not add the bin directory twice.
    QByteArray oldPath;
};

// Qt Test calls this before each test function and each data row. PATH has to be saved before
// installTmake(), which puts its directory in front of the saved value, and the directory has to
// exist before the script can go into it.
void TestProjectGenerate::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir->path());
    oldPath = qgetenv("PATH");
    installTmake(writingTmake);
}

// Qt Test calls this after a failed test too, so it is the place to undo what a test changed. The
// old directory is made current before the temporary one is deleted; otherwise the process would
// be left in a directory that no longer exists.
void TestProjectGenerate::cleanup()
{
    Prompt::setBatchMode(false);
    Project::SetTmakeDirectory(QString());
    qputenv("PATH", oldPath);
    QDir::setCurrent(oldCurrent);
    delete dir;
    dir = nullptr;
}

// The stand-in lies where tmake is looked for first, and on PATH.
void TestProjectGenerate::installTmake(const char* script)
{
    const QString bin = dir->filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString file = bin + QStringLiteral("/tmake");
    QVERIFY(TestSupport::writeFile(file, script));
    // The script is started as a program, so it needs the execute permission, which a newly
    // written file does not have.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Project::SetTmakeDirectory(bin);
    qputenv("PATH", QFile::encodeName(bin) + ':' + oldPath);
}

// The scripts end each argument with a line feed. Removing the last one keeps split() from adding
// an empty entry: "-o\nMakefile\ndemo.pro\n" gives three arguments, not four.
QStringList TestProjectGenerate::tmakeArguments() const
{
    QString text = read(QStringLiteral("tmake-args"));
    text.chop(1);
    return text.isNull() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Both names drop the directory first, so the point in "lib.d/demo" does not count. The target
// then ends at the first point and the template at the last: "my.app.x" gives "my" and "my.app".
// Blanks are kept, and a text that ends in a slash gives an empty name.
void TestProjectGenerate::derivedNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("templateName");
    QTest::newRow("plain") << "app"
                           << "app"
                           << "app";
    QTest::newRow("two points") << "my.app.x"
                                << "my"
                                << "my.app";
    QTest::newRow("directories") << "/usr/lib/tmake/app.t"
                                 << "app"
                                 << "app";
    QTest::newRow("point in a directory") << "lib.d/demo"
                                          << "demo"
                                          << "demo";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("only a directory") << "forms/"
                                      << ""
                                      << "";
    QTest::newRow("blanks stay") << " a b.c"
                                 << " a b"
                                 << " a b";
}

void TestProjectGenerate::derivedNames()
{
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(QString, templateName);
    QCOMPARE(Project::TargetName(text), target);
    QCOMPARE(Project::TemplateName(text), templateName);
}

// The two lists run in parallel, one entry in each for a member, so they must have the same
// length. Names are joined by a backslash, a line feed, a tab and three blanks, and the expected
// bytes include the blank before the tab in "HEADERS \t".
void TestProjectGenerate::tmakeProjectFile_data()
{
    QTest::addColumn<QStringList>("sources"); // what each member reports
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("dialog and bitmap")
        << QStringList{"MyDlg.cpp MyDlgData.cpp", "logo.cpp"} << QStringList{"MyDlg.h MyDlgData.h", "logo.h"}
        << QByteArray("TEMPLATE\t= app\n"
                      "HEADERS \t= MyDlg.h\\\n"
                      "\t   MyDlgData.h\\\n"
                      "\t   logo.h\n"
                      "SOURCES \t= MyDlg.cpp\\\n"
                      "\t   MyDlgData.cpp\\\n"
                      "\t   logo.cpp\n"
                      "TARGET \t= demo\n");
    // Without members both lists are left out and one empty line stands in their place.
    QTest::newRow("no members") << QStringList() << QStringList()
                                << QByteArray("TEMPLATE\t= app\n"
                                              "\n"
                                              "TARGET \t= demo\n");
    // A member without names still takes a place in the list. Here it comes first, so the line has
    // nothing between the equals sign and the backslash.
    QTest::newRow("unnamed bitmap first") << QStringList{"", "a.cpp"} << QStringList{"", "a.h"}
                                          << QByteArray("TEMPLATE\t= app\n"
                                                        "HEADERS \t= \\\n"
                                                        "\t   a.h\n"
                                                        "SOURCES \t= \\\n"
                                                        "\t   a.cpp\n"
                                                        "TARGET \t= demo\n");
    // The same empty place at the end leaves a last line of a tab and three blanks. The uneven
    // white space around the other member's names is gone.
    QTest::newRow("unnamed bitmap later, white space simplified")
        << QStringList{"  a.cpp \t b.cpp ", ""} << QStringList{"\ta.h   b.h", ""}
        << QByteArray("TEMPLATE\t= app\n"
                      "HEADERS \t= a.h\\\n"
                      "\t   b.h\\\n"
                      "\t   \n"
                      "SOURCES \t= a.cpp\\\n"
                      "\t   b.cpp\\\n"
                      "\t   \n"
                      "TARGET \t= demo\n");
    // The literals are broken after \x9f because the "e" that follows would otherwise be read as
    // part of the hexadecimal escape. The UTF-8 bytes must reach the file unchanged.
    QTest::newRow("every character taken literally") << QStringList{QString::fromUtf8("sub/gr\xc3\xb6\xc3\x9f"
                                                                                      "e_2.cpp x+y-z.cpp")}
                                                     << QStringList{"../inc/A.h"}
                                                     << QByteArray("TEMPLATE\t= app\n"
                                                                   "HEADERS \t= ../inc/A.h\n"
                                                                   "SOURCES \t= sub/gr\xc3\xb6\xc3\x9f"
                                                                   "e_2.cpp\\\n"
                                                                   "\t   x+y-z.cpp\n"
                                                                   "TARGET \t= demo\n");
    // The blank before or after a single name must not add a second, empty entry.
    QTest::newRow("dialog with one name") << QStringList{"d.cpp "} << QStringList{" dd.h"}
                                          << QByteArray("TEMPLATE\t= app\n"
                                                        "HEADERS \t= dd.h\n"
                                                        "SOURCES \t= d.cpp\n"
                                                        "TARGET \t= demo\n");
}

void TestProjectGenerate::tmakeProjectFile()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, headers);
    QFETCH(QByteArray, expected);
    ScriptedPrompt prompt;
    // The first answer is for the tmake dialog, the second for the Makefile editor that follows a
    // successful run.
    prompt.dialogAnswers << acceptTmakeDialog() << [](QDialog*) { return int(QDialog::Accepted); };
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("demo"));
    QList<Member*> members;
    for (int i = 0; i < sources.size(); ++i) {
        // The member at index i takes its sources and headers from the same index of the row. The
        // test owns the members and deletes them at its end.
        members << new Member(sources.at(i), headers.at(i));
        project.GetMembers() << members.last();
    }
    QVERIFY(project.Generate(false));
    QCOMPARE(TestSupport::readFile(QStringLiteral("demo.pro")), expected);
    qDeleteAll(members);
}

// Follows a first generation through its whole course: the member, the tmake dialog, the tmake
// run, then the editor. Two requests and no messages are expected, with both answers used up.
void TestProjectGenerate::firstGenerationRunsTmakeAndShowsTheMakefile()
{
    ScriptedPrompt prompt;
    QString preset;
    QString editedFile;
    QString editorText;
    prompt.dialogAnswers << acceptTmakeDialog(&preset) << [&](QDialog* dialog) {
        if (!qobject_cast<MakeEdit*>(dialog))
            return -1;
        editorText = dialog->findChild<QPlainTextEdit*>(QStringLiteral("MultiLineEdit_1"))->toPlainText();
        // The editor is answered with Cancel, yet Generate returns true below: by then the
        // Makefile is written, and leaving the editor is no failure.
        return int(QDialog::Rejected);
    };
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("demo"));
    // Set to saved first, so that a change made during generation would show in the status check
    // at the end.
    project.SetStatus(StatusSaved);
    Member dialog(QStringLiteral("d.cpp dd.cpp"), QStringLiteral("d.h dd.h"));
    project.GetMembers() << &dialog;
    // Made after the setup, so signals sent by naming the project and adding the member are not
    // counted.
    QSignalSpy changed(&project, &DlgObject::Changed);

    QVERIFY(project.Generate(false));
    QCOMPARE(dialog.forces, QList<bool>{false});
    QCOMPARE(preset, QStringLiteral("|app")); // no Makefile name yet
    QCOMPARE(tmakeArguments(), (QStringList{"-o", "Makefile", "demo.pro"}));
    QCOMPARE(project.GetMakefileName(), QStringLiteral("Makefile"));
    // The editor shows the Makefile tmake wrote, after its own empty line.
    QCOMPARE(editorText, QStringLiteral("\nall:\n\ttrue"));
    QCOMPARE(prompt.messageTexts(), QStringList());
    QCOMPARE(prompt.requests.size(), 2);
    QVERIFY(prompt.dialogAnswers.isEmpty());
    // Generation is no change of the project.
    QCOMPARE(project.GetStatus(), int(StatusSaved));
    QCOMPARE(changed.size(), 0);
}

// Generates twice. The first run writes demo.pro and the Makefile under a name chosen in the
// dialog; the second finds both in place and must leave them alone.
void TestProjectGenerate::laterGenerationsOnlyRegenerateMembers()
{
    ScriptedPrompt prompt;
    QString secondPreset;
    // Three answers for two runs: tmake dialog and editor for the first, tmake dialog alone for
    // the second.
    prompt.dialogAnswers << acceptTmakeDialog(nullptr, QStringLiteral("GNUmakefile"))
                         << [](QDialog*) { return int(QDialog::Accepted); } // the editor
                         << acceptTmakeDialog(&secondPreset);
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("demo"));
    Member bitmap(QStringLiteral("logo.cpp"), QStringLiteral("logo.h"));
    project.GetMembers() << &bitmap;
    QVERIFY(project.Generate(false));
    QCOMPARE(tmakeArguments(), (QStringList{"-o", "GNUmakefile", "demo.pro"}));

    // Edited, but older than the Makefile, which is up to date.
    QVERIFY(TestSupport::writeFile(QStringLiteral("demo.pro"), "kept\n"));
    QVERIFY(TestSupport::backdate(QStringLiteral("demo.pro"), 60));
    // The record of the first run goes away here, so finding it later would prove a second start
    // of tmake.
    QFile::remove(QStringLiteral("tmake-args"));
    QVERIFY(project.Generate(false));
    QCOMPARE(bitmap.forces, (QList<bool>{false, false}));
    // The Makefile name typed in the first run is offered in the second.
    QCOMPARE(secondPreset, QStringLiteral("GNUmakefile|app"));
    // The text "kept" is nothing Generate would write, so it shows that the file was not written
    // again.
    QCOMPARE(TestSupport::readFile(QStringLiteral("demo.pro")), QByteArray("kept\n"));
    QVERIFY(!QFile::exists(QStringLiteral("tmake-args"))); // tmake did not run
    QCOMPARE(prompt.requests.size(), 3);                   // and no editor was shown
}

// The test makes demo.pro 60 seconds old, and the ages here are measured against that. A Makefile
// of 120 seconds is the older one, so tmake runs; one of 0 seconds is newer, so it does not.
void TestProjectGenerate::staleMakefileRunsTmakeAgain_data()
{
    QTest::addColumn<int>("makefileAge"); // seconds; -1: no Makefile
    QTest::addColumn<bool>("runs");
    // A run ended while tmake ran leaves the tmake project file without a
    // Makefile, or beside the Makefile of before.
    QTest::newRow("no Makefile") << -1 << true;
    QTest::newRow("older Makefile") << 120 << true;
    QTest::newRow("Makefile up to date") << 0 << false;
}

// The tmake project file stays as it is; tmake runs on it again until it
// has made a Makefile newer than it.
void TestProjectGenerate::staleMakefileRunsTmakeAgain()
{
    QFETCH(int, makefileAge);
    QFETCH(bool, runs);
    QVERIFY(TestSupport::writeFile(QStringLiteral("demo.pro"), "kept\n"));
    QVERIFY(TestSupport::backdate(QStringLiteral("demo.pro"), 60));
    const QByteArray old = "all:\n\t@echo the old Makefile\n";
    if (makefileAge >= 0) {
        QVERIFY(TestSupport::writeFile(QStringLiteral("Makefile"), old));
        QVERIFY(TestSupport::backdate(QStringLiteral("Makefile"), makefileAge));
    }
    ScriptedPrompt prompt;
    bool editorShown = false;
    // The second answer is for the editor, which comes up only if tmake runs; in the up to date
    // row it stays in the queue.
    prompt.dialogAnswers << acceptTmakeDialog() << [&](QDialog* dialog) {
        editorShown = qobject_cast<MakeEdit*>(dialog) != nullptr;
        return int(QDialog::Accepted);
    };
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("demo"));
    Member member(QStringLiteral("a.cpp"), QStringLiteral("a.h"));
    project.GetMembers() << &member;
    QVERIFY(project.Generate(false));
    // The member is generated in every row, whether or not tmake has to run.
    QCOMPARE(member.forces.size(), 1);
    QCOMPARE(TestSupport::readFile(QStringLiteral("demo.pro")), QByteArray("kept\n"));
    QCOMPARE(prompt.messageTexts(), QStringList());
    if (runs) {
        QCOMPARE(tmakeArguments(), (QStringList{"-o", "Makefile", "demo.pro"}));
        QCOMPARE(TestSupport::readFile(QStringLiteral("Makefile")), QByteArray("all:\n\ttrue\n"));
        QVERIFY(editorShown);
    } else {
        QVERIFY(!QFile::exists(QStringLiteral("tmake-args")));
        QCOMPARE(TestSupport::readFile(QStringLiteral("Makefile")), old);
        // The one request is the tmake dialog, which is asked even though nothing is left for
        // tmake to do.
        QCOMPARE(prompt.requests.size(), 1);
    }
}

// Without demo.pro the names are checked first, since they have to go into the file, and a bad one
// stops everything. With demo.pro in place the member is generated first and the check comes
// before tmake is started.
void TestProjectGenerate::memberFilesThatAreNoRegularFiles_data()
{
    QTest::addColumn<bool>("proFileThere");
    QTest::newRow("tmake project file to write") << false;
    QTest::newRow("tmake to run again") << true;
}

// qmake would wait for ever on a FIFO named as a member's file: tmake is not
// started, and where that is known before the members generate, nothing is
// generated either.
void TestProjectGenerate::memberFilesThatAreNoRegularFiles()
{
    QFETCH(bool, proFileThere);
    // Made in the temporary directory, which is current. mkfifo returns 0 on success.
    QCOMPARE(::mkfifo("fifo.h", 0600), 0);
    QVERIFY(QDir().mkdir(QStringLiteral("folder.cpp")));
    if (proFileThere)
        QVERIFY(TestSupport::writeFile(QStringLiteral("demo.pro"), "kept\n"));
    ScriptedPrompt prompt;
    prompt.dialogAnswers << acceptTmakeDialog();
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("demo"));
    // b.cpp does not exist and is not among the problems: a file that is still missing is
    // accepted, and only an existing one of another kind is refused. The headers are reported
    // before the sources, so fifo.h comes first.
    Member member(QStringLiteral("b.cpp folder.cpp"), QStringLiteral("fifo.h"));
    project.GetMembers() << &member;
    QVERIFY(!project.Generate(false));
    const QString problems =
        QStringLiteral("fifo.h: it is not a regular file\nfolder.cpp: it is not a regular file");
    if (proFileThere) {
        // One generation has taken place by the time the check refuses the names, and the message
        // speaks only of tmake not being run.
        QCOMPARE(member.forces.size(), 1);
        QCOMPARE(
            prompt.messageTexts(),
            QStringList{"These names would not reach tmake as they are, so tmake was not run:\n" + problems});
        QCOMPARE(TestSupport::readFile(QStringLiteral("demo.pro")), QByteArray("kept\n"));
    } else {
        QCOMPARE(member.forces.size(), 0);
        QCOMPARE(prompt.messageTexts(),
                 QStringList{"These names would not reach tmake as they are, so nothing "
                             "was generated and demo.pro was not written:\n" +
                             problems});
        QVERIFY(!QFile::exists(QStringLiteral("demo.pro")));
    }
    QVERIFY(!QFile::exists(QStringLiteral("tmake-args")));
    QVERIFY(!QFile::exists(QStringLiteral("Makefile")));
}

// The file is named after the target, which ends at the first point, so "my.app" gives my.pro.
// Cancelling with text typed and accepting an empty name must both end without a file.
void TestProjectGenerate::nameDialog_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("proFile"); // empty: none written
    QTest::newRow("named") << int(QDialog::Accepted) << "my.app"
                           << "my.pro";
    QTest::newRow("cancelled") << int(QDialog::Rejected) << "typed" << QString();
    QTest::newRow("left empty") << int(QDialog::Accepted) << "" << QString();
}

void TestProjectGenerate::nameDialog()
{
    QFETCH(int, answer);
    QFETCH(QString, typed);
    QFETCH(QString, proFile);
    ScriptedPrompt prompt;
    // Answers in the order of the dialogs: name, tmake parameters, editor. Without a name the last
    // two are not reached.
    prompt.dialogAnswers <<
        [&](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("LineEdit_1"))->setText(typed);
            return answer;
        } << acceptTmakeDialog()
                         << [](QDialog*) { return int(QDialog::Rejected); };
    Project project(nullptr, QString());
    Member member(QStringLiteral("a.cpp"), QStringLiteral("a.h"));
    project.GetMembers() << &member;
    // True in the rows without a name as well: the missing tmake project file is reported, but
    // does not count as a failed generation.
    QVERIFY(project.Generate(false));
    QCOMPARE(member.forces.size(), 1); // generation goes on whatever the answer
    // Hidden files are included because an empty target would give the name ".pro", which a plain
    // listing leaves out.
    const QStringList written = QDir().entryList({QStringLiteral("*.pro")}, QDir::Files | QDir::Hidden);
    if (proFile.isEmpty()) {
        QCOMPARE(written, QStringList());
        QCOMPARE(prompt.messageTexts(),
                 QStringList{"The project has no name, so no tmake project file was written."});
        QCOMPARE(prompt.requests.first().caption, QString()); // the name dialog
        QCOMPARE(prompt.requests.size(), 2);                  // and the message, no tmake dialog
    } else {
        QCOMPARE(written, QStringList{proFile});
        QCOMPARE(tmakeArguments(), (QStringList{"-o", "Makefile", proFile}));
    }
}

// Cancel skips demo.pro, tmake and the editor, but generation still returns true and the member
// has been generated.
void TestProjectGenerate::cancelInTheTmakeDialogStopsTheTmakeStep()
{
    ScriptedPrompt prompt;
    prompt.dialogAnswers << [](QDialog* dialog) {
        // Something is typed before cancelling, so the check on the Makefile name can tell whether
        // a cancelled dialog's text was taken over.
        static_cast<TMakeDialog*>(dialog)->makefileEdit->setText(QStringLiteral("Other"));
        return int(QDialog::Rejected);
    };
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("demo"));
    Member member(QStringLiteral("a.cpp"), QStringLiteral("a.h"));
    project.GetMembers() << &member;
    QVERIFY(project.Generate(false));
    QCOMPARE(member.forces.size(), 1);
    QVERIFY(!QFile::exists(QStringLiteral("demo.pro")));
    QVERIFY(!QFile::exists(QStringLiteral("tmake-args")));
    QCOMPARE(project.GetMakefileName(), QString()); // the edit was cancelled too
    QCOMPARE(prompt.requests.size(), 1);
}

// The four ways for tmake to leave no usable Makefile: a bad exit status, a good one without a
// file, a good one with an empty file, and no tmake to start.
void TestProjectGenerate::failedTmakeRun_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: no tmake anywhere
    QTest::addColumn<QString>("message");
    QTest::newRow("fails") << QByteArray(failingTmake)
                           << "tmake failed with status 3 on demo.pro, no Makefile was written.\ntmake: boom";
    // The second "Makefile" in the message is the file's name, the first one the word.
    QTest::newRow("writes nothing") << QByteArray(silentTmake)
                                    << "tmake ended without writing the Makefile Makefile.";
    QTest::newRow("writes an empty file")
        << QByteArray(emptyTmake) << "tmake ended without writing the Makefile Makefile.";
    QTest::newRow("missing") << QByteArray()
                             << "tmake was found neither beside the program nor on the PATH, so no "
                                "Makefile was written.";
}

// Generates twice with one Project: first with a tmake that fails, then with one that works. The
// second half shows that the failure left nothing behind that blocks a new attempt.
void TestProjectGenerate::failedTmakeRun()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    if (script.isEmpty()) {
        // Neither beside the program nor on PATH.
        QFile::remove(dir->filePath(QStringLiteral("bin/tmake")));
        // PATH now holds only the emptied bin directory, so a tmake installed on the machine
        // cannot be found instead.
        qputenv("PATH", QFile::encodeName(dir->filePath(QStringLiteral("bin"))));
    } else {
        installTmake(script.constData());
    }
    ScriptedPrompt prompt;
    prompt.dialogAnswers << acceptTmakeDialog();
    Project project(nullptr, QString());
    // The project's own file is named here because the failure message must carry that name; the
    // target comes from the project name set next.
    project.SetName(QStringLiteral("demo.prj"), false);
    project.SetProjectName(QStringLiteral("demo"));
    QVERIFY(!project.Generate(false));
    QCOMPARE(prompt.messageTexts(), QStringList{message});
    QCOMPARE(prompt.requests.last().caption, QStringLiteral("Makefile generation"));
    QCOMPARE(prompt.requests.last().file, QStringLiteral("demo.prj"));
    // The editor is not shown, and the next generation tries again.
    QCOMPARE(prompt.requests.size(), 2);
    // A demo.pro must not stay behind after the failure, so the next generation starts from the
    // beginning and writes it anew.
    QVERIFY(!QFile::exists(QStringLiteral("demo.pro")));

    // In the row without tmake this also brings back the script and the PATH that were taken away
    // above.
    installTmake(writingTmake);
    prompt.dialogAnswers << acceptTmakeDialog() << [](QDialog*) { return int(QDialog::Accepted); };
    QVERIFY(project.Generate(false));
    QVERIFY(QFile::exists(QStringLiteral("demo.pro")));
    QVERIFY(QFile::exists(QStringLiteral("Makefile")));
}

// Each row holds one bad name, and the expected problem is that name with a single reason.
// "$$(HOME)/a.cpp" also contains brackets, but only the "$$" is reported.
void TestProjectGenerate::refusedNames_data()
{
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QString>("makefile");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("beforeMembers"); // the name is known before the members generate
    QTest::newRow("expression") << "demo"
                                << "$$(HOME)/a.cpp b.cpp"
                                << ""
                                << "$$(HOME)/a.cpp: it holds \"$$\"" << true;
    QTest::newRow("option") << "demo"
                            << "-rf.cpp"
                            << ""
                            << "-rf.cpp: it starts with \"-\"" << true;
    // Member splits at the first blank only, so its second name is "my b.cpp" and the blank in it
    // must be found.
    QTest::newRow("blank in the second name") << "demo"
                                              << "a.cpp my b.cpp"
                                              << ""
                                              << "my b.cpp: it holds a blank" << true;
    QTest::newRow("blank in the target") << "two words"
                                         << "a.cpp"
                                         << ""
                                         << "two words: it holds a blank" << true;
    // A Makefile name is taken from the tmake dialog, and by the time it is refused the member has
    // been generated once, hence false in the last column.
    QTest::newRow("Makefile as an option") << "demo"
                                           << "a.cpp"
                                           << "-Makefile"
                                           << "-Makefile: it starts with \"-\"" << false;
    // Neither file can quote: only letters, digits and "_ . + - /" are literal.
    QTest::newRow("make variable") << "demo"
                                   << "$(HOME).cpp"
                                   << ""
                                   << "$(HOME).cpp: it holds \"$\"" << true;
    QTest::newRow("semicolon") << "demo"
                               << "a;b.cpp"
                               << ""
                               << "a;b.cpp: it holds \";\"" << true;
    QTest::newRow("backquote") << "demo"
                               << "a`id`.cpp"
                               << ""
                               << "a`id`.cpp: it holds \"`\"" << true;
    QTest::newRow("pipe") << "demo"
                          << "a|b.cpp"
                          << ""
                          << "a|b.cpp: it holds \"|\"" << true;
    QTest::newRow("comment sign") << "demo"
                                  << "a#b.cpp"
                                  << ""
                                  << "a#b.cpp: it holds \"#\"" << true;
    QTest::newRow("rule colon") << "demo"
                                << "a:b.cpp"
                                << ""
                                << "a:b.cpp: it holds \":\"" << true;
    // The literal is broken after \x01 because the "b" that follows is itself a hexadecimal digit
    // and would become part of the escape.
    QTest::newRow("control character") << "demo"
                                       << "a\x01"
                                          "b.cpp"
                                       << ""
                                       << "a\x01"
                                          "b.cpp: it holds a control character"
                                       << true;
    QTest::newRow("target with a wildcard") << "de*mo"
                                            << "a.cpp"
                                            << ""
                                            << "de*mo: it holds \"*\"" << true;
    QTest::newRow("Makefile with a quote") << "demo"
                                           << "a.cpp"
                                           << "Make'file"
                                           << "Make'file: it holds \"'\"" << false;
}

void TestProjectGenerate::refusedNames()
{
    QFETCH(QString, projectName);
    QFETCH(QString, sources);
    QFETCH(QString, makefile);
    QFETCH(QString, problem);
    QFETCH(bool, beforeMembers);
    ScriptedPrompt prompt;
    // The rows refused before the members generate do not depend on this answer; in the others it
    // types the name that is refused.
    prompt.dialogAnswers << acceptTmakeDialog(nullptr, makefile);
    Project project(nullptr, QString());
    project.SetProjectName(projectName);
    Member member(sources, QStringLiteral("a.h"));
    project.GetMembers() << &member;
    QVERIFY(!project.Generate(false));
    // Built from the target, as Generate does it: "two words" contains no point, so the file would
    // be "two words.pro".
    const QString proFile = Project::TargetName(projectName) + QStringLiteral(".pro");
    // The wording depends on the stage. An early refusal says that nothing was generated and
    // demo.pro was not written; a late one speaks of demo.pro alone.
    const QString what = beforeMembers ? "nothing was generated and " + proFile : proFile;
    QCOMPARE(prompt.messageTexts(), QStringList{"These names would not reach tmake as they are, so " + what +
                                                " was not written:\n" + problem});
    // Names known from the start stop the run before any member writes its files.
    QCOMPARE(member.forces.size(), beforeMembers ? 0 : 1);
    QVERIFY(!QFile::exists(proFile));
    QVERIFY(!QFile::exists(QStringLiteral("tmake-args")));
}

void TestProjectGenerate::unwritableTmakeProjectFile()
{
    // A dangling link into a missing directory: the name is free, but no file
    // can be made under it (also not by root).
    QVERIFY(QFile::link(QStringLiteral("missing/demo.pro"), QStringLiteral("demo.pro")));
    ScriptedPrompt prompt;
    prompt.dialogAnswers << acceptTmakeDialog();
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("demo"));
    QVERIFY(!project.Generate(false));
    // With the reason the write failed.
    QCOMPARE(prompt.messageTexts(),
             QStringList{"Couldn't open demo.pro for writting: No such file or directory"});
    QCOMPARE(prompt.requests.last().caption, QStringLiteral("Makefile generation"));
    // Without its project file tmake must not be started at all.
    QVERIFY(!QFile::exists(QStringLiteral("tmake-args")));
}

void TestProjectGenerate::batchModeAsksNothing()
{
    // Unnamed: the target is the project file's base name.
    Prompt::setBatchMode(true);
    // No answers are queued, since batch mode must not ask for any.
    ScriptedPrompt prompt;
    Project project(nullptr, QString());
    project.SetName(QStringLiteral("forms/demo.prj"), false);
    Member member(QStringLiteral("a.cpp"), QStringLiteral("a.h"));
    project.GetMembers() << &member;
    // True is passed here, unlike in the interactive tests, and must reach the member unchanged.
    QVERIFY(project.Generate(true));
    QCOMPARE(member.forces, QList<bool>{true});
    QCOMPARE(prompt.requests.size(), 0);
    QCOMPARE(tmakeArguments(), (QStringList{"-o", "Makefile", "demo.pro"}));
    // The target "demo" comes from "forms/demo.prj", but the file lands in the current directory,
    // not in forms.
    QCOMPARE(TestSupport::readFile(QStringLiteral("demo.pro")),
             QByteArray("TEMPLATE\t= app\nHEADERS \t= a.h\nSOURCES \t= a.cpp\nTARGET \t= demo\n"));
    // The derived target serves this run only and is not stored as the project's name.
    QCOMPARE(project.GetProjectName(), QString());

    // A failure is a message (standard error) and a failed generation.
    installTmake(failingTmake);
    // With demo.pro and an up to date Makefile in place tmake would not be started, so its failure
    // could not be seen. Removing the file forces a full run.
    QFile::remove(QStringLiteral("demo.pro"));
    QVERIFY(!project.Generate(true));
    QCOMPARE(prompt.requests.size(), 1);
    QCOMPARE(prompt.requests.first().kind, PromptRequest::Warning);

    // Nothing to name the target after.
    Project unnamed(nullptr, QString());
    // The base name before the point is empty, so no target can be derived and the generation
    // fails. The count of 2 below includes the message of the failed run above.
    unnamed.SetName(QStringLiteral(".prj"), false);
    QVERIFY(!unnamed.Generate(true));
    QCOMPARE(prompt.requests.size(), 2);
}

// First checks where tmake is looked up, then generates with the tmake that lies beside the
// program in place of the shell script.
void TestProjectGenerate::ourTmakeWritesAMakefile()
{
    // The tmake that is installed beside the program, on qmake6, found
    // there before any other.
    Project::SetTmakeDirectory(QString());
    QCOMPARE(Project::TmakeProgram(), QCoreApplication::applicationDirPath() + QStringLiteral("/tmake"));
    // Compares bytes, so the tmake beside this test must be a copy of the one beside the
    // application. PANEFORGE_BINARY has to expand to a string literal, since QStringLiteral wraps
    // it.
    QCOMPARE(TestSupport::readFile(Project::TmakeProgram()),
             TestSupport::readFile(QFileInfo(QStringLiteral(PANEFORGE_BINARY)).absolutePath() +
                                   QStringLiteral("/tmake")));
    // Without one beside the program, the first on PATH.
    Project::SetTmakeDirectory(dir->filePath(QStringLiteral("none")));
    QCOMPARE(Project::TmakeProgram(), dir->filePath(QStringLiteral("bin/tmake")));
    qputenv("PATH", oldPath);
    Project::SetTmakeDirectory(QString());
    ScriptedPrompt prompt;
    QString editorText;
    prompt.dialogAnswers << acceptTmakeDialog(nullptr, QStringLiteral("out/Makefile.demo"))
                         << [&](QDialog* dialog) {
                                editorText = dialog->findChild<QPlainTextEdit*>()->toPlainText();
                                return int(QDialog::Accepted);
                            };
    // The Makefile is to go into a subdirectory, which is made before tmake runs.
    QDir().mkdir(QStringLiteral("out"));
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("demo"));
    Member member(QStringLiteral("a.cpp"), QStringLiteral("a.h"));
    project.GetMembers() << &member;
    // The messages are added to the failure text because they carry what tmake wrote to standard
    // error.
    QVERIFY2(project.Generate(false), qPrintable(prompt.messageTexts().join(QLatin1Char('\n'))));
    const QByteArray makefile = TestSupport::readFile(QStringLiteral("out/Makefile.demo"));
    QVERIFY(makefile.contains("a.cpp"));
    QVERIFY(editorText.contains(QStringLiteral("a.cpp")));
    // The editor was left without edits: the Makefile keeps its bytes.
    QCOMPARE(TestSupport::readFile(QStringLiteral("out/Makefile.demo")), makefile);

    // A template qmake does not know: no Makefile, and the old one comes back.
    QFile::remove(QStringLiteral("demo.pro"));
    // One answer is enough, as the editor does not come up after a failed run.
    prompt.dialogAnswers << acceptTmakeDialog(nullptr, QStringLiteral("out/Makefile.demo"),
                                              QStringLiteral("/usr/lib/tmake/nosuch.t"));
    QVERIFY(!project.Generate(false));
    QVERIFY(
        prompt.messageTexts().last().startsWith(QStringLiteral("tmake failed with status 1 on demo.pro")));
    QCOMPARE(TestSupport::readFile(QStringLiteral("out/Makefile.demo")), makefile);
    // The failed run must not leave its own demo.pro behind, although it had to write one for
    // tmake to read.
    QVERIFY(!QFile::exists(QStringLiteral("demo.pro")));
}

// Covers the way in from the user interface, where the other tests call Generate directly. The
// answers note the class of the dialog they are given, so the order of the three is checked as
// well as their number.
void TestProjectGenerate::interactiveRoadFromTheProjectMenu()
{
    // A new project of the main window, generated from its context menu:
    // name dialog, tmake dialog, Makefile editor, one after the other.
    ProjectWnd window;
    ScriptedPrompt prompt;
    QStringList asked;
    prompt.dialogAnswers << [&](QDialog* dialog) {
        // metaObject() is virtual, so this is the class of the actual dialog and not QDialog.
        asked << QString::fromLatin1(dialog->metaObject()->className());
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("demo"));
        return int(QDialog::Accepted);
    } << [&](QDialog* dialog) {
        asked << QString::fromLatin1(dialog->metaObject()->className());
        return int(QDialog::Accepted);
    } << [&](QDialog* dialog) {
        asked << QString::fromLatin1(dialog->metaObject()->className());
        return int(QDialog::Accepted);
    };
    // The cast is not checked at run time, so the object that NewObject(1) returns has to be a
    // Project.
    auto* project = static_cast<Project*>(window.NewObject(1));
    QAction* generate = nullptr;
    // The action is found by its visible text, so a change of that menu text has to be made here
    // too.
    for (QAction* action : project->GetMenu()->actions())
        if (action->text() == QLatin1String("Generate Objects"))
            generate = action;
    // Ends the test if the menu has no such action, before the pointer is used.
    QVERIFY(generate);
    // trigger() returns only after the generation is over, with the dialogs answered from the
    // queue, so the results can be compared straight away.
    generate->trigger();
    QCOMPARE(asked, (QStringList{"ProjectDialog", "TMakeDialog", "MakeEdit"}));
    QCOMPARE(project->GetProjectName(), QStringLiteral("demo"));
    // The new project has no members, so the file has the empty line where the two lists would be.
    QCOMPARE(TestSupport::readFile(QStringLiteral("demo.pro")),
             QByteArray("TEMPLATE\t= app\n\nTARGET \t= demo\n"));
    QCOMPARE(tmakeArguments(), (QStringList{"-o", "Makefile", "demo.pro"}));
    QCOMPARE(prompt.messageTexts(), QStringList());
}

QTEST_MAIN(TestProjectGenerate)
#include "tst_projectgenerate.moc"
