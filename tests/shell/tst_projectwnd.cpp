/*
 * Runs the main window through its menus, tool buttons and public methods, and checks the
 * documents, list entries and files that result. init makes a shared temporary directory the
 * current one and empties the clipboard. ScriptedPrompt stands in for the user: a test queues its
 * answers before the action and afterwards reads which questions were asked. Many tests build
 * small document files by hand and open them through OpenObject or an Open command. Numbers for
 * new names are counted for the whole process, so tests first learn the next one with nextNumber
 * instead of assuming a value.
 */
#include "documents/dialog.h"
#include "documents/dlgobject.h"
#include "editor/dialogwnd.h"
#include "editor/widgetlayout.h"
#include "layout/layouthelper.h"
#include "layout/layoutwnd.h"
#include "pixmap/pixmap.h"
#include "pixmap/pixmapwnd.h"
#include "project/project.h"
#include "scriptedprompt.h"
#include "shell/icontable.h"
#include "shell/objectlist.h"
#include "shell/objectlistitem.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "shell/startupoptions.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// Drives the main window through its actions.
class TestProjectWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menusAndToolBar();
    void newNamesShareOneCounter();
    void newNamesSkipListedAndExistingFiles();
    void toolButtonsFollowTheList();
    void openObject();
    void openSameFileTwice_data();
    void openSameFileTwice();
    void openedAgainComesToTheFront();
    void openingAMemberAgain();
    void minimizedWindowComesBackRestored_data();
    void minimizedWindowComesBackRestored();
    void clipboardText_data();
    void clipboardText();
    void newDocumentLearnsClipboardState();
    void newCPBufferAndTransferFile();
    void saveAll();
    void exitAsksAboutChanges_data();
    void exitAsksAboutChanges();
    void closingTheWindowEndsTheProgram();
    void batchModeShowsNothing_data();
    void batchModeShowsNothing();
    void dialogsAndProjectsShareTheCounter();
    void everyToolButtonFits();

private:
    QStringList entryNames(ProjectWnd& window) const;
    QToolButton* toolButton(ProjectWnd& window, const QString& tip) const;
    int nextNumber(ProjectWnd& window);

    // One directory serves the whole run, so files written by one test are still there for the
    // next. Tests therefore use names of their own or overwrite what they need.
    QTemporaryDir dir;
    QString oldCurrent;
};

void TestProjectWnd::initTestCase()
{
    // Remembered once, before init changes the current directory for the first time.
    oldCurrent = QDir::currentPath();
}

void TestProjectWnd::init()
{
    // New documents are saved relative to the current directory.
    QVERIFY(QDir::setCurrent(dir.path()));
    // The clipboard outlives each window, so text from an earlier test would otherwise change what
    // a new window reports.
    QApplication::clipboard()->clear();
}

void TestProjectWnd::cleanup()
{
    // Leaves the temporary directory, so that it is not the current one when it is deleted at the
    // end of the run.
    QDir::setCurrent(oldCurrent);
}

QStringList TestProjectWnd::entryNames(ProjectWnd& window) const
{
    QStringList names;
    ObjectList* list = window.GetObjectList();
    for (int i = 0; i < list->count(); ++i)
        names.append(list->EntryAt(i)->DisplayName());
    return names;
}

QToolButton* TestProjectWnd::toolButton(ProjectWnd& window, const QString& tip) const
{
    // Finds a button by its tool tip, which must match exactly, and gives a null pointer if there
    // is none.
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->toolTip() == tip)
            return button;
    }
    return nullptr;
}

// The counter is shared by every window of the process: learn where it stands.
int TestProjectWnd::nextNumber(ProjectWnd& window)
{
    // Asking uses up a number and leaves a real pixmap document in the window. Callers have to
    // allow for that first entry, for example with mid(1).
    DlgObject* probe = window.NewObject(2);
    const QString name = probe->GetName();
    // "Untitled-" is 9 characters long, so the number runs from there to the dot. For
    // "Untitled-12.pix" the dot is at 11, two characters are taken, and the result is 13.
    return name.mid(9, name.indexOf(QLatin1Char('.')) - 9).toInt() + 1;
}

void TestProjectWnd::menusAndToolBar()
{
    ProjectWnd window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Paneforge"));
    QCOMPARE(window.windowIconText(), QStringLiteral("Paneforge"));
    QCOMPARE(window.GetObjectList()->objectName(), QStringLiteral("dialogList"));
    QCOMPARE(window.centralWidget(), window.GetObjectList());

    QStringList menus;
    QStringList entries;
    // Flattens the menus into one list: an entry becomes its text, a bar and its shortcut, and a
    // separator a dash. An entry without a shortcut ends in the bar. The portable form keeps the
    // shortcuts the same on each platform.
    for (QAction* menu : window.menuBar()->actions()) {
        menus.append(menu->text());
        for (QAction* entry : menu->menu()->actions()) {
            entries.append(entry->isSeparator() ? QStringLiteral("-")
                                                : entry->text() + QLatin1Char('|') +
                                                      entry->shortcut().toString(QKeySequence::PortableText));
        }
    }
    QCOMPARE(menus, (QStringList{"&File", "&Edit"}));
    QCOMPARE(entries,
             (QStringList{"&New Dialog...|Ctrl+N", "&Open Dialog...|Ctrl+O", "-", "New Pixmap...|",
                          "Open Pixmap...|", "-", "New Project...|", "Open Project...|", "-", "Save All|",
                          "-", "Generate Objects|Ctrl+G", "-", "E&xit|Ctrl+X", "&Preferences|"}));

    QToolBar* toolBar = window.findChild<QToolBar*>();
    QVERIFY(toolBar);
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("Main"));
    QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
    QStringList tips;
    for (QAction* action : toolBar->actions()) {
        // The actions give the order on the tool bar, but the tips are read from the widgets
        // placed for them.
        QWidget* widget = toolBar->widgetForAction(action);
        if (action->isSeparator())
            tips.append(QStringLiteral("-"));
        else if (QToolButton* button = qobject_cast<QToolButton*>(widget))
            tips.append(button->toolTip() + QLatin1Char('|') + button->statusTip());
    }
    QCOMPARE(tips,
             (QStringList{"New Project|New Project", "New Dialog|New Dialog", "New Pixmap|New Pixmap", "-",
                          "Open Project|Open Project", "Open Dialog|Open Dialog", "Open Pixmap|Open Pixmap",
                          "-", "Save All Open Files|Save All Open Files", "-", "Generate All|Generate All"}));
    // Each button shows its icon of the table.
    const QList<int> icons{26, 25, 24, 29, 28, 27, 30, 38};
    int i = 0;
    for (QToolButton* button : toolBar->findChildren<QToolButton*>()) {
        if (button->toolTip().isEmpty())
            continue; // the tool bar's own extension button
        QVERIFY(i < icons.size());
        // The expected picture takes the same way through QIcon, so both sides are scaled alike
        // and can be compared pixel by pixel.
        QCOMPARE(button->icon().pixmap(20, 20).toImage(),
                 QIcon(*GetPixmap(icons.at(i))).pixmap(20, 20).toImage());
        ++i;
    }
    // Without this count the test would also pass if buttons were missing from the end.
    QCOMPARE(i, icons.size());
}

void TestProjectWnd::newNamesShareOneCounter()
{
    ProjectWnd window;
    // With n = 5 the names are Untitled-5.prj, Untitled-6.pix and Untitled-7.prj: the kinds share
    // one count and do not each start their own.
    const int n = nextNumber(window);
    window.ProjectNew();
    window.PixmapNew();
    window.ProjectNew();
    const QStringList names = entryNames(window);
    QCOMPARE(names.mid(1), (QStringList{QStringLiteral("Untitled-%1.prj").arg(n),
                                        QStringLiteral("Untitled-%1.pix").arg(n + 1),
                                        QStringLiteral("Untitled-%1.prj").arg(n + 2)}));
    // New documents start without the changed mark and are listed in order.
    for (int i = 0; i < window.GetObjectList()->count(); ++i)
        QVERIFY(!window.GetObjectList()->EntryAt(i)->changedMark);
    // The three new documents and the one that nextNumber made.
    QCOMPARE(window.GetObjects().size(), 4);
    QCOMPARE(window.GetObjects().at(1)->GetStatus(), int(StatusChanged));
}

void TestProjectWnd::newNamesSkipListedAndExistingFiles()
{
    ProjectWnd window;
    const int n = nextNumber(window);
    // A listed document whose base name is the next candidate (opened from
    // another directory), and an earlier run's file for the one after.
    QDir(dir.path()).mkdir(QStringLiteral("other"));
    // The file lies in another directory, so it is not its path that clashes but the base name
    // shown in the list. That alone must rule out number n.
    const QString listed = dir.filePath(QStringLiteral("other/Untitled-%1.prj").arg(n));
    QVERIFY(TestSupport::writeFile(listed, "Wendlet:v1.2:Project:\nProject {\nName {}\n}\n"));
    QVERIFY(window.OpenObject(listed, nullptr));
    const QByteArray earlier = "Wendlet:v1.2:Project:\nProject {\nName {keep me}\n}\n";
    // Number n + 1 is ruled out differently: no entry has that name, but a file in the current
    // directory does. The new document has to go on to n + 2.
    const QString existing = QStringLiteral("Untitled-%1.prj").arg(n + 1);
    QVERIFY(TestSupport::writeFile(existing, earlier));

    DlgObject* project = window.NewObject(1);
    QCOMPARE(project->GetName(), QStringLiteral("Untitled-%1.prj").arg(n + 2));
    // Saving shows why the name matters: had the project taken the existing name, the earlier file
    // would now be overwritten.
    QVERIFY(project->Save());
    QCOMPARE(TestSupport::readFile(existing), earlier);
}

void TestProjectWnd::toolButtonsFollowTheList()
{
    ProjectWnd window;
    QToolButton* save = toolButton(window, QStringLiteral("Save All Open Files"));
    QToolButton* generate = toolButton(window, QStringLiteral("Generate All"));
    QVERIFY(save && generate);
    // With an empty list there is nothing to save or generate, while the buttons for new documents
    // work from the start.
    QVERIFY(!save->isEnabled());
    QVERIFY(!generate->isEnabled());
    QVERIFY(toolButton(window, QStringLiteral("New Project"))->isEnabled());
    QVERIFY(toolButton(window, QStringLiteral("New Dialog"))->isEnabled());
    QVERIFY(toolButton(window, QStringLiteral("New Pixmap"))->isEnabled());

    // Clicking the tool button makes the document.
    QTest::mouseClick(toolButton(window, QStringLiteral("New Pixmap")), Qt::LeftButton);
    QCOMPARE(window.GetObjects().size(), 1);
    QCOMPARE(window.GetObjects().first()->Type(), 2);
    QVERIFY(save->isEnabled());
    QVERIFY(generate->isEnabled());
    // Reporting the document as closed does not disable Save All again.
    window.Closed(window.GetObjects().first());
    QVERIFY(save->isEnabled());
}

void TestProjectWnd::openObject()
{
    ProjectWnd window;
    ScriptedPrompt prompt;
    const QString good = dir.filePath(QStringLiteral("open.prj"));
    QVERIFY(TestSupport::writeFile(good, "Wendlet:v1.2:Project:\nProject {\nName {x}\n}\n"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(TestSupport::writeFile(other, "Wendlet:v1.2:Something:\n"));

    // A file of an unknown kind and a file that does not exist both give a null pointer and must
    // leave no trace in the list or among the documents.
    QVERIFY(!window.OpenObject(other, nullptr));
    QVERIFY(!window.OpenObject(dir.filePath(QStringLiteral("missing.prj")), nullptr));
    QCOMPARE(window.GetObjectList()->count(), 0);
    QVERIFY(window.GetObjects().isEmpty());

    // Through the Open command: the filter names the kind's extension.
    prompt.fileAnswers << good << QString();
    window.ProjectOpen();
    window.PixmapOpen(); // cancelled
    // Picks out the file questions, since the request list holds other kinds of prompt as well.
    const QList<PromptRequest> files = [&] {
        QList<PromptRequest> list;
        for (const PromptRequest& r : prompt.requests)
            if (r.kind == PromptRequest::OpenFile)
                list.append(r);
        return list;
    }();
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.at(0).filter, QStringLiteral("*.prj"));
    QCOMPARE(files.at(1).filter, QStringLiteral("*.pix"));
    QCOMPARE(window.GetObjects().size(), 1);
    DlgObject* opened = window.GetObjects().first();
    // The document keeps the full path as its name, while the list shows just the last part.
    QCOMPARE(opened->GetName(), good);
    QCOMPARE(entryNames(window), QStringList{"open.prj"});
    QVERIFY(!window.GetObjectList()->EntryAt(0)->changedMark);

    // A document opened for a project joins it and is not in the window's own list.
    Project* project = static_cast<Project*>(opened);
    const QString pixmapFile = dir.filePath(QStringLiteral("member.pix"));
    QVERIFY(TestSupport::writeFile(pixmapFile, "Wendlet:v1.2:Pixmap:\nPixmap {\n}\n"));
    DlgObject* member = window.OpenObject(pixmapFile, project);
    QVERIFY(member);
    QVERIFY(member->InProject(project));
    // The member is reached through its project, so the count stays at one.
    QCOMPARE(window.GetObjects().size(), 1);
}

void TestProjectWnd::openSameFileTwice_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("again"); // the name it is opened by the second time
    // Five ways of naming one file for each of the three kinds. The relative name works because
    // init made the directory the current one.
    for (const char* extension : {"dlg", "pix", "prj"}) {
        const QString file = QStringLiteral("twice.") + QLatin1String(extension);
        QTest::addRow("%s, same name", extension) << extension << dir.filePath(file);
        QTest::addRow("%s, relative name", extension) << extension << file;
        QTest::addRow("%s, dotted path", extension) << extension << dir.path() + "/./sub/../" + file;
        QTest::addRow("%s, link", extension)
            << extension << dir.filePath(QStringLiteral("link.") + extension);
        // The folder link points back at the directory itself, so "folder/twice.dlg" is the same
        // file as "twice.dlg".
        QTest::addRow("%s, linked folder", extension) << extension << dir.filePath("folder/" + file);
    }
}

// One live document per file, however the file is named: a second one would
// save over the first one's changes.
void TestProjectWnd::openSameFileTwice()
{
    QFETCH(QString, extension);
    QFETCH(QString, again);
    const QByteArray kind = extension == "dlg" ? "Dialog" : extension == "pix" ? "Pixmap" : "Project";
    const QString file = dir.filePath(QStringLiteral("twice.") + extension);
    QVERIFY(TestSupport::writeFile(file, "Wendlet:v1.2:" + kind + ":\n" + kind + " {\n}\n"));
    // The dotted path goes through this folder, so it has to exist. From the second row on, it and
    // the folder link are already there and these calls change nothing, which is why their results
    // are not checked.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    QFile::link(file, dir.filePath(QStringLiteral("link.") + extension));
    QFile::link(dir.path(), dir.filePath(QStringLiteral("folder")));
    ProjectWnd window;
    ScriptedPrompt prompt;
    DlgObject* first = window.OpenObject(file, nullptr);
    QVERIFY(first);
    first->SetName(file, true); // a change that a second document would save over
    DlgObject* second = window.OpenObject(again, nullptr);
    // The same object must come back, still under the name it was first opened by and not the
    // second one.
    QCOMPARE(second, first);
    QCOMPARE(first->GetName(), file);
    QCOMPARE(entryNames(window), QStringList{QStringLiteral("twice.") + extension});
    QCOMPARE(window.GetObjects(), QList<DlgObject*>{first});
    // The mark is still set, so the second opening did not read the file again over the change.
    QVERIFY(window.GetObjectList()->EntryAt(0)->changedMark);
    QCOMPARE(prompt.requests.size(), 0);
}

void TestProjectWnd::openedAgainComesToTheFront()
{
    const QString dialogFile = dir.filePath(QStringLiteral("front.dlg"));
    QVERIFY(TestSupport::writeFile(dialogFile, "Wendlet:v1.2:Dialog:\nDialog {\n}\n"));
    const QString pixmapFile = dir.filePath(QStringLiteral("front.pix"));
    QVERIFY(TestSupport::writeFile(pixmapFile, "Wendlet:v1.2:Pixmap:\nPixmap {\n}\n"));
    const QString projectFile = dir.filePath(QStringLiteral("front.prj"));
    QVERIFY(TestSupport::writeFile(projectFile, "Wendlet:v1.2:Project:\nProject {\n}\n"));
    ProjectWnd window;
    ScriptedPrompt prompt;
    window.show();
    DlgObject* project = window.OpenObject(projectFile, nullptr);
    Dialog* dialog = qobject_cast<Dialog*>(window.OpenObject(dialogFile, nullptr));
    Pixmap* pixmap = qobject_cast<Pixmap*>(window.OpenObject(pixmapFile, nullptr));
    QVERIFY(project && dialog && pixmap);
    QWidget* dialogWindow = dialog->GetWindow();
    QWidget* pixmapWindow = pixmap->GetWindow();
    // Another window is made active first, so that the dialog window can become active only
    // through the command below.
    QApplication::setActiveWindow(pixmapWindow);
    QVERIFY(QTest::qWaitForWindowActive(pixmapWindow));

    // Through the Open command, as a user would.
    prompt.fileAnswers << dialogFile;
    window.DialogOpen();
    QVERIFY(QTest::qWaitForWindowActive(dialogWindow));

    // A closed window opens again.
    pixmap->Hide();
    QVERIFY(!pixmapWindow->isVisible());
    prompt.fileAnswers << pixmapFile;
    window.PixmapOpen();
    QVERIFY(pixmapWindow->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(pixmapWindow));

    // A project lives in the main window: its entry becomes the current one.
    prompt.fileAnswers << projectFile;
    // The pixmap window was active until here, so the main window has to come forward as well as
    // select the entry.
    window.ProjectOpen();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.GetObjectList()->currentRow(), window.GetObjectList()->FindItem(project));

    // Opening again added nothing and kept the order of the first openings.
    QCOMPARE(window.GetObjects(), (QList<DlgObject*>{project, dialog, pixmap}));
    QCOMPARE(entryNames(window), (QStringList{"front.prj", "front.dlg", "front.pix"}));
}

// A file that a project holds as a member opens as that member.
void TestProjectWnd::openingAMemberAgain()
{
    const QString member = dir.filePath(QStringLiteral("member.dlg"));
    QVERIFY(TestSupport::writeFile(member, "Wendlet:v1.2:Dialog:\nDialog {\n}\n"));
    const QString projectFile = dir.filePath(QStringLiteral("holder.prj"));
    QVERIFY(TestSupport::writeFile(projectFile,
                                   "Wendlet:v1.2:Project:\nProject {\nName {h}\nDialog {member.dlg}\n}\n"));
    ProjectWnd window;
    ScriptedPrompt prompt;
    // Opening the project also opens the member it names, so the dialog document exists before its
    // own file is opened below.
    Project* project = static_cast<Project*>(window.OpenObject(projectFile, nullptr));
    QVERIFY(project);
    QCOMPARE(project->GetMembers().size(), 1);
    DlgObject* dialog = project->GetMembers().first();
    // Hidden first, so that the shown status below must come from opening the file again.
    dialog->Hide();
    QCOMPARE(window.OpenObject(member, nullptr), dialog);
    QCOMPARE(dialog->GetStatus(), int(StatusShown));
    // The dialog remains the project's member: it has an entry in the list but does not join the
    // window's own documents.
    QCOMPARE(window.GetObjects(), QList<DlgObject*>{project});
    QCOMPARE(entryNames(window), (QStringList{"holder.prj", "member.dlg"}));
}

namespace {

// The ways a user brings an open document's window to the front.
enum FrontPath {
    OpenCommand,        // File > Open of the same file
    MenuRaise,          // "Raise" in the document's menu in the object list
    MenuShow,           // "Show" in that menu, after the window was closed
    AddToProject,       // "Add Object..." of a project, naming the document's file
    OpenListingProject, // opening a project that lists the document
    LayoutManager       // the editing window's "Layout Manager", off and on again
};

QAction* menuItem(DlgObject* document, const QString& text)
{
    // Compares the whole text and gives a null pointer if the menu has no such entry, which the
    // callers check before they trigger it.
    for (QAction* action : document->GetMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

void TestProjectWnd::minimizedWindowComesBackRestored_data()
{
    QTest::addColumn<QString>("extension");
    // The enum travels as an int, so it needs no registration as a type for test data.
    QTest::addColumn<int>("path");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("layoutWindow"); // a dialog's layout window is open and minimized too
    for (const char* extension : {"dlg", "pix"}) {
        QTest::addRow("%s, Open", extension) << extension << int(OpenCommand) << false << false;
        // The window has two states to carry here, and coming back merely normal would lose the
        // first one.
        QTest::addRow("%s, Open, maximized before", extension)
            << extension << int(OpenCommand) << true << false;
        QTest::addRow("%s, Raise", extension) << extension << int(MenuRaise) << false << false;
        QTest::addRow("%s, Show", extension) << extension << int(MenuShow) << false << false;
        QTest::addRow("%s, Add Object", extension) << extension << int(AddToProject) << false << false;
        QTest::addRow("%s, project listing it", extension)
            << extension << int(OpenListingProject) << false << false;
    }
    // A project shows in the main window.
    QTest::addRow("prj, Open") << "prj" << int(OpenCommand) << false << false;
    QTest::addRow("dlg, with its layout window") << "dlg" << int(OpenCommand) << false << true;
    QTest::addRow("layout window, Layout Manager") << "dlg" << int(LayoutManager) << false << true;
}

// A minimized window that is brought to the front comes back as it was
// before it was minimized, in front and active.
void TestProjectWnd::minimizedWindowComesBackRestored()
{
    QFETCH(QString, extension);
    QFETCH(int, path);
    QFETCH(bool, maximized);
    QFETCH(bool, layoutWindow);
    const QByteArray kind = extension == "dlg" ? "Dialog" : extension == "pix" ? "Pixmap" : "Project";
    const QString file = dir.filePath(QStringLiteral("minimized.") + extension);
    QVERIFY(TestSupport::writeFile(file, "Wendlet:v1.2:" + kind + ":\n" + kind + " {\n}\n"));
    // A second project file that names the document, used by the row that opens it through such a
    // project.
    const QString projectFile = dir.filePath(QStringLiteral("lists.prj"));
    QVERIFY(TestSupport::writeFile(projectFile, "Wendlet:v1.2:Project:\nProject {\nName {lists}\n" + kind +
                                                    " {minimized." + extension.toLatin1() + "}\n}\n"));
    ProjectWnd window;
    ScriptedPrompt prompt;
    window.show();
    DlgObject* document = window.OpenObject(file, nullptr);
    QVERIFY(document);
    auto* dialog = qobject_cast<Dialog*>(document);
    auto* pixmap = qobject_cast<Pixmap*>(document);
    // Dialogs and pixmaps have windows of their own. A project has none, so the main window takes
    // that part for it.
    QWidget* documentWindow = dialog   ? static_cast<QWidget*>(dialog->GetWindow())
                              : pixmap ? static_cast<QWidget*>(pixmap->GetWindow())
                                       : &window;
    QVERIFY(QTest::qWaitForWindowExposed(documentWindow));
    QWidget* layouts = nullptr;
    if (layoutWindow) {
        // The layout window exists beside the editing window and is minimized on its own, so each
        // can be checked separately.
        dialog->GetWindow()->ViewLayoutMgr();
        layouts = &dialog->GetWidgetSet()->GetLayoutHelper().GetLayoutWnd();
        QVERIFY(QTest::qWaitForWindowExposed(layouts));
        layouts->showMinimized();
    }
    // This is the window that must end up in front: the layout window for its own command,
    // otherwise the document's.
    QWidget* expected = path == LayoutManager ? layouts : documentWindow;
    // The order matters: maximized first and minimized second leaves the window with both states,
    // and restoring has to bring back the maximized one.
    if (maximized)
        documentWindow->showMaximized();
    if (path != LayoutManager)
        documentWindow->showMinimized();
    // Activating the main window makes the later activation of the document's window a real
    // change. For a project this is skipped, because the main window is the minimized one and
    // activating it here could bring it back too early.
    if (documentWindow != &window) {
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Makes sure the starting point holds, or the checks at the end would prove nothing.
    QVERIFY(expected->isMinimized());

    switch (path) {
    case OpenCommand:
        prompt.fileAnswers << file;
        if (dialog)
            window.DialogOpen();
        else if (pixmap)
            window.PixmapOpen();
        else
            window.ProjectOpen();
        break;
    case MenuRaise:
        QVERIFY(menuItem(document, "Raise"));
        menuItem(document, "Raise")->trigger();
        break;
    case MenuShow:
        // The window is now minimized and hidden as well, so "Show" has to undo both.
        document->Hide();
        QVERIFY(menuItem(document, "Show"));
        menuItem(document, "Show")->trigger();
        break;
    case AddToProject: {
        // Adds the open document's own file to a new project. The member must be the document that
        // is already open, not a second one read from the file.
        auto* project = qobject_cast<Project*>(window.NewObject(1));
        QVERIFY(project);
        prompt.fileAnswers << file;
        project->AddObject();
        QCOMPARE(project->GetMembers(), QList<DlgObject*>{document});
        break;
    }
    case OpenListingProject: {
        auto* project = qobject_cast<Project*>(window.OpenObject(projectFile, nullptr));
        QVERIFY(project);
        QCOMPARE(project->GetMembers(), QList<DlgObject*>{document});
        break;
    }
    case LayoutManager:
        // The command switches the layout window off and on: the first call hides it although it
        // is minimized, and the second has to show it restored.
        dialog->GetWindow()->ViewLayoutMgr();
        QVERIFY(!layouts->isVisible());
        dialog->GetWindow()->ViewLayoutMgr();
        break;
    }

    QVERIFY(expected->isVisible());
    QVERIFY(!expected->isMinimized());
    // The maximized state must match what the window had before, so a window that was never
    // maximized must not come back so.
    QCOMPARE(bool(expected->windowState() & Qt::WindowMaximized), maximized);
    QVERIFY(QTest::qWaitForWindowActive(expected));
    // Opening the dialog's file brings back its layout window too, although the editing window is
    // the one that becomes active.
    if (layouts && expected != layouts)
        QVERIFY(!layouts->isMinimized());
    // A project is left out here because it has no window of its own to be shown.
    if (documentWindow != &window)
        QCOMPARE(document->GetStatus(), int(StatusShown));
    QVERIFY(prompt.messageTexts().isEmpty());
}

void TestProjectWnd::clipboardText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasteable");
    // Text counts as pasteable when it begins with "Wendlet" in exactly that case; what follows
    // does not matter. "Wendle" is one letter short.
    QTest::newRow("tagged") << "Wendlet:v1.2:Dialog:\nWidgetLayout {\n}\n" << true;
    QTest::newRow("tag alone") << "Wendlet" << true;
    QTest::newRow("tag and anything") << "Wendlet and more" << true;
    QTest::newRow("other case") << "wendlet:v1.2:Dialog:" << false;
    QTest::newRow("too short") << "Wendle" << false;
    QTest::newRow("plain") << "hello" << false;
    QTest::newRow("empty") << "" << false;
}

void TestProjectWnd::clipboardText()
{
    QFETCH(QString, text);
    QFETCH(bool, pasteable);
    ProjectWnd window;
    // A known old value shows whether the buffer was replaced. Text that cannot be pasted has to
    // leave it alone.
    window.ClipboardBuffer() = QStringLiteral("previous");
    QSignalSpy available(&window, &ProjectWnd::CPBufferAvailable);
    QApplication::clipboard()->setText(text);
    // Called directly, so the test need not wait for the system to report the change. The last
    // signal is the one checked, because the clipboard may have caused others before it.
    window.ClipBoardChanged();
    QVERIFY(!available.isEmpty());
    QCOMPARE(available.last().first().toBool(), pasteable);
    QCOMPARE(window.ClipboardBuffer(), pasteable ? text : QStringLiteral("previous"));
}

void TestProjectWnd::newDocumentLearnsClipboardState()
{
    ProjectWnd window;
    QApplication::clipboard()->setText(QStringLiteral("Wendlet:v1.2:Dialog:\n"));
    // The spy starts after the text is set, so the one signal counted below comes from making the
    // document.
    QSignalSpy available(&window, &ProjectWnd::CPBufferAvailable);
    window.NewObject(2);
    QCOMPARE(available.size(), 1);
    QCOMPARE(available.first().first().toBool(), true);
    QApplication::clipboard()->setText(QStringLiteral("nothing for us"));
    // Setting the text may itself have caused a signal, which would spoil the count for the next
    // document.
    available.clear();
    window.NewObject(1);
    QCOMPARE(available.size(), 1);
    QCOMPARE(available.first().first().toBool(), false);
}

void TestProjectWnd::newCPBufferAndTransferFile()
{
    ProjectWnd window;
    window.ClipboardBuffer() = QStringLiteral("Wendlet:v1.2:Dialog:\nWidgetLayout {\n}");
    QSignalSpy available(&window, &ProjectWnd::CPBufferAvailable);
    // Puts the window's buffer on the system clipboard and announces that there is something to
    // paste.
    window.NewCPBuffer(nullptr);
    QCOMPARE(QApplication::clipboard()->text(), window.ClipboardBuffer());
    QVERIFY(!available.isEmpty());
    QVERIFY(available.last().first().toBool());

    const QString file = dir.filePath(QStringLiteral("transfer"));
    window.SetClipboardFile(file);
    QCOMPARE(window.WriteCPFile(), file);
    // The file ends with a line break that the buffer does not have, so the writer adds it.
    QCOMPARE(TestSupport::readFile(file), QByteArray("Wendlet:v1.2:Dialog:\nWidgetLayout {\n}\n"));
    // Rewritten, not appended to.
    window.ClipboardBuffer() = QStringLiteral("Wendlet");
    window.WriteCPFile();
    QCOMPARE(TestSupport::readFile(file), QByteArray("Wendlet\n"));
    // A transfer file that cannot be written: the user is told why, and no
    // name comes back, so that nothing is read from it.
    const QString bad = dir.filePath(QStringLiteral("no/such/dir"));
    window.SetClipboardFile(bad);
    ScriptedPrompt prompt;
    // An empty result tells the caller that there is no file to read.
    QCOMPARE(window.WriteCPFile(), QString());
    QCOMPARE(prompt.messageTexts(), QStringList{"Couldn't write the clipboard transfer file " + bad +
                                                ": No such file or directory\nWidgets cannot be pasted until "
                                                "it can be written."});
    // Without a transfer file there is nothing to write and nothing to say.
    window.SetClipboardFile(QString());
    QCOMPARE(window.WriteCPFile(), QString());
    // The one request is the message from the failed write above; the call without a file must add
    // none.
    QCOMPARE(prompt.requests.size(), 1);
}

void TestProjectWnd::saveAll()
{
    ProjectWnd window;
    ScriptedPrompt prompt;
    // This one keeps its Untitled name and can be saved without a question.
    DlgObject* named = window.NewObject(1);
    QSignalSpy saved(named, &DlgObject::Saved);
    DlgObject* unnamed = window.NewObject(1);
    // An empty name forces a file question when everything is saved. Two such documents are needed
    // to see that cancelling the first does not stop the second.
    unnamed->SetName(QString(), false);
    DlgObject* unnamed2 = window.NewObject(1);
    unnamed2->SetName(QString(), false);
    const QString chosen = dir.filePath(QStringLiteral("chosen.prj"));
    prompt.fileAnswers << QString() << chosen; // the first is cancelled
    // Three documents but two questions: the named one is written straight away, the next stays
    // unnamed after the cancel, and the last takes the chosen name.
    window.ObjectSave();
    QCOMPARE(saved.size(), 1);
    QVERIFY(QFile::exists(named->GetName()));
    QVERIFY(unnamed->GetName().isEmpty());
    QCOMPARE(unnamed2->GetName(), chosen);
    QVERIFY(QFile::exists(chosen));
    QCOMPARE(prompt.requests.first().filter, QStringLiteral("*.prj"));
}

void TestProjectWnd::exitAsksAboutChanges_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("savedFile");
    // The answers are button numbers: 0 saves, 1 discards and 2 cancels. Cancelling is the one
    // that keeps the program running.
    QTest::newRow("cancel") << QList<int>{2} << false << false;
    QTest::newRow("discard") << QList<int>{1} << true << false;
    QTest::newRow("save all") << QList<int>{0} << true << true;
}

void TestProjectWnd::exitAsksAboutChanges()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, ends);
    QFETCH(bool, savedFile);
    ProjectWnd window;
    ScriptedPrompt prompt;
    // Nothing changed: no question.
    window.NewObject(1);
    // A new document that nobody has edited does not count as changed, so the program ends without
    // asking.
    QVERIFY(TestSupport::endsProgram([&] { window.quit(); }));
    QVERIFY(prompt.requests.isEmpty());

    Project* project = static_cast<Project*>(window.NewObject(1));
    // Passing true marks the project as changed. The row's tag goes into the file name because the
    // directory is shared; a file saved by one row would otherwise be found by another.
    project->SetName(dir.filePath(QStringLiteral("exit-%1.prj").arg(QTest::currentDataTag())), true);
    prompt.buttonAnswers = answers;
    QCOMPARE(TestSupport::endsProgram([&] { window.quit(); }), ends);
    QCOMPARE(prompt.requests.size(), 1);
    QCOMPARE(prompt.requests.first().kind, PromptRequest::Question);
    // The question has to name the document at stake, so the user knows what would be lost.
    QVERIFY(prompt.requests.first().text.contains(project->GetName()));
    QCOMPARE(QFile::exists(project->GetName()), savedFile);
}

void TestProjectWnd::closingTheWindowEndsTheProgram()
{
    ProjectWnd window;
    ScriptedPrompt prompt;
    window.show();
    // Closing the window goes the same way as quitting, and with no changes it asks nothing.
    QVERIFY(TestSupport::endsProgram([&] { window.close(); }));
    QVERIFY(!window.isVisible());

    window.show();
    DlgObject* project = window.NewObject(1);
    // Setting the same name again with true is just a way to mark the project as changed.
    project->SetName(project->GetName(), true);
    prompt.buttonAnswers << 2;
    // Cancelling has to stop the close itself, so the window must still be visible afterwards.
    QVERIFY(!TestSupport::endsProgram([&] { window.close(); }));
    QVERIFY(window.isVisible());
}

void TestProjectWnd::batchModeShowsNothing_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("failed");
    QTest::newRow("a dialog") << QStringList{"empty.dlg"} << false;
    QTest::newRow("a dialog and a missing file") << QStringList{"empty.dlg", "missing.dlg"} << true;
}

// Started as "paneforge -platform offscreen -sync -g FILES": the files come
// from the command line as the start-up parsed it, the toolkits' options left out.
void TestProjectWnd::batchModeShowsNothing()
{
    QFETCH(QStringList, files);
    QFETCH(bool, failed);
    // Copied into the current directory, where the generated emptydata.cpp is then looked for by
    // its bare name.
    QVERIFY(TestSupport::writeFile("empty.dlg",
                                   TestSupport::readFile(TestSupport::fixture("codegen/empty.dlg"))));
    // The byte arrays own the text that argv points into, so they have to live as long as it is
    // used. The pointers are collected in a second loop, once the list is complete and its
    // elements no longer move.
    QList<QByteArray> arguments{"paneforge", "-platform", "offscreen", "-sync", "-g"};
    for (const QString& file : files)
        arguments << QFile::encodeName(file);
    QList<char*> argv;
    for (QByteArray& argument : arguments)
        argv << argument.data();
    const StartupOptions options(int(argv.size()), argv.data());

    ScriptedPrompt prompt;
    // Switched on before the window exists, so that nothing it does can ask a question. The
    // setting is static and holds for the whole process, so the test switches it off again at its
    // end.
    Prompt::setBatchMode(options.IsBatch());
    ProjectWnd window;
    window.SetStartupOptions(options);
    window.BatchGenerate();
    QVERIFY(window.IsBatchMode());
    // A missing file makes the run count as failed, but the good file beside it is still opened
    // and generated.
    QCOMPARE(window.BatchFailed(), failed);
    QCOMPARE(window.GetObjects().size(), 1);
    DlgObject* opened = window.GetObjects().first();
    QCOMPARE(opened->GetName(), QStringLiteral("empty.dlg"));
    QCOMPARE(opened->GetStatus(), int(StatusGenerated)); // generated, never shown
    QVERIFY(QFile::exists("emptydata.cpp"));
    // In batch mode even a new document must not open its window, so it stops at the status it has
    // after being named.
    DlgObject* made = window.NewObject(2);
    QCOMPARE(made->GetStatus(), int(StatusChanged)); // named, never shown
    Prompt::setBatchMode(false);
}

void TestProjectWnd::dialogsAndProjectsShareTheCounter()
{
    ProjectWnd window;
    ScriptedPrompt prompt;
    // The pixmap made here takes the first place, so the dialog is at index 1 in the documents and
    // in the list.
    const int n = nextNumber(window);
    QTest::mouseClick(toolButton(window, QStringLiteral("New Dialog")), Qt::LeftButton);
    window.ProjectNew();
    QCOMPARE(entryNames(window).mid(1), (QStringList{QStringLiteral("Untitled-%1.dlg").arg(n),
                                                     QStringLiteral("Untitled-%1.prj").arg(n + 1)}));
    DlgObject* dialog = window.GetObjects().at(1);
    QCOMPARE(dialog->Type(), 0);
    // Unlike in batch mode, a new dialog opens its window at once.
    QCOMPARE(dialog->GetStatus(), int(StatusShown));
    QVERIFY(!window.GetObjectList()->EntryAt(1)->changedMark);
    dialog->Hide();
}

void TestProjectWnd::everyToolButtonFits()
{
    // At its first size the window shows every tool button (none is pushed
    // into the tool bar's extension menu).
    ProjectWnd window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The size is checked too, so that a window too small to be useful does not pass.
    QVERIFY(window.width() >= 250 && window.height() >= 150);
    int shown = 0;
    for (QToolButton* button : window.findChild<QToolBar*>()->findChildren<QToolButton*>()) {
        // The tool bar's own extension button has no tool tip and is not one of the buttons
        // counted.
        if (button->toolTip().isEmpty())
            continue;
        QVERIFY2(button->isVisible(), qPrintable(button->toolTip()));
        ++shown;
    }
    // The count fails the test if a button is missing altogether, which the visibility check alone
    // would not notice.
    QCOMPARE(shown, 8);
}

QTEST_MAIN(TestProjectWnd)
#include "tst_projectwnd.moc"
