#pragma once

#include "documents/dlgobject.h"

#include <QList>
#include <QString>
#include <QStringList>

// The document that groups dialogs and bitmaps. It keeps a list of its members
// but does not own them; a project is never itself a member.
class Project : public DlgObject
{
    Q_OBJECT

public:
    Project(ProjectWnd* mainWindow, const QString& name);
    ~Project() override;

    QString TypeName() const override { return QStringLiteral("Project"); }
    int Type() const override { return 1; }

    QList<DlgObject*>& GetMembers() { return members; }
    const QString& GetProjectName() const { return projectName; }
    void SetProjectName(const QString& name) { projectName = name; }

    using DlgObject::Generate;

public slots:
    bool Load() override;
    bool Save() override;
    bool Generate(bool force) override;
    void Hide() override;
    void Show() override;
    void Raise() override;
    void CPAvailable(bool available) override;
    void AddToProject(DlgObject* member);
    void RemoveFromProject(DlgObject* member);
    void Rename();
    void RestoreProject(QString& key, QString& value);
    void ObjClosed(DlgObject* member);
    void AddObject();

public:
    // Generates every member and gathers their file names.
    void GenerateMembers();
    // Whether a member reported a failure in the last generation (batch exit status).
    bool MembersFailed() const { return membersFailed; }

private:
    void ConnectMember(DlgObject* member);

    QString projectName;
    QList<DlgObject*> members; // not owned, in file order, then in adding order
    QStringList sourceFiles;
    QStringList headerFiles;
    QString makefileName;
    bool forceGenerate = false;
    bool membersFailed = false;
};
