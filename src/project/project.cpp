#include "project/project.h"

#include "shell/objectlist.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"

#include <QMenu>
#include <QSaveFile>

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
    return true;
}

bool Project::Save()
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't open ") + fileName + QStringLiteral(" for writing"),
                         fileName);
        return false;
    }
    QByteArray text = "Wendlet:v1.2:Project:\nProject {\nName {" + projectName.toUtf8() + "}\n";
    for (DlgObject* member : std::as_const(members))
        text += member->TypeName().toUtf8() + " {" + member->GetName().toUtf8() + "}\n";
    text += "}\n";
    file.write(text);
    if (!file.commit()) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't write ") + fileName + QStringLiteral(": ") +
                             file.errorString(),
                         fileName);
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
        member->Generate(forceGenerate);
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

void Project::Rename() {}

void Project::RestoreProject(QString& key, QString& value)
{
    Q_UNUSED(key);
    Q_UNUSED(value);
}

void Project::ObjClosed(DlgObject* member)
{
    Q_UNUSED(member);
}

void Project::AddObject()
{
    const QString file = Prompt::getOpenFileName(nullptr, QString(), QString(), QString());
    if (file.isEmpty())
        return;
    DlgObject* document = owner->OpenObject(file, this);
    if (document)
        AddToProject(document);
}

void Project::ConnectMember(DlgObject* member)
{
    ObjectList* list = owner->GetObjectList();
    connect(member, &DlgObject::Changed, list, &ObjectList::Update);
    connect(member, &DlgObject::Saved, list, &ObjectList::Saved);
    connect(member, &DlgObject::Closed, this, &Project::ObjClosed);
    connect(member, &DlgObject::CPDataSet, owner, &ProjectWnd::NewCPBuffer);
    connect(owner, &ProjectWnd::CPBufferAvailable, member, &DlgObject::CPAvailable);
}
