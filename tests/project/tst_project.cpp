/*
 * Takes the project document through loading, saving, generating, renaming and membership changes,
 * and compares the files, statuses, object list entries and messages that result. Some tests build
 * a lone Project with members on the stack; those about the object list open or create it through
 * a ProjectWnd. A ScriptedPrompt plays the user: it must exist before the call that asks, hands
 * out queued answers in order and records what was shown in requests, which tests clear before
 * checking a later step. Tests that save members under relative names first switch to a temporary
 * folder.
 */
#include "documents/dialog.h"
#include "documents/dlgobject.h"
#include "documents/dlgparser.h"
#include "editor/widgetlayout.h"
#include "pixmap/pixmap.h"
#include "project/project.h"
#include "scriptedprompt.h"
#include "shell/objectlist.h"
#include "shell/objectlistitem.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/widgettype.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The project document as far as the main window and the object list use it.
class TestProject : public QObject
{
    Q_OBJECT

private slots:
    void loadCreatesMembersInFileOrder();
    void openedProjectListsItsMembers();
    void badHeaderLoadsNothing();
    void saveWritesTheFileAndItsMembers();
    void saveFailureIsReported();
    void saveKeepsAnUnreadMembersFile();
    void unstorableNamesAreRefused_data();
    void unstorableNamesAreRefused();
    void projectFileRoundTrips();
    void metaObject();
    void membershipChangesMarkTheProject();
    void closeHidesEveryMember();
    void objClosedMarksTheMembersEntry();
    void generateGeneratesMembers();
    void rename_data();
    void rename();
    void addObject();
    void addingAMemberTwiceIsRefused();
    void membersOfAnotherKindKeepTheirFiles_data();
    void membersOfAnotherKindKeepTheirFiles();
    void noDocumentsKeepTheirFiles_data();
    void noDocumentsKeepTheirFiles();
    void memberLinesOfOpenDocuments();
    void addObjectOfAnOpenDocument();
};

// Calls Load on a Project built by hand, without the window's OpenObject, to see what loading
// alone does. The members are created from the lines of the project file, so they exist and reach
// StatusLoaded even though their own files are missing.
void TestProject::loadCreatesMembersInFileOrder()
{
    ProjectWnd window;
    ScriptedPrompt prompt; // the member files do not exist
    Project project(&window, QString());
    project.SetName(TestSupport::fixture(QStringLiteral("project/two-members.prj")), false);
    QVERIFY(project.Load());
    QCOMPARE(project.GetProjectName(), QStringLiteral("  two words  ")); // the second Name wins
    QCOMPARE(project.GetMembers().size(), 2);
    QCOMPARE(project.GetMembers().at(0)->GetName(), QStringLiteral("art/a.pix"));
    QCOMPARE(project.GetMembers().at(1)->GetName(), QStringLiteral("b.pix"));
    for (DlgObject* member : project.GetMembers()) {
        QCOMPARE(member->Type(), 2);
        QCOMPARE(member->GetProjects(), QList<Project*>{&project});
        // Shown (not in batch mode), then loaded.
        QCOMPARE(member->GetStatus(), int(StatusLoaded));
    }
    QCOMPARE(project.GetStatus(), int(StatusChanged)); // from SetName; Load sets none
    // The window is only the project's parent here. Neither the project nor its members enter the
    // window's list of open objects through Load.
    QVERIFY(window.GetObjects().isEmpty());
    // Each missing member file is reported by the reader, once.
    QCOMPARE(prompt.messageTexts(),
             (QStringList{"Couldn't open art/a.pix for reading", "Couldn't open b.pix for reading"}));
}

void TestProject::openedProjectListsItsMembers()
{
    ProjectWnd window;
    ScriptedPrompt prompt;
    DlgObject* opened =
        window.OpenObject(TestSupport::fixture(QStringLiteral("project/two-members.prj")), nullptr);
    QVERIFY(opened);
    // Only the project itself counts as an open object of the window; its members are reached
    // through the project, although they have entries in the object list.
    QCOMPARE(window.GetObjects(), QList<DlgObject*>{opened});
    ObjectList* list = window.GetObjectList();
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->EntryAt(0)->DisplayName(), QStringLiteral("two-members.prj"));
    // The entry shows the file name without its folder: the member is named art/a.pix.
    QCOMPARE(list->EntryAt(1)->DisplayName(), QStringLiteral("a.pix"));
    QCOMPARE(list->EntryAt(2)->DisplayName(), QStringLiteral("b.pix"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!list->EntryAt(i)->changedMark);
    // Members report to the object list.
    Pixmap* member = static_cast<Pixmap*>(static_cast<Project*>(opened)->GetMembers().at(1));
    // Member 1 has entry 2, because the project's own entry comes first and shifts its members by
    // one. The change must travel from the member to exactly that entry.
    member->PixmapChanged();
    QVERIFY(list->EntryAt(2)->changedMark);
}

// The file starts directly with the "Project {" block and lacks the "Wendlet:v1.2:Project:" line.
// Load has to fail before it creates a member from the otherwise readable Pixmap line.
void TestProject::badHeaderLoadsNothing()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bad.prj"));
    QVERIFY(TestSupport::writeFile(file, "Project {\nPixmap {a.pix}\n}\n"));
    ScriptedPrompt prompt;
    Project project(nullptr, QString());
    project.SetName(file, false);
    QVERIFY(!project.Load());
    QVERIFY(project.GetMembers().isEmpty());
    QCOMPARE(prompt.messageTexts(), QStringList{"Unknown header"});
    // No file name: nothing to read.
    Project unnamed(nullptr, QString());
    // Load counts a project without a file name as a success, so a new project does not look like
    // a failed one.
    QVERIFY(unnamed.Load());
}

void TestProject::saveWritesTheFileAndItsMembers()
{
    QTemporaryDir dir;
    const QString current = QDir::currentPath();
    QDir::setCurrent(dir.path()); // where the member named without a folder is saved
    ScriptedPrompt prompt;        // the bitmap members report that they cannot save
    Project project(nullptr, QString());
    QSignalSpy saved(&project, &DlgObject::Saved);
    const QString file = dir.filePath(QStringLiteral("demo.prj"));
    project.SetName(file, false);
    QVERIFY(project.Save());
    // A project with no name and no members still gets its header and an empty Name entry, so the
    // file can be read again.
    QCOMPARE(TestSupport::readFile(file), QByteArray("Wendlet:v1.2:Project:\nProject {\nName {}\n}\n"));

    Pixmap logo(nullptr, QString());
    logo.SetName(QStringLiteral("logo.pix"), false);
    // Named by its whole path, in a folder that does not exist.
    const QString artFile = dir.filePath(QStringLiteral("art/x y.pix"));
    Pixmap art(nullptr, QString());
    art.SetName(artFile, false);
    for (Pixmap* member : {&logo, &art}) {
        // Membership is recorded on both sides: EnterProject puts the project into the member's
        // list, and AddToProject puts the member into the project's list. Neither call does the
        // other's part.
        member->EnterProject(&project);
        project.AddToProject(member);
    }
    project.SetProjectName(QStringLiteral("demo"));
    QVERIFY(project.Save());
    // Member lines follow the order of adding. The path is written in full between the braces, so
    // its blank needs no quoting.
    QCOMPARE(TestSupport::readFile(file), QByteArray("Wendlet:v1.2:Project:\n"
                                                     "Project {\n"
                                                     "Name {demo}\n"
                                                     "Pixmap {logo.pix}\n"
                                                     "Pixmap {" +
                                                     artFile.toUtf8() +
                                                     "}\n"
                                                     "}\n"));
    // One signal for each of the two saves. The project reaches StatusSaved even though its
    // members have messages of their own.
    QCOMPARE(saved.size(), 2);
    QCOMPARE(project.GetStatus(), int(StatusSaved));

    // Read back: the same members in the same order.
    Project again(nullptr, QString());
    again.SetName(file, false);
    QVERIFY(again.Load());
    QCOMPARE(again.GetProjectName(), QStringLiteral("demo"));
    QCOMPARE(again.GetMembers().size(), 2);
    QCOMPARE(again.GetMembers().at(1)->GetName(), artFile);
    // Leaves the temporary folder while dir still exists; dir deletes it when the function
    // returns.
    QDir::setCurrent(current);
}

void TestProject::saveFailureIsReported()
{
    // A name that cannot be written (a directory is in the way).
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    Project project(nullptr, QString());
    Pixmap member(nullptr, QString());
    member.SetName(dir.filePath(QStringLiteral("member.pix")), false);
    // GetMembers returns the project's own list, so this adds the member without the signal and
    // the status change that AddToProject brings.
    project.GetMembers() << &member;
    QSignalSpy saved(&project, &DlgObject::Saved);
    // The project is named after the folder itself, so opening that name for writing fails.
    project.SetName(dir.path(), false);
    QVERIFY(!project.Save());
    QCOMPARE(saved.size(), 0);
    // SetName set this status, and the failed save must leave it, or the unsaved project would
    // pass for a saved one.
    QCOMPARE(project.GetStatus(), int(StatusChanged));
    // The single request is the project's own failure. A second one would mean that saving went on
    // to the member.
    QCOMPARE(prompt.requests.size(), 1);
    QCOMPARE(prompt.requests.first().caption, QStringLiteral("Error..."));
    QCOMPARE(prompt.requests.first().file, dir.path());
    QVERIFY(!QFile::exists(member.GetName())); // members are not saved either
}

void TestProject::saveKeepsAnUnreadMembersFile()
{
    // bad.dlg exists but its header is refused: saving its empty document
    // over it would lose the file. missing.dlg does not exist: saving makes it.
    QTemporaryDir dir;
    const QString current = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QByteArray bad = "Dialog {\n\tClassName {Kept}\n}\n";
    QVERIFY(TestSupport::writeFile(QStringLiteral("bad.dlg"), bad));
    const QByteArray text =
        "Wendlet:v1.2:Project:\nProject {\nName {p}\nDialog {bad.dlg}\nDialog {missing.dlg}\n}\n";
    QVERIFY(TestSupport::writeFile(QStringLiteral("p.prj"), text));
    {
        // The inner block destroys the window and its documents before the current directory is
        // restored and the temporary folder goes away.
        ProjectWnd window;
        ScriptedPrompt prompt;
        Project* project = static_cast<Project*>(window.OpenObject(QStringLiteral("p.prj"), nullptr));
        QVERIFY(project);
        QCOMPARE(project->GetMembers().size(), 2);
        // Opening reported the refused header and the missing file. Those messages are dropped so
        // that the checks below see only what Save reports.
        prompt.requests.clear();
        QSignalSpy saved(project, &DlgObject::Saved);
        // Skipping a member is not a failure of the project: Save returns true, emits Saved and
        // names the skipped member in one warning.
        QVERIFY(project->Save());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(TestSupport::readFile(QStringLiteral("p.prj")), text);
        QCOMPARE(TestSupport::readFile(QStringLiteral("bad.dlg")), bad);
        // A missing file has no contents to lose, so this member is saved and its file created,
        // unlike bad.dlg.
        QVERIFY(QFile::exists(QStringLiteral("missing.dlg")));
        QCOMPARE(prompt.messageTexts(),
                 QStringList{"The project p.prj was saved, but not these members:\nbad.dlg (it could not be "
                             "read when the project was opened, so its file is kept; save it on its own to "
                             "replace it)"});
        QCOMPARE(prompt.requests.first().file, QStringLiteral("p.prj"));

        // Saved on its own, the member's file holds what it shows: the
        // project saves it from then on.
        DlgObject* unread = project->GetMembers().first();
        // Emitting the signal by hand stands for a save of the member alone, without writing its
        // file. The project reacts to the signal and no longer treats the member as unread.
        emit unread->Saved(unread);
        prompt.requests.clear();
        QVERIFY(project->Save());
        QCOMPARE(prompt.requests.size(), 0);
        // The original file had no header line, so finding one proves that the project has now
        // written the member's document over it.
        QVERIFY(TestSupport::readFile(QStringLiteral("bad.dlg")).startsWith("Wendlet:v1.2:Dialog:\n"));
    }
    QDir::setCurrent(current);
}

void TestProject::unstorableNamesAreRefused_data()
{
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("memberName");
    QTest::addColumn<QString>("message");
    // A closing brace ends a value in the project file, so "Name {a}b}" could not come back as
    // "a}b". Each row has one bad name and one good name, which ties the message to the name at
    // fault.
    QTest::newRow("project name")
        << "a}b"
        << "m.pix"
        << "The project name must not contain the character \"}\": the project file could not read it back.";
    QTest::newRow("member")
        << "p"
        << "m}.pix"
        << "The member file name m}.pix must not contain the character \"}\": the project "
           "file could not read it back.";
}

void TestProject::unstorableNamesAreRefused()
{
    QFETCH(QString, projectName);
    QFETCH(QString, memberName);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.prj"));
    // The old contents show that the names are checked before the file is opened for writing,
    // since opening it would already empty it.
    QVERIFY(TestSupport::writeFile(file, "old"));
    ScriptedPrompt prompt;
    Project project(nullptr, QString());
    project.SetName(file, false);
    project.SetProjectName(projectName);
    Pixmap member(nullptr, QString());
    member.SetName(memberName, false);
    project.GetMembers() << &member;
    QSignalSpy saved(&project, &DlgObject::Saved);
    QVERIFY(!project.Save());
    // The message from the table gives the reason; Save adds which file was left unsaved. Exactly
    // one message is expected.
    QCOMPARE(prompt.messageTexts(), QStringList{message + " " + file + " was not saved."});
    QCOMPARE(TestSupport::readFile(file), QByteArray("old"));
    QCOMPARE(saved.size(), 0);
}

void TestProject::projectFileRoundTrips()
{
    // Opened and saved again: the same bytes, members in the same order.
    QTemporaryDir dir;
    const QString current = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QByteArray text = TestSupport::readFile(TestSupport::fixture(QStringLiteral("project/demo.prj")));
    QVERIFY(!text.isEmpty());
    QVERIFY(TestSupport::writeFile(QStringLiteral("demo.prj"), text));
    QVERIFY(QDir().mkdir(QStringLiteral("forms")));
    // The member documents are written here so that they can be read. An unreadable member would
    // bring the warning about kept files into a test that is about the project file's bytes.
    QVERIFY(TestSupport::writeFile(QStringLiteral("forms/main.dlg"),
                                   "Wendlet:v1.2:Dialog:\nDialog {\n\tClassName {Main}\n}\n"));
    QVERIFY(TestSupport::writeFile(QStringLiteral("logo.pix"),
                                   "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {logo.bmp}\n}\n"));
    {
        ProjectWnd window;
        ScriptedPrompt prompt; // bitmaps may report what they cannot do
        Project* project = static_cast<Project*>(window.OpenObject(QStringLiteral("demo.prj"), nullptr));
        QVERIFY(project);
        // The blanks at both ends belong to the name. Trimming them on reading would change the
        // bytes written below.
        QCOMPARE(project->GetProjectName(), QStringLiteral(" demo project "));
        QVERIFY(project->Save());
        QCOMPARE(TestSupport::readFile(QStringLiteral("demo.prj")), text);
    }
    QDir::setCurrent(current);
}

void TestProject::metaObject()
{
    // Pins the slots that Project declares, by signature and in order of declaration. Adding,
    // renaming or reordering a slot in the class needs the same change in this list.
    const QMetaObject* meta = &Project::staticMetaObject;
    QCOMPARE(meta->className(), "Project");
    QCOMPARE(meta->superClass()->className(), "DlgObject");
    QStringList names;
    // Starting at methodOffset leaves out what DlgObject and QObject declare, and the type check
    // leaves out signals and other invokable methods.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(meta->method(i).methodSignature());
    QCOMPARE(names,
             (QStringList{"Load()", "Save()", "Generate(bool)", "Hide()", "Show()", "Raise()",
                          "EnterProject(const Project*)", "LeaveProject(const Project*)",
                          "InProject(const Project*)", "CPAvailable(bool)", "AddToProject(DlgObject*)",
                          "RemoveFromProject(DlgObject*)", "Rename()", "RestoreProject(QString&,QString&)",
                          "ObjClosed(DlgObject*)", "AddObject()"}));
}

void TestProject::membershipChangesMarkTheProject()
{
    Project project(nullptr, QString());
    Pixmap member(nullptr, QString());
    QSignalSpy changed(&project, &DlgObject::Changed);
    // The member is shown first so that the StatusHidden found after its removal is an effect of
    // RemoveFromProject and not its initial state.
    member.Show();
    project.AddToProject(&member);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(project.GetStatus(), int(StatusChanged));
    QVERIFY(!member.InProject()); // the caller keeps the member's own list
    // Resets the status so that the removal has to set StatusChanged again. SetStatus emits no
    // Changed, which is why the count below is 2 and not 3.
    project.SetStatus(StatusSaved);
    project.RemoveFromProject(&member);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(project.GetStatus(), int(StatusChanged));
    // Removal also hides the member, so no editor of it stays open on the project's behalf.
    QCOMPARE(member.GetStatus(), int(StatusHidden));
    QVERIFY(project.GetMembers().isEmpty());
}

void TestProject::closeHidesEveryMember()
{
    Project project(nullptr, QString());
    Pixmap a(nullptr, QString());
    Pixmap b(nullptr, QString());
    project.GetMembers() << &a << &b;
    a.Show();
    b.Show();
    // Hiding is not a change to the document: the status set here must still be there after the
    // members have been hidden.
    project.SetStatus(StatusSaved);
    project.Hide();
    QCOMPARE(a.GetStatus(), int(StatusHidden));
    QCOMPARE(b.GetStatus(), int(StatusHidden));
    QCOMPARE(project.GetStatus(), int(StatusSaved));
}

void TestProject::objClosedMarksTheMembersEntry()
{
    ProjectWnd window;
    ScriptedPrompt prompt;
    DlgObject* opened =
        window.OpenObject(TestSupport::fixture(QStringLiteral("project/two-members.prj")), nullptr);
    Project* project = static_cast<Project*>(opened);
    DlgObject* member = project->GetMembers().at(0);
    // The signal is emitted by hand in place of closing an editor. The project has to pass it on
    // to the object list for this member alone.
    emit member->Closed(member);
    QVERIFY(window.GetObjectList()->EntryAt(1)->closedMark);
    QVERIFY(!window.GetObjectList()->EntryAt(2)->closedMark);
}

void TestProject::generateGeneratesMembers()
{
    // A member that records what it was asked.
    class Member : public Pixmap
    {
    public:
        Member() : Pixmap(nullptr, QString()) {}
        // Replaces the virtual function that Project calls for each member, so no source files are
        // written. The argument is recorded and the result is chosen by the test.
        bool Generate(bool force) override
        {
            forces.append(force);
            return result;
        }
        QList<bool> forces;
        // What Generate reports. Setting it to false makes the member fail without a real error.
        bool result = true;
    };
    // Named, so that no name dialog is asked; the tmake dialog is cancelled,
    // which ends the tmake step after the members.
    ScriptedPrompt prompt;
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("p"));
    Member a, b;
    project.GetMembers() << &a << &b;
    // Generating succeeds although the tmake dialog is cancelled, because both members succeeded.
    QVERIFY(project.Generate(true));
    QVERIFY(!project.MembersFailed());
    a.result = false;
    // The first run may have left requests behind, so the second run is measured from this count:
    // it may add exactly one, the warning.
    const qsizetype asked = prompt.requests.size();
    QVERIFY(!project.Generate());
    QVERIFY(project.MembersFailed()); // recorded, and the others still generated
    // The flag reaches each member unchanged: true from the first call, false from the second,
    // which passes no argument. The list of b shows that the failure of a, which comes first, did
    // not stop the loop.
    QCOMPARE(a.forces, (QList<bool>{true, false}));
    QCOMPARE(b.forces, (QList<bool>{true, false}));
    // Without that member's files no tmake step: its dialog is not even shown.
    QCOMPARE(prompt.requests.size(), asked + 1);
    QCOMPARE(prompt.requests.last().kind, PromptRequest::Warning);
}

void TestProject::rename_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("changed"); // the name is saved, so a new one is a change
    // The typed text is taken as it is, including the blanks around it.
    QTest::newRow("ok") << int(QDialog::Accepted) << "  new name "
                        << "  new name " << true;
    // An empty name is accepted like any other, so clearing the field counts as a change from
    // "old".
    QTest::newRow("ok on empty field") << int(QDialog::Accepted) << ""
                                       << "" << true;
    // Accepting the dialog with the name untouched must not mark the project as changed.
    QTest::newRow("ok, same name") << int(QDialog::Accepted) << "old"
                                   << "old" << false;
    QTest::newRow("cancel") << int(QDialog::Rejected) << "typed"
                            << "old" << false;
}

void TestProject::rename()
{
    QFETCH(int, result);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, changed);
    ScriptedPrompt prompt;
    QString preset;
    QString className;
    // Runs in place of the user when Rename shows its dialog: it notes the text the field starts
    // with, types the new one and returns the dialog's result. The captured variables are filled
    // while Rename is running, so they can be checked only after it.
    prompt.dialogAnswers << [&](QDialog* dialog) {
        className = QString::fromLatin1(dialog->metaObject()->className());
        QLineEdit* edit = dialog->findChild<QLineEdit*>(QStringLiteral("LineEdit_1"));
        preset = edit->text();
        edit->setText(typed);
        return result;
    };
    Project project(nullptr, QString());
    project.SetProjectName(QStringLiteral("old"));
    // Starts from a saved project, so StatusChanged below can come only from Rename.
    project.SetStatus(StatusSaved);
    QSignalSpy changedSpy(&project, &DlgObject::Changed);
    project.Rename();
    QCOMPARE(preset, QStringLiteral("old"));
    QCOMPARE(project.GetProjectName(), expected);
    QCOMPARE(changedSpy.size(), changed ? 1 : 0);
    QCOMPARE(project.GetStatus(), int(changed ? StatusChanged : StatusSaved));
    QCOMPARE(className, QStringLiteral("ProjectDialog"));
}

void TestProject::addObject()
{
    QTemporaryDir dir;
    const QString member = dir.filePath(QStringLiteral("m.pix"));
    QVERIFY(TestSupport::writeFile(member, "Wendlet:v1.2:Pixmap:\nPixmap {\n}\n"));
    const QString other = dir.filePath(QStringLiteral("o.prj"));
    QVERIFY(TestSupport::writeFile(other, "Wendlet:v1.2:Project:\nProject {\n}\n"));
    ProjectWnd window;
    ScriptedPrompt prompt;
    // The cast relies on NewObject(1) creating a project.
    Project* project = static_cast<Project*>(window.NewObject(1));
    QSignalSpy changed(project, &DlgObject::Changed);

    const QString image = dir.filePath(QStringLiteral("logo.bmp"));
    QVERIFY(TestSupport::writeFile(image, "BM not a document\n"));
    // Each AddObject call takes the next answer. The empty string stands for a cancelled file
    // dialog; the next two are refused and the last is added.
    prompt.fileAnswers << QString() << other << image << member;
    project->AddObject(); // cancelled
    project->AddObject(); // a project is refused
    project->AddObject(); // so is a file that is no document, by its name
    QVERIFY(project->GetMembers().isEmpty());
    // Only the project's own entry is in the list, so the refused files left none behind.
    QCOMPARE(window.GetObjectList()->count(), 1);
    QCOMPARE(prompt.messageTexts().size(), 2);
    QCOMPARE(prompt.messageTexts().last(), image + " is no document (its first line is not a header such as "
                                                   "\"Wendlet:v1.2:Dialog:\"), so it was not added.");
    project->AddObject();
    QCOMPARE(project->GetMembers().size(), 1);
    DlgObject* added = project->GetMembers().first();
    QCOMPARE(added->GetName(), member);
    // AddObject records the membership on the member's side as well, which AddToProject alone
    // leaves to its caller.
    QVERIFY(added->InProject(project));
    // One signal after four calls: neither the cancelled dialog nor the two refusals mark the
    // project as changed.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(window.GetObjectList()->count(), 2);
    QCOMPARE(window.GetObjectList()->EntryAt(1)->object, added);
    // The new member is in the object list but not among the window's open objects, just as when a
    // project is opened.
    QCOMPARE(window.GetObjects().size(), 1);
}

void TestProject::addingAMemberTwiceIsRefused()
{
    // A second entry would list its files twice in the tmake project file,
    // whose Makefile then compiles and links them twice.
    QTemporaryDir dir;
    const QString member = dir.filePath(QStringLiteral("m.pix"));
    QVERIFY(TestSupport::writeFile(member, "Wendlet:v1.2:Pixmap:\nPixmap {\n}\n"));
    ProjectWnd window;
    ScriptedPrompt prompt;
    Project* project = static_cast<Project*>(window.NewObject(1));
    QSignalSpy changed(project, &DlgObject::Changed);

    // The third answer spells the same file with an extra "/./", so comparing the path strings
    // would miss it. Membership has to be decided by the file that a path leads to.
    prompt.fileAnswers << member << member << dir.path() + QStringLiteral("/./m.pix");
    project->AddObject();
    project->AddObject();
    project->AddObject();
    QCOMPARE(project->GetMembers().size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(window.GetObjectList()->count(), 2);
    const QString message = member + QStringLiteral(" is already a member of this project.");
    // Both refusals show the name the member already has, even where another spelling was picked.
    QCOMPARE(prompt.messageTexts(), (QStringList{message, message}));
    QCOMPARE(prompt.requests.last().caption, QStringLiteral("Warning"));
}

namespace {

// A dialog with a single Label. The tests add a second one and then count "\nLabel {\n" in the
// saved file: 1 means the old contents, 2 means the change was written.
const QByteArray dialogText =
    "Wendlet:v1.2:Dialog:\nDialog {\n\tClassName {D}\n}\nWidgetLayout {\nSize {200 100}\n"
    "Label {\n\t\tName {Label_1}\n\t\tRect {10 10 100 30}\n}\n}\n";

// The titles of the shown windows but the main window, sorted.
QStringList shownEditors()
{
    QStringList titles;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !qobject_cast<ProjectWnd*>(widget))
            titles << widget->windowTitle();
    // Qt promises no order for topLevelWidgets, so the titles are sorted before they are compared.
    titles.sort();
    return titles;
}

// Changes the current directory for the life of the object.
struct InFolder
{
    // The old path is read in the initializer, before the body changes the directory. Declare the
    // object after its QTemporaryDir: it is then destroyed first, and the process has left the
    // folder when that is deleted. The destructor also runs when a failed check returns early.
    explicit InFolder(const QString& folder) : old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(old); }
    QString old;
};

} // namespace

void TestProject::membersOfAnotherKindKeepTheirFiles_data()
{
    QTest::addColumn<QString>("way");
    // The three rows reach the same saving code by different routes: the project's menu, the main
    // window's save, and the question asked on quitting.
    QTest::newRow("Save Project") << "Save Project";
    QTest::newRow("Save All") << "Save All";
    QTest::newRow("the exit warning's Save All") << "exit";
}

// A member line names its kind; a file whose header names another one is
// neither read nor saved over as the line's kind, and its line stays.
void TestProject::membersOfAnotherKindKeepTheirFiles()
{
    QFETCH(QString, way);
    QTemporaryDir dir;
    InFolder folder(dir.path());
    const QByteArray inner = "Wendlet:v1.2:Project:\nProject {\nName {inner}\nDialog {good.dlg}\n}\n";
    // Two of the three lines name the wrong kind: inner.prj is a project listed as a Dialog, and
    // d.dlg is a dialog listed as a Pixmap. Only good.dlg matches its line and becomes a member.
    const QByteArray outer = "Wendlet:v1.2:Project:\nProject {\nName {outer}\nDialog {inner.prj}\n"
                             "Dialog {good.dlg}\nPixmap {d.dlg}\n}\n";
    QVERIFY(TestSupport::writeFile(QStringLiteral("inner.prj"), inner));
    QVERIFY(TestSupport::writeFile(QStringLiteral("d.dlg"), dialogText));
    QVERIFY(TestSupport::writeFile(QStringLiteral("good.dlg"), dialogText));
    QVERIFY(TestSupport::writeFile(QStringLiteral("outer.prj"), outer));
    ProjectWnd window;
    ScriptedPrompt prompt;
    Project* project = static_cast<Project*>(window.OpenObject(QStringLiteral("outer.prj"), nullptr));
    QVERIFY(project);
    QCOMPARE(
        prompt.messageTexts(),
        (QStringList{"inner.prj is a Project file, but the project lists it as a Dialog: it is not opened, "
                     "and the project keeps its line as it is.",
                     "d.dlg is a Dialog file, but the project lists it as a Pixmap: it is not opened, and "
                     "the project keeps its line as it is."}));
    QCOMPARE(prompt.requests.first().caption, QStringLiteral("Warning"));
    QCOMPARE(prompt.requests.first().file, QStringLiteral("outer.prj"));
    QCOMPARE(project->GetMembers().size(), 1);
    DlgObject* good = project->GetMembers().first();
    QCOMPARE(good->GetName(), QStringLiteral("good.dlg"));
    // The two lines that were not opened leave the load incomplete, although OpenObject still
    // returned the project.
    QVERIFY(!project->LoadedCompletely());
    QCOMPARE(shownEditors(), QStringList{"Paneforge: good.dlg"});
    ObjectList* list = window.GetObjectList();
    QCOMPARE(list->count(), 2);

    prompt.requests.clear();
    // Gives the good member an unsaved change, so that each way of saving has something to write.
    static_cast<Dialog*>(good)->GetWidgetSet()->AddWidget(Label);
    if (way == "Save Project") {
        QAction* save = nullptr;
        // The action is looked up by its text in the project's menu, so renaming the menu entry
        // makes the check below fail.
        for (QAction* action : project->GetMenu()->actions())
            if (action->text() == QStringLiteral("Save Project"))
                save = action;
        QVERIFY(save);
        save->trigger();
    } else if (way == "Save All") {
        window.ObjectSave();
    } else {
        // Answers the exit warning with its first button, which is Save All. It must be queued
        // before quit asks.
        prompt.buttonAnswers << 0;
        QVERIFY(TestSupport::endsProgram([&] { window.quit(); }));
    }
    // Nothing is asked about a bitmap, since none was made.
    for (const PromptRequest& request : prompt.requests)
        QVERIFY2(request.caption == QStringLiteral("Warning") && request.kind == PromptRequest::Question,
                 qPrintable(request.text));
    QCOMPARE(TestSupport::readFile(QStringLiteral("inner.prj")), inner);
    QCOMPARE(TestSupport::readFile(QStringLiteral("d.dlg")), dialogText);
    // The project was saved with one member in its list, yet the file has all three lines in their
    // old order, so the unopened lines were kept and put back in place.
    QCOMPARE(TestSupport::readFile(QStringLiteral("outer.prj")), outer);
    QCOMPARE(TestSupport::readFile(QStringLiteral("good.dlg")).count("\nLabel {\n"), 2);
    // Saving cleared the change mark of good.dlg, and the lines that were not opened leave no name
    // behind as unsaved.
    QVERIFY(list->ChangedNames().isEmpty());
}

void TestProject::noDocumentsKeepTheirFiles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents"); // "BMP": an image; empty with a size: that many zero bytes
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    // %1 is the file name and %2 the kind. The two-argument arg call fills both places of %2 in
    // one pass.
    const QString noDocument =
        "%1 is no %2 document (its first line is not the header \"Wendlet:v1.2:%2:\"): "
        "the project keeps it as a member without reading it, and saving the project "
        "leaves the file as it is.";
    QTest::newRow("image named instead of its bitmap document")
        << "Pixmap"
        << "logo.bmp" << QByteArray("BMP") << qint64(0) << noDocument.arg("logo.bmp", "Pixmap");
    QTest::newRow("text named as a dialog")
        << "Dialog"
        << "notes.txt" << QByteArray("just notes\n") << qint64(0) << noDocument.arg("notes.txt", "Dialog");
    // An empty file has no first line at all and is treated like one with a wrong header, not like
    // a new document.
    QTest::newRow("empty file") << "Pixmap"
                                << "empty.pix" << QByteArray() << qint64(0)
                                << noDocument.arg("empty.pix", "Pixmap");
    // The reader names the file itself; the bitmap document was not read.
    QTest::newRow("bitmap document too large to read")
        << "Pixmap"
        << "big.pix" << QByteArray() << DlgParser::MaxDocumentSize + 1
        << "Couldn't read big.pix: it is larger than 1073741824 bytes (1 GiB), more than any document holds";
}

// A member line naming a file that is no document of its kind: the message
// names the file, and saving the project never replaces it.
void TestProject::noDocumentsKeepTheirFiles()
{
    QFETCH(QString, key);
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    QTemporaryDir dir;
    InFolder folder(dir.path());
    // The table cannot hold the encoded image, so "BMP" is swapped for the bytes written here. The
    // comparison after saving then uses the real contents.
    if (contents == "BMP") {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(file, "BMP"));
        contents = TestSupport::readFile(file);
    } else {
        QVERIFY(TestSupport::writeFile(file, contents));
        if (size > 0)
            QVERIFY(QFile::resize(file, size)); // sparse: no disk taken
    }
    const QByteArray text =
        "Wendlet:v1.2:Project:\nProject {\nName {p}\n" + key.toUtf8() + " {" + file.toUtf8() + "}\n}\n";
    QVERIFY(TestSupport::writeFile(QStringLiteral("p.prj"), text));
    ProjectWnd window;
    ScriptedPrompt prompt;
    auto* project = static_cast<Project*>(window.OpenObject(QStringLiteral("p.prj"), nullptr));
    QVERIFY(project);
    QCOMPARE(prompt.messageTexts(), QStringList{message});
    // A file that is too large is reported by the reader under its own name; the other rows are
    // reported by the project, under the project file's name.
    QCOMPARE(prompt.requests.first().file, size > 0 ? file : QStringLiteral("p.prj"));
    // Unlike a file of another kind, a file that is no document still gives a member, which merely
    // stays unread.
    QCOMPARE(project->GetMembers().size(), 1);
    QCOMPARE(project->GetMembers().first()->GetName(), file);

    prompt.requests.clear();
    prompt.buttonAnswers << 0; // "Take Default", should a bitmap ask for its image's name
    QVERIFY(project->Save());
    QCOMPARE(
        prompt.messageTexts(),
        QStringList{"The project p.prj was saved, but not these members:\n" + file +
                    " (it could not be read when the project was opened, so its file is kept; save it on "
                    "its own to replace it)"});
    QCOMPARE(TestSupport::readFile(QStringLiteral("p.prj")), text);
    // The size is compared in every row, the contents only in the small ones, which spares reading
    // more than 1 GiB into memory.
    QCOMPARE(QFileInfo(file).size(), size > 0 ? size : qint64(contents.size()));
    if (size == 0)
        QCOMPARE(TestSupport::readFile(file), contents);
    // Just the project file and the member's file. Hidden files are counted too, so a leftover
    // temporary or backup file would show.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name).size(), 2);
}

// A member line naming a file that is open already makes that document the
// member: it keeps what it shows, and the project file keeps the line.
void TestProject::memberLinesOfOpenDocuments()
{
    QTemporaryDir dir;
    InFolder folder(dir.path());
    QVERIFY(TestSupport::writeFile(QStringLiteral("a.dlg"), dialogText));
    // Both lines lead to the file that is opened below by its full path, so three spellings of one
    // file meet in this test.
    const QByteArray projectText = "Wendlet:v1.2:Project:\nProject {\nName {p}\nDialog {./a.dlg}\n"
                                   "Dialog {a.dlg}\n}\n";
    QVERIFY(TestSupport::writeFile(QStringLiteral("p.prj"), projectText));
    ProjectWnd window;
    ScriptedPrompt prompt;
    // qobject_cast gives null for another kind of document, so the check that follows covers both
    // the opening and the kind.
    Dialog* dialog = qobject_cast<Dialog*>(window.OpenObject(dir.filePath(QStringLiteral("a.dlg")), nullptr));
    QVERIFY(dialog);
    // An unsaved change makes a second reading visible: the file holds one widget, the open
    // document two.
    dialog->GetWidgetSet()->AddWidget(Label);
    QCOMPARE(dialog->GetWidgetSet()->WidgetCount(), 2);

    Project* project = static_cast<Project*>(window.OpenObject(QStringLiteral("p.prj"), nullptr));
    QVERIFY(project);
    // The same object is expected, not an equal one: the project takes over the open document and
    // enters itself in its list of projects.
    QCOMPARE(project->GetMembers(), QList<DlgObject*>{dialog});
    QCOMPARE(dialog->GetProjects(), QList<Project*>{project});
    QCOMPARE(dialog->GetWidgetSet()->WidgetCount(), 2); // not read again
    // The line that names it again is kept, not opened twice.
    QCOMPARE(prompt.messageTexts(),
             QStringList{"a.dlg is listed more than once in the project: it is opened once, and the project "
                         "keeps its other lines as they are."});
    ObjectList* list = window.GetObjectList();
    QCOMPARE(list->count(), 2);
    // The dialog was opened first, but its entry now follows the project's, as for any member. The
    // count of 2 shows that the entry was moved and not repeated.
    QCOMPARE(list->EntryAt(0)->object, static_cast<DlgObject*>(project));
    QCOMPARE(list->EntryAt(1)->object, static_cast<DlgObject*>(dialog));
    // The mark has to survive the move, or the unsaved widget would no longer be announced.
    QVERIFY(list->EntryAt(1)->changedMark);
    QCOMPARE(shownEditors(), QStringList{"Paneforge: " + dir.filePath(QStringLiteral("a.dlg"))});

    QVERIFY(project->Save());
    // The document's name is its full path, yet the file keeps "./a.dlg" and the repeated line:
    // saving uses the lines as they were read.
    QCOMPARE(TestSupport::readFile(QStringLiteral("p.prj")), projectText);
    // The member was taken over from an open document, so it does not count as unread and the
    // project saves it, with its second Label.
    QCOMPARE(TestSupport::readFile(QStringLiteral("a.dlg")).count("\nLabel {\n"), 2);
    QVERIFY(list->ChangedNames().isEmpty());
}

void TestProject::addObjectOfAnOpenDocument()
{
    QTemporaryDir dir;
    InFolder folder(dir.path());
    QVERIFY(TestSupport::writeFile(QStringLiteral("m.pix"), "Wendlet:v1.2:Pixmap:\nPixmap {\n}\n"));
    ProjectWnd window;
    ScriptedPrompt prompt;
    Pixmap* pixmap = qobject_cast<Pixmap*>(window.OpenObject(dir.filePath(QStringLiteral("m.pix")), nullptr));
    QVERIFY(pixmap);
    // Marks the bitmap as changed before it joins the project, to see whether its mark is kept.
    pixmap->PixmapChanged();
    Project* project = static_cast<Project*>(window.NewObject(1));
    // The relative answer leads to the open file only because folder has made its directory the
    // current one.
    prompt.fileAnswers << QStringLiteral("./m.pix");
    project->AddObject();
    QCOMPARE(project->GetMembers(), QList<DlgObject*>{pixmap});
    QCOMPARE(pixmap->GetProjects(), QList<Project*>{project});
    // Joining does not rename the document to the spelling picked in the file dialog.
    QCOMPARE(pixmap->GetName(), dir.filePath(QStringLiteral("m.pix")));
    ObjectList* list = window.GetObjectList();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->EntryAt(0)->object, static_cast<DlgObject*>(project));
    QCOMPARE(list->EntryAt(1)->object, static_cast<DlgObject*>(pixmap));
    QVERIFY(list->EntryAt(1)->changedMark);
    // A file that is already open is no obstacle: nothing is asked and nothing is refused, unlike
    // a file that is already a member.
    QCOMPARE(prompt.messageTexts(), QStringList());
    QCOMPARE(shownEditors(), (QStringList{"Paneforge : " + dir.filePath(QStringLiteral("m.pix"))}));
}

// Creates the application object that the windows and dialogs in these tests need before any test
// runs.
QTEST_MAIN(TestProject)
#include "tst_project.moc"
