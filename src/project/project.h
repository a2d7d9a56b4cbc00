#pragma once

#include "documents/dlgobject.h"
#include "documents/fileencoding.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The document that groups dialogs and bitmaps. It keeps a list of its members
// but does not own them; a project is never itself a member. Generating it
// generates the members and, the first time, writes the tmake project file,
// runs tmake on it and shows the Makefile.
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
    // The Makefile name of the last generation (never saved).
    const QString& GetMakefileName() const { return makefileName; }

    using DlgObject::Generate;

public slots:
    bool Load() override;
    bool Save() override;
    bool Generate(bool force) override;
    void Hide() override;
    void Show() override;
    void Raise() override;
    bool EnterProject(const Project* project) override;
    bool LeaveProject(const Project* project) override;
    bool InProject(const Project* project) const { return DlgObject::InProject(project); }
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
    // False when a member line of the file was not opened because its file
    // is of another kind.
    bool LoadedCompletely() const override;

    // Runs tmake on the tmake project file and waits for it; false, after a
    // message, when it could not run or wrote no Makefile. tmake and what it
    // starts are ended with the program, however the program ends.
    bool RunTmake(const QString& makefile, const QString& proFile);
    // The tmake we run: the one beside the program, else the first on PATH;
    // empty when there is none.
    static QString TmakeProgram();
    // Where tmake is looked for first: the program's own directory, unless
    // set here (tests; empty restores the default).
    static void SetTmakeDirectory(const QString& directory);

    // "demo" for "dir/demo.x.prj": after the last "/", before the first ".".
    static QString TargetName(const QString& name);
    // "app" for "dir/app.t": after the last "/", before the last ".".
    static QString TemplateName(const QString& text);
    // The tmake project file's text for these names.
    static QByteArray TmakeProjectText(const QString& templateName, const QStringList& headers,
                                       const QStringList& sources, const QString& target);

private:
    void ConnectMember(DlgObject* member);
    // Keeps a member line as it was read, without opening its file; with a
    // reason when the line stands for a member that cannot be generated.
    void KeepLine(const QString& key, const QString& value, const QString& failure = QString());
    // Keeps saving the project from writing over the member's unread file.
    void KeepUnreadFile(DlgObject* member);
    // Writes the tmake project file unless it is there, runs tmake unless
    // the Makefile is newer, and shows the Makefile.
    bool MakeMakefile(const QString& templateName, const QString& target);
    // What keeps tmake from taking these names and the members' files as
    // they are, one "name: why" each; the members' names are checked as names
    // too when they are written into the tmake project file.
    QStringList TmakeProblems(const QStringList& names, bool written);
    // Every file name the members report, each whole.
    QStringList MemberFileNames();
    void GenerationMessage(const QString& text);

    QString projectName;
    QList<DlgObject*> members; // not owned, in file order, then in adding order
    QStringList sourceFiles;
    QStringList headerFiles;
    QString makefileName;
    bool forceGenerate = false;
    bool membersFailed = false;
    // Members whose existing file could not be read whole: saving the
    // project must not write their partial content over that file.
    QList<DlgObject*> unreadMembers;
    // Member lines that are written back as they were read: their position
    // among the lines of the file, the kind and the file name.
    struct KeptLine
    {
        int position;
        QString key;
        QString value;
        QString failure; // why it cannot be generated; empty when it is a member's second line
    };
    QList<KeptLine> keptLines;
    // Members that were open already when the file named them: they are
    // neither shown nor read again, and saving writes their line's name.
    QList<DlgObject*> openBefore;
    QHash<const DlgObject*, QString> lineNames;
    // Members whose file is no document: it is neither read nor saved over.
    QList<DlgObject*> notDocuments;
    QStringList failedMembers;                        // of the last generation
    FileEncoding::Kind encoding = FileEncoding::Utf8; // of the file, as read and saved
};
