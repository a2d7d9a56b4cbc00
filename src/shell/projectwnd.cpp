/*
 * Runs the main window, which creates, opens, saves and generates documents and passes copied
 * widgets between them through the clipboard. The window deletes what is in documents, while
 * objects holds those that Save All and Generate go through directly; a member opened through its
 * project is left out of the latter. New and opened documents both end in ConnectObject, which
 * lists them and connects their signals. In batch mode no list, menu or button is made, so shared
 * code has to test for that; BatchGenerate then opens the startup files, generates, and notes
 * trouble in batchFailed.
 */
#include "shell/projectwnd.h"

#include "config/appconf.h"
#include "documents/dialog.h"
#include "documents/dlgobject.h"
#include "editor/dialogwnd.h"
#include "pixmap/pixmap.h"
#include "pixmap/pixmapwnd.h"
#include "project/project.h"
#include "shell/icontable.h"
#include "shell/objectlist.h"
#include "shell/preferencesdialog.h"
#include "shell/prompt.h"
#include "shell/safefile.h"
#include "shell/showinfront.h"
#include "shell/startupoptions.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>

namespace {

// Shared by every kind of document and never reset.
int untitledCounter = 1;

} // namespace

ProjectWnd::ProjectWnd(QWidget* parent, const char* name) : QMainWindow(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Batch mode stops here, before any child widget is made. Methods that also run in batch mode
    // must therefore check objectList or IsBatchMode() before they touch one.
    if (IsBatchMode())
        return;
    objectList = new ObjectList(this, "dialogList");

    setWindowTitle(QStringLiteral("Paneforge"));
    setWindowIcon(QIcon(*GetPixmap(Icon::Application)));
    setWindowIconText(windowTitle());

    QMenu* fileMenu = new QMenu(this);
    fileMenu->addAction(QStringLiteral("&New Dialog..."), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                        &ProjectWnd::DialogNew);
    fileMenu->addAction(QStringLiteral("&Open Dialog..."), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                        &ProjectWnd::DialogOpen);
    fileMenu->addSeparator();
    fileMenu->addAction(QStringLiteral("New Pixmap..."), this, &ProjectWnd::PixmapNew);
    fileMenu->addAction(QStringLiteral("Open Pixmap..."), this, &ProjectWnd::PixmapOpen);
    fileMenu->addSeparator();
    fileMenu->addAction(QStringLiteral("New Project..."), this, &ProjectWnd::ProjectNew);
    fileMenu->addAction(QStringLiteral("Open Project..."), this, &ProjectWnd::ProjectOpen);
    fileMenu->addSeparator();
    fileMenu->addAction(QStringLiteral("Save All"), this, &ProjectWnd::ObjectSave);
    fileMenu->addSeparator();
    fileMenu->addAction(QStringLiteral("Generate Objects"), QKeySequence(Qt::CTRL | Qt::Key_G), this,
                        &ProjectWnd::ObjectGenerate);
    fileMenu->addSeparator();
    fileMenu->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), this, &ProjectWnd::quit);

    QMenu* editMenu = new QMenu(this);
    editMenu->addAction(QStringLiteral("&Preferences"), this, &ProjectWnd::EditPreferences);

    fileMenu->setTitle(QStringLiteral("&File"));
    editMenu->setTitle(QStringLiteral("&Edit"));
    // Keeps the menus inside the window, also on platforms that would move them to a shared menu
    // bar.
    menuBar()->setNativeMenuBar(false);
    menuBar()->addMenu(fileMenu);
    menuBar()->addMenu(editMenu);

    QToolBar* toolBar = new QToolBar(QStringLiteral("Main"), this);
    toolBar->setObjectName(QStringLiteral("Main"));
    toolBar->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, toolBar);
    // Makes one tool button and connects it to the given slot. The tool bar is its parent and
    // deletes it.
    auto button = [&](int icon, const QString& text, void (ProjectWnd::*slot)()) {
        QToolButton* tool = new QToolButton(toolBar);
        tool->setIcon(QIcon(*GetPixmap(icon)));
        tool->setToolTip(text);
        tool->setStatusTip(text);
        tool->setAutoRaise(true);
        connect(tool, &QToolButton::clicked, this, slot);
        toolBar->addWidget(tool);
        return tool;
    };
    newProjectButton = button(Icon::NewProject, QStringLiteral("New Project"), &ProjectWnd::ProjectNew);
    newDialogButton = button(Icon::NewDialog, QStringLiteral("New Dialog"), &ProjectWnd::DialogNew);
    newPixmapButton = button(Icon::NewPixmap, QStringLiteral("New Pixmap"), &ProjectWnd::PixmapNew);
    toolBar->addSeparator();
    button(Icon::OpenProject, QStringLiteral("Open Project"), &ProjectWnd::ProjectOpen);
    button(Icon::OpenDialog, QStringLiteral("Open Dialog"), &ProjectWnd::DialogOpen);
    button(Icon::OpenPixmap, QStringLiteral("Open Pixmap"), &ProjectWnd::PixmapOpen);
    toolBar->addSeparator();
    saveAllButton = button(Icon::Save, QStringLiteral("Save All Open Files"), &ProjectWnd::ObjectSave);
    toolBar->addSeparator();
    generateAllButton = button(Icon::Generate, QStringLiteral("Generate All"), &ProjectWnd::ObjectGenerate);

    setCentralWidget(objectList);
    objectList->resize(200, 100);
    statusBar();
    // 250 x 150 at least, but wide enough that every tool button shows
    // (with today's fonts and styles the tool bar needs more than 250 pixels).
    resize(qMax(250, toolBar->sizeHint().width() + 8), qMax(150, sizeHint().height()));

    // The clipboard may also be changed by other programs, and this signal is how the window
    // learns of it.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &ProjectWnd::ClipBoardChanged);
    // The list is still empty, so this starts with Save All and Generate All disabled.
    UpdateButtons();
}

// The documents made for this window live as long as it does.
ProjectWnd::~ProjectWnd()
{
    // The deletion walks a copy and the members are emptied first, so a DocumentDestroyed call
    // made meanwhile finds nothing to remove and cannot alter the list being walked.
    const QList<DlgObject*> owned = documents;
    documents.clear();
    objects.clear();
    // Cuts the documents' signals before the first one is deleted, so that none reaches the list
    // or this window while they are being torn down.
    for (DlgObject* document : owned)
        disconnect(document, nullptr, nullptr, nullptr);
    qDeleteAll(owned);
}

void ProjectWnd::DocumentCreated(DlgObject* document)
{
    documents.append(document);
}

void ProjectWnd::DocumentDestroyed(DlgObject* document)
{
    documents.removeOne(document);
    // Does nothing for a document that is not in objects, such as a member opened through its
    // project.
    objects.removeOne(document);
}

// Types are 0 for a dialog, 1 for a project and 2 for a pixmap; another number gives null and
// leaves the lists and the counter untouched.
DlgObject* ProjectWnd::NewObject(int type)
{
    DlgObject* object = nullptr;
    switch (type) {
    case 0:
        object = new Dialog(this, QString());
        break;
    case 1:
        object = new Project(this, QString());
        break;
    case 2:
        object = new Pixmap(this, QString());
        break;
    default:
        return nullptr;
    }
    const QString extension = DlgObject::GetExtension(object->Type());
    QString candidate;
    // A name is free when no listed document has it and no file of that name
    // lies where saving would write it, so an earlier run's file is never replaced.
    do {
        // The counter moves on for rejected names too. If numbers 1 and 2 are taken, the document
        // gets "Untitled-3" and the next search begins at 4. In batch mode there is no list, so
        // just the disk is checked.
        candidate =
            QStringLiteral("Untitled-") + QString::number(untitledCounter++) + QLatin1Char('.') + extension;
    } while ((objectList && objectList->NameExists(candidate)) || QFile::exists(candidate));
    object->SetName(candidate, true);
    if (!IsBatchMode())
        object->Show();
    objects.append(object);
    ConnectObject(object);
    return object;
}

void ProjectWnd::OpenObjectOfType(int type)
{
    const QString filter = QStringLiteral("*.") + DlgObject::GetExtension(type);
    const QString answer = Prompt::getOpenFileName(nullptr, QString(), QString(), filter);
    // An empty answer means that the user chose no file, and nothing is opened.
    if (!answer.isEmpty())
        OpenObject(answer, nullptr);
}

// Opens a file as a free document, or as a member when a project is given. Null means that no
// document could be made for the file, or that OpenAgain refused to add an open one to the
// project.
DlgObject* ProjectWnd::OpenObject(const QString& file, Project* project)
{
    // One live document per file: saving a second one would write over the first one's changes.
    if (DlgObject* open = FindOpenObject(file))
        return OpenAgain(open, project);
    DlgObject* object = DlgObject::CreateFromFile(this, file);
    if (!object)
        return nullptr;
    object->SetName(file, false);
    const bool loaded = object->Load();
    // A document that fails to load is still kept and listed. A batch run counts it as a failure,
    // and does the same for one that loaded in part.
    if (IsBatchMode() && (!loaded || !object->LoadedCompletely()))
        batchFailed = true;
    if (!IsBatchMode())
        object->Show();
    // A member is left out of objects, so ObjectSave and ObjectGenerate do not call it themselves.
    if (project)
        object->EnterProject(project);
    else
        objects.append(object);
    // Has to follow EnterProject, since AddObject asks the document whether it is a member to
    // decide where its entry goes.
    ConnectObject(object);
    return object;
}

DlgObject* ProjectWnd::FindOpenObject(const QString& file) const
{
    const QString key = DlgObject::FileKey(file);
    // A document without a usable key matches nothing; two of them would otherwise pass for the
    // same file.
    if (key.isEmpty())
        return nullptr;
    // Searches documents rather than objects, so that members of projects are found as well.
    for (DlgObject* document : documents)
        if (document->GetFileKey() == key)
            return document;
    return nullptr;
}

DlgObject* ProjectWnd::OpenAgain(DlgObject* object, Project* project)
{
    if (project) {
        // A project never becomes a member, and a member joins a project once.
        if (object->Type() == 1 || object->InProject(project))
            return nullptr;
        // A free document's single entry must go before it becomes a member, or it would be listed
        // twice. One that is already in another project keeps its entry there and gets a further
        // one.
        if (objectList && !object->InProject())
            objectList->RemoveObject(object);
        object->EnterProject(project);
        if (objectList)
            objectList->InsertMember(project, object);
    }
    if (!IsBatchMode())
        BringToFront(object);
    return object;
}

// Shows a dialog or pixmap through its own window. A project, or a document without a window, is
// pointed out in the list instead, and the main window comes forward.
void ProjectWnd::BringToFront(DlgObject* object)
{
    QWidget* window = nullptr;
    if (Dialog* dialog = qobject_cast<Dialog*>(object))
        window = dialog->GetWindow();
    else if (Pixmap* pixmap = qobject_cast<Pixmap*>(object))
        window = pixmap->GetWindow();
    if (window) {
        // Showing brings the window to the front, restored when minimized.
        object->Show();
        return;
    }
    // A project shows in this window: its entry becomes the current one.
    if (objectList) {
        const int index = objectList->FindItem(object);
        if (index >= 0)
            objectList->setCurrentRow(index);
    }
    ShowInFront(this);
}

void ProjectWnd::ConnectObject(DlgObject* object)
{
    // Nothing is listed or pasted in batch mode.
    if (IsBatchMode())
        return;
    // Must come before UpdateButtons, which goes by the number of entries.
    objectList->AddObject(object);
    connect(object, &DlgObject::Changed, objectList, &ObjectList::Update);
    connect(object, &DlgObject::Saved, objectList, &ObjectList::Saved);
    connect(object, &DlgObject::Closed, this, &ProjectWnd::Closed);
    connect(object, &DlgObject::CPDataSet, this, &ProjectWnd::NewCPBuffer);
    connect(this, &ProjectWnd::CPBufferAvailable, object, &DlgObject::CPAvailable);
    // Sends the clipboard state out again now that the document is connected; it would otherwise
    // not know until the next clipboard change whether it can paste.
    ClipBoardChanged();
    UpdateButtons();
}

void ProjectWnd::AdoptObject(DlgObject* object)
{
    // A document dragged out of a project may have been opened as a free one and still be in the
    // list. Adding it twice would save it twice.
    if (!objects.contains(object))
        objects.append(object);
}

bool ProjectWnd::IsBatchMode()
{
    return Prompt::isBatchMode();
}

void ProjectWnd::SetStartupOptions(const StartupOptions& options)
{
    // Just stores the names; BatchGenerate opens the files.
    startupFiles = options.Files();
}

// Opens every startup file before generating, so one that cannot be opened marks the run as failed
// without stopping the others. A file named twice yields one document, since OpenObject finds the
// open one.
void ProjectWnd::BatchGenerate()
{
    for (const QString& file : std::as_const(startupFiles)) {
        if (!OpenObject(file, nullptr))
            batchFailed = true;
    }
    // The generated files of the whole run reach the disk with one sync.
    SafeFile::SetDeferredCommits(true);
    ObjectGenerate();
    // With commits deferred, a write error may not show until this point, so it has to count
    // towards the result of the run too.
    if (!CommitGeneratedFiles())
        batchFailed = true;
    SafeFile::SetDeferredCommits(false);
    quit();
}

bool ProjectWnd::CommitGeneratedFiles()
{
    QList<SafeFile::CommitFailure> failures;
    if (SafeFile::CommitPending(&failures))
        return true;
    // Reports each file that could not be written, not just the first, together with the owner
    // recorded for it.
    for (const SafeFile::CommitFailure& failure : std::as_const(failures))
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Cannot write the file %1: %2").arg(failure.path, failure.reason),
                         failure.owner);
    return false;
}

void ProjectWnd::UpdateButtons()
{
    // The buttons do not exist in batch mode.
    if (!saveAllButton)
        return;
    const bool any = objectList->count() > 0;
    newProjectButton->setEnabled(true);
    newDialogButton->setEnabled(true);
    saveAllButton->setEnabled(any);
    generateAllButton->setEnabled(any);
}

// Returns the file name once the buffer has been written and an empty string when writing fails.
// If no file name is set, the result is empty as well, but no message is shown.
QString ProjectWnd::WriteCPFile()
{
    // Written in place: the file was made private to the user and stays so.
    // A write cut short leaves the file empty, so that a paste never reads
    // half of the widgets; the paste then reads nothing, and this says why.
    QString error;
    if (clipboardFile.isEmpty() ||
        SafeFile::Overwrite(clipboardFile, clipboardBuffer.toUtf8() + '\n', &error))
        return clipboardFile;
    Prompt::critical(nullptr, QStringLiteral("Error..."),
                     QStringLiteral("Couldn't write the clipboard transfer file ") + clipboardFile +
                         QStringLiteral(": ") + error +
                         QStringLiteral("\nWidgets cannot be pasted until it can be written."));
    return QString();
}

AppConfig* ProjectWnd::GetConfig() const
{
    return &globalConfig;
}

void ProjectWnd::NewCPBuffer(DlgObject*)
{
    QClipboard* clipboard = QApplication::clipboard();
    // Clearing can bring ClipBoardChanged in with empty text. That branch leaves clipboardBuffer
    // alone, so the copied widgets are still there for setText().
    clipboard->clear();
    clipboard->setText(clipboardBuffer);
    emit CPBufferAvailable(true);
}

void ProjectWnd::ObjectSave()
{
    for (DlgObject* object : std::as_const(objects)) {
        if (object->GetName().isEmpty()) {
            const QString answer = Prompt::getSaveFileName(nullptr, QString(), QString(),
                                                           QStringLiteral("*.") + object->FileExtension());
            // Giving no name skips this one document; the loop goes on with the rest, and the
            // skipped one remains unsaved.
            if (answer.isEmpty())
                continue;
            object->SetName(answer, true);
        }
        object->Save();
    }
}

void ProjectWnd::ObjectGenerate()
{
    // A copy: a document's generation may open further documents.
    const QList<DlgObject*> list = objects;
    // While this is set, GenerateOnce remembers results, so a document reached twice in one run,
    // directly and through a project, is generated once.
    generatingAll = true;
    for (DlgObject* object : list) {
        bool ok = GenerateOnce(object, IsBatchMode());
        // A project can generate its own part well while a member fails, so its members are asked
        // about separately.
        if (object->Type() == 1 && static_cast<Project*>(object)->MembersFailed())
            ok = false;
        if (!ok && IsBatchMode())
            batchFailed = true;
    }
    generatingAll = false;
    // The results hold for this run alone. Left in place, they would make the next run skip
    // documents that have changed since.
    generated.clear();
}

bool ProjectWnd::GenerateOnce(DlgObject* document, bool force)
{
    if (!generatingAll)
        return document->Generate(force);
    const auto done = generated.constFind(document);
    // A stored failure is returned like a success, so a failed document is not tried again in the
    // same run. The force argument has no effect once a result is stored.
    if (done != generated.constEnd())
        return done.value();
    const bool ok = document->Generate(force);
    generated.insert(document, ok);
    return ok;
}

void ProjectWnd::DialogNew()
{
    NewObject(0);
}

void ProjectWnd::DialogOpen()
{
    OpenObjectOfType(0);
}

void ProjectWnd::PixmapNew()
{
    NewObject(2);
}

void ProjectWnd::PixmapOpen()
{
    OpenObjectOfType(2);
}

void ProjectWnd::ProjectNew()
{
    NewObject(1);
}

void ProjectWnd::ProjectOpen()
{
    OpenObjectOfType(1);
}

void ProjectWnd::EditPreferences()
{
    // The dialog lives on the stack, so exec() has to finish before this method returns.
    PreferencesDialog dialog(this);
    Prompt::exec(&dialog);
}

void ProjectWnd::ClipBoardChanged()
{
    const QString text = QApplication::clipboard()->text();
    // The prefix tells copied widgets from ordinary text. Other text turns pasting off but does
    // not overwrite the buffer.
    if (text.startsWith(QLatin1String("Wendlet"))) {
        clipboardBuffer = text;
        emit CPBufferAvailable(true);
    } else {
        emit CPBufferAvailable(false);
    }
}

void ProjectWnd::Closed(DlgObject*)
{
    UpdateButtons();
}

// Returns true when the program may end: nothing is unsaved, there is no list, or the user chose
// Discard. Save All leads to another pass, which ends the loop if everything was saved.
bool ProjectWnd::MayDiscardChanges()
{
    for (;;) {
        if (!objectList)
            return true;
        const QStringList changed = objectList->ChangedNames();
        if (changed.isEmpty())
            return true;
        const QString text = QStringLiteral("These documents have unsaved changes:\n") +
                             changed.join(QLatin1Char('\n')) +
                             QStringLiteral("\n\nDiscard the changes and exit?");
        const int answer = Prompt::question(
            this, QStringLiteral("Warning"), text,
            {QStringLiteral("Save All"), QStringLiteral("Discard"), QStringLiteral("Cancel")}, 2, 2);
        // Answers are indexes into the button list: 0 is Save All, 1 is Discard, and whatever else
        // comes back counts as Cancel.
        if (answer == 1)
            return true;
        if (answer != 0)
            return false;
        ObjectSave();
        const QStringList after = objectList->ChangedNames();
        // Comparing the names tells progress from a standstill. If A and B are unsaved and just A
        // gets saved, the list shrinks to B and the question returns for B alone. If B then fails
        // again, both lists are equal and the exit is called off, which keeps the loop from
        // running forever.
        if (after == changed)
            return false; // nothing could be saved; keep the program running
    }
}

void ProjectWnd::quit()
{
    if (!IsBatchMode() && !MayDiscardChanges())
        return;
    // Leaves the event loop without sending close events, so closeEvent does not ask the same
    // question a second time.
    QCoreApplication::exit(0);
}

void ProjectWnd::closeEvent(QCloseEvent* event)
{
    // The main window is the application's main widget: closing it ends the
    // program, even while document windows are still open.
    if (!MayDiscardChanges()) {
        // An ignored close event keeps the window open, so the user can go on with the unsaved
        // documents.
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(0);
}
