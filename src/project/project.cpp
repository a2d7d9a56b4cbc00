#include "project/project.h"

#include "documents/dialog.h"
#include "documents/dlgparser.h"
#include "pixmap/pixmap.h"
#include "project/projectdialog.h"
#include "shell/objectlist.h"
#include "shell/objectlistitem.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "shell/safefile.h"

#include <QMenu>

Project::Project(ProjectWnd* mainWindow, const QString& name) : DlgObject(mainWindow, name)
{
    menuOutside = new QMenu();
    menuOutside->addAction(QStringLiteral("Rename Project"), this, &Project::Rename);
    menuOutside->addSeparator();
    menuOutside->addAction(QStringLiteral("Save Project"), this, &Project::Save);
    menuOutside->addAction(QStringLiteral("Save Project As..."), this, &Project::SaveAs);
    menuOutside->addAction(QStringLiteral("Close Project"), this, &Project::Hide);
    menuOutside->addSeparator();
    menuOutside->addAction(QStringLiteral("Add Object..."), this, &Project::AddObject);
    menuOutside->addAction(QStringLiteral("Generate Objects"), this, [this] { Generate(false); });
}

Project::~Project() = default;

bool Project::Load()
{
    if (fileName.isEmpty())
        return true;
    parser = new DlgParser(fileName);
    if (!parser->IsOk()) {
        delete parser;
        parser = nullptr;
        return false;
    }
    connect(parser, &DlgParser::ProjectKeyValue, this, &Project::RestoreProject);
    parser->Parse();
    delete parser;
    parser = nullptr;
    for (DlgObject* member : std::as_const(members)) {
        if (!owner || !owner->IsBatchMode())
            member->Show();
        member->Load();
    }
    return true;
}

bool Project::Save()
{
    QByteArray text = "Wendlet:v1.2:Project:\nProject {\nName {" + projectName.toUtf8() + "}\n";
    for (DlgObject* member : std::as_const(members))
        text += member->TypeName().toUtf8() + " {" + member->GetName().toUtf8() + "}\n";
    text += "}\n";
    QString error;
    if (!SafeFile::Write(fileName, text, &error)) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't write ") + fileName + QStringLiteral(": ") + error, fileName);
        return false;
    }
    for (DlgObject* member : std::as_const(members))
        member->Save();
    emit Saved(this);
    status = StatusSaved;
    return true;
}

bool Project::Generate(bool force)
{
    forceGenerate = force;
    GenerateMembers();
    return true;
}

void Project::GenerateMembers()
{
    sourceFiles.clear();
    headerFiles.clear();
    membersFailed = false;
    auto split = [](const QString& text, QStringList& list) {
        const QString simple = text.simplified();
        const int blank = simple.indexOf(QLatin1Char(' '));
        if (blank < 0) {
            list.append(simple);
        } else {
            list.append(simple.left(blank));
            list.append(simple.mid(blank + 1));
        }
    };
    for (DlgObject* member : std::as_const(members)) {
        if (!member->Generate(forceGenerate))
            membersFailed = true;
        QString sources, headers, mocHeaders;
        member->GetGeneratedFiles(sources, headers, mocHeaders);
        split(sources, sourceFiles);
        split(headers, headerFiles);
    }
}

void Project::Hide()
{
    for (DlgObject* member : std::as_const(members))
        member->Hide();
}

void Project::Show() {}

void Project::Raise() {}

void Project::CPAvailable(bool) {}

void Project::AddToProject(DlgObject* member)
{
    members.append(member);
    status = StatusChanged;
    emit Changed(this);
}

void Project::RemoveFromProject(DlgObject* member)
{
    members.removeOne(member);
    member->Hide();
    status = StatusChanged;
    emit Changed(this);
}

void Project::Rename()
{
    ProjectDialog dialog(nullptr, nullptr);
    dialog.SetName(projectName);
    if (Prompt::exec(&dialog) == QDialog::Accepted)
        projectName = dialog.GetName();
}

void Project::RestoreProject(QString& key, QString& value)
{
    if (key == QLatin1String("Name")) {
        projectName = value;
        return;
    }
    DlgObject* member = nullptr;
    if (key == QLatin1String("Dialog"))
        member = new Dialog(owner, QString());
    if (key == QLatin1String("Pixmap"))
        member = new Pixmap(owner, QString());
    if (!member)
        return;
    member->SetName(value, true);
    member->EnterProject(this);
    members.append(member);
    if (owner)
        ConnectMember(member);
}

void Project::ObjClosed(DlgObject* member)
{
    if (!owner || !owner->GetObjectList())
        return;
    if (ObjectListItem* item = owner->GetObjectList()->FindObjectItem(member, this))
        item->closedMark = true;
}

void Project::AddObject()
{
    const QString file = Prompt::getOpenFileName(nullptr, QString(), QString(), QString());
    if (file.isEmpty())
        return;
    // A project never becomes a member: no menu or file line exists for one.
    DlgParser* check = new DlgParser(file);
    const bool ok = check->IsOk();
    const bool isProject = check->Type() == QLatin1String("Project");
    delete check;
    if (!ok)
        return;
    if (isProject) {
        Prompt::warning(nullptr, QStringLiteral("Warning"),
                        QStringLiteral("A project cannot be added to a project: ") + file, file);
        return;
    }
    DlgObject* document = owner->OpenObject(file, this);
    if (document)
        AddToProject(document);
}

void Project::ConnectMember(DlgObject* member)
{
    // Batch mode lists nothing.
    ObjectList* list = owner->GetObjectList();
    if (!list)
        return;
    connect(member, &DlgObject::Changed, list, &ObjectList::Update);
    connect(member, &DlgObject::Saved, list, &ObjectList::Saved);
    connect(member, &DlgObject::Closed, this, &Project::ObjClosed);
    connect(member, &DlgObject::CPDataSet, owner, &ProjectWnd::NewCPBuffer);
    connect(owner, &ProjectWnd::CPBufferAvailable, member, &DlgObject::CPAvailable);
}
