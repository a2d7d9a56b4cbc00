/*
 * Gives dialog, project and pixmap documents their common behaviour: registration with the main
 * window, context menus, project membership, file identity and the handling of files read only in
 * part. A document registers itself on construction, gets its file name through SetName, and from
 * then on its status and its list of projects decide which menu GetMenu hands out. File names are
 * compared through FileKey, so that links and relative paths to one file count as the same. The
 * two Note methods keep the record of unread content that MayReplaceUnreadFile and
 * RefusesBatchGeneration consult before anything is overwritten.
 */
#include "documents/dlgobject.h"

#include "documents/dialog.h"
#include "documents/dlgparser.h"
#include "pixmap/pixmap.h"
#include "project/project.h"
#include "shell/objectlist.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>

// The name becomes only the QObject name; fileName stays empty until SetName. The owner is told
// while the derived class is not yet constructed, so DocumentCreated must not call the pure
// virtual methods such as Type().
DlgObject::DlgObject(ProjectWnd* owner, const QString& name) : QObject(nullptr), owner(owner)
{
    setObjectName(name);
    if (owner)
        owner->DocumentCreated(this);
}

// The derived part is already gone when the owner is told, so DocumentDestroyed must not call the
// pure virtual methods either. The menus have no parent widget and are deleted here; those a kind
// left null need no check.
DlgObject::~DlgObject()
{
    if (owner)
        owner->DocumentDestroyed(this);
    delete menuOutside;
    delete menuOutsideHidden;
    delete menuInProject;
    delete menuInProjectHidden;
}

// To be called once per document: a second call would overwrite the four pointers and leak the
// first menus.
void DlgObject::BuildMenus()
{
    // The slots are virtual: each entry reaches the kind's own action.
    menuOutside = new QMenu();
    menuOutside->addAction(QStringLiteral("Save"), this, &DlgObject::Save);
    menuOutside->addAction(QStringLiteral("Save As..."), this, &DlgObject::SaveAs);
    menuOutside->addAction(QStringLiteral("Close"), this, &DlgObject::Hide);
    menuOutside->addSeparator();
    menuOutside->addAction(QStringLiteral("Raise"), this, &DlgObject::Raise);

    menuOutsideHidden = new QMenu();
    menuOutsideHidden->addAction(QStringLiteral("Show"), this, &DlgObject::Show);

    menuInProject = new QMenu();
    menuInProject->addAction(QStringLiteral("Save"), this, &DlgObject::Save);
    menuInProject->addAction(QStringLiteral("Save As..."), this, &DlgObject::SaveAs);
    menuInProject->addSeparator();
    menuInProject->addAction(QStringLiteral("Raise"), this, &DlgObject::Raise);
    menuInProject->addSeparator();
    menuInProject->addAction(QStringLiteral("Remove"), this, &DlgObject::Remove);

    menuInProjectHidden = new QMenu();
    menuInProjectHidden->addAction(QStringLiteral("Show"), this, &DlgObject::Show);
    menuInProjectHidden->addSeparator();
    menuInProjectHidden->addAction(QStringLiteral("Remove"), this, &DlgObject::Remove);
}

QMenu* DlgObject::GetMenu()
{
    const bool inProject = InProject();
    const bool hidden = status == StatusHidden;
    QMenu* menu = inProject ? (hidden ? menuInProjectHidden : menuInProject)
                            : (hidden ? menuOutsideHidden : menuOutside);
    // A missing menu ends the program, so a kind that leaves one null must never reach that state
    // or must override GetMenu.
    if (!menu)
        qFatal("DlgObject (Type %d) misconfigured, %s in Project, status = %d", Type(),
               inProject ? "" : "not", status);
    return menu;
}

void DlgObject::SetName(const QString& name, bool changed)
{
    // The key kept by GetFileKey needs no reset here, because it is stored with the name it
    // belongs to.
    fileName = name;
    status = StatusChanged;
    if (changed)
        emit Changed(this);
}

void DlgObject::GetGeneratedFiles(QString& sources, QString& headers, QString& mocHeaders)
{
    sources = QString();
    headers = QString();
    mocHeaders = QString();
}

void DlgObject::GetGeneratedFileNames(QStringList& sources, QStringList& headers)
{
    // The moc list is fetched only because GetGeneratedFiles fills all three; it is dropped.
    QString sourceText, headerText, mocHeaders;
    GetGeneratedFiles(sourceText, headerText, mocHeaders);
    sources.clear();
    headers.clear();
    if (!sourceText.isEmpty())
        sources << sourceText;
    if (!headerText.isEmpty())
        headers << headerText;
}

bool DlgObject::SaveAs()
{
    const QString answer =
        Prompt::getSaveFileName(nullptr, QString(), QString(), QStringLiteral("*.") + GetExtension(Type()));
    if (answer.isEmpty())
        return false;
    // Save takes no file name, so the new one is set first, and it stays set if Save then fails.
    SetName(answer, true);
    return Save();
}

bool DlgObject::Generate()
{
    return Generate(false);
}

bool DlgObject::EnterProject(const Project* project)
{
    Project* p = const_cast<Project*>(project);
    // Refusing duplicates keeps each project in the list once, which is why a single removeOne is
    // enough to leave it.
    if (!p || projects.contains(p))
        return false;
    projects.append(p);
    return true;
}

bool DlgObject::LeaveProject(const Project* project)
{
    return projects.removeOne(const_cast<Project*>(project));
}

bool DlgObject::Remove()
{
    if (projects.isEmpty())
        return false;
    // With projects A and B, the first call leaves A and the document stays listed under B; the
    // second leaves B and puts it back on its own.
    Project* project = projects.first();
    project->RemoveFromProject(this);
    ObjectList* list = owner ? owner->GetObjectList() : nullptr;
    if (list)
        list->RemoveMember(project, this);
    // Does nothing if the project was already taken off the list during the calls above.
    projects.removeOne(project);
    // Out of every project: listed on its own again and kept among the open
    // documents, or nothing would save or generate it any more.
    if (list && projects.isEmpty()) {
        // A list was obtained only through an owner, so owner is not null here.
        list->AddObject(this);
        owner->AdoptObject(this);
    }
    return true;
}

bool DlgObject::InProject(const Project* project) const
{
    if (!project)
        return !projects.isEmpty();
    return projects.contains(const_cast<Project*>(project));
}

DlgObject* DlgObject::CreateFromFile(ProjectWnd* owner, const QString& fileName)
{
    // The parser checks the header line and reports a bad one itself.
    DlgParser* parser = new DlgParser(fileName);
    const bool ok = parser->IsOk();
    const QString type = parser->Type();
    // The parser served only to read the header; the new document has no file name and no content
    // until the caller sets and loads them.
    delete parser;
    if (!ok)
        return nullptr;
    // The match is exact: "Wendlet:v1.2:Dialog:" yields "Dialog", but without the last colon the
    // field keeps its line end and falls through to the message below.
    if (type == QLatin1String("Dialog"))
        return new Dialog(owner, QString());
    if (type == QLatin1String("Project"))
        return new Project(owner, QString());
    if (type == QLatin1String("Pixmap"))
        return new Pixmap(owner, QString());
    Prompt::information(nullptr, QStringLiteral("Error..."),
                        QStringLiteral("Couldn't open ") + fileName +
                            QStringLiteral(": unknown document type \"") + ShownType(type) +
                            QStringLiteral("\" in its header line"),
                        fileName);
    return nullptr;
}

QString DlgObject::ShownType(const QString& type)
{
    // Line ends are shown, so that a header that lacks only its final colon is told apart.
    QString shown;
    for (const QChar c : type)
        shown += c == u'\n' ? QStringLiteral("\\n") : c == u'\r' ? QStringLiteral("\\r") : QString(c);
    return shown;
}

QString DlgObject::FileKey(const QString& name)
{
    if (name.isEmpty())
        return QString();
    const QFileInfo info(name);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // The canonical path is empty for a file that does not exist, so its folder is resolved
    // instead: with /link pointing to /data, a new /link/a.dlg gets the key /data/a.dlg. If the
    // folder is missing too, the cleaned absolute path has to do.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : folder + QLatin1Char('/') + info.fileName();
}

QString DlgObject::GetFileKey() const
{
    // A kept key is not checked against the file system again until the file name changes.
    if (!keptKey.isEmpty() && keptKeyName == fileName)
        return keptKey;
    // A file that is not there yet may become a link; its key is asked again.
    const QString canonical = fileName.isEmpty() ? QString() : QFileInfo(fileName).canonicalFilePath();
    if (canonical.isEmpty())
        return FileKey(fileName);
    keptKey = canonical;
    keptKeyName = fileName;
    return canonical;
}

bool DlgObject::SameFile(const QString& a, const QString& b)
{
    const QString key = FileKey(a);
    // Two empty names do not count as the same file.
    return !key.isEmpty() && key == FileKey(b);
}

QString DlgObject::GetExtension(int type)
{
    static QHash<int, QString> extensions;
    if (extensions.isEmpty()) {
        extensions.insert(0, QStringLiteral("dlg"));
        extensions.insert(2, QStringLiteral("pix"));
        extensions.insert(1, QStringLiteral("prj"));
    }
    return extensions.value(type);
}

void DlgObject::NoteReadInPart(const QString& part)
{
    // Uses the current fileName, so the name of the file being read must be set before. An empty
    // phrase would count as read whole.
    unreadPart = part;
    unreadFile = fileName;
}

void DlgObject::NoteReadWhole()
{
    unreadPart.clear();
    unreadFile.clear();
}

bool DlgObject::MayReplaceUnreadFile(const QString& kind, const QString& shown)
{
    // The file holds more than the document shows: replacing it loses that.
    if (unreadPart.isEmpty() || !SameFile(fileName, unreadFile))
        return true;
    // Reached only when the save would hit the very file that was read in part; after Save As to
    // another file the original stays intact and no question is needed.
    const int answer =
        Prompt::question(nullptr, QStringLiteral("Warning"),
                         QStringLiteral("The ") + kind + QStringLiteral(" file ") + fileName +
                             QStringLiteral(" was read only in part: ") + unreadPart +
                             QStringLiteral(" were not read.\nSaving now replaces the file with ") + shown +
                             QStringLiteral(", and what was not read is lost."),
                         {QStringLiteral("Replace"), QStringLiteral("Cancel")}, 1, 1, fileName);
    // Replace is entry 0 of the buttons. The record of unread content stays until NoteReadWhole
    // clears it.
    return answer == 0;
}

bool DlgObject::RefusesBatchGeneration()
{
    // Unlike the save question, this ignores which file the document is now named after: its
    // content is incomplete under any name.
    if (unreadPart.isEmpty() || !Prompt::isBatchMode())
        return false;
    Prompt::critical(nullptr, QStringLiteral("Error..."),
                     QStringLiteral("Nothing generated: ") + fileName +
                         QStringLiteral(" was read only in part (") + unreadPart +
                         QStringLiteral(" were not read), so its generated files are kept as they are."),
                     fileName);
    return true;
}
