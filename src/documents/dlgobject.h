#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class DlgParser;
class Project;
class ProjectWnd;
class QMenu;

// The last thing done to a document; a later action overwrites it.
enum DocumentStatus {
    StatusNone = 0,
    StatusLoaded = 1,
    StatusSaved = 2,
    StatusGenerated = 3,
    StatusShown = 4,
    StatusHidden = 5,
    StatusChanged = 6
};

// Base of the three document kinds: Dialog (type 0), Project (1) and Pixmap (2).
// The main window and the object list handle documents only through this
// interface. Documents live until the program ends.
//
// A kind that overrides Generate(bool) should add `using DlgObject::Generate;`
// so that Generate() stays callable on the derived type.
class DlgObject : public QObject
{
    Q_OBJECT

public:
    DlgObject(ProjectWnd* owner, const QString& name);
    ~DlgObject() override;

    // The context menu for the current state (project membership, hidden).
    virtual QMenu* GetMenu();
    virtual QString TypeName() const = 0;
    virtual int Type() const = 0;
    // Sets the file name and marks the document changed; emits Changed when asked.
    virtual void SetName(const QString& name, bool changed);
    // Blank-separated lists of the files the document generates.
    virtual void GetGeneratedFiles(QString& sources, QString& headers, QString& mocHeaders);
    // The same files one name each, every name whole as it stands (blanks
    // included), empty ones left out. By default each list above is one name.
    virtual void GetGeneratedFileNames(QStringList& sources, QStringList& headers);

public slots:
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    virtual bool SaveAs();
    // Writes the generated files; without asking when force is true.
    virtual bool Generate(bool force) = 0;
    virtual bool Generate();
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void Raise() = 0;
    virtual bool EnterProject(const Project* project);
    virtual bool LeaveProject(const Project* project);
    // Leaves the first project through that project.
    virtual bool Remove();
    // With no project: whether the document belongs to any project.
    bool InProject(const Project* project = nullptr) const;
    // Whether the clipboard holds pasteable widgets.
    virtual void CPAvailable(bool available) = 0;

public:
    // False when the last Load stopped before the end of the file (a part
    // could not be read); batch generation then fails the run.
    virtual bool LoadedCompletely() const { return true; }

signals:
    void Changed(DlgObject* object);
    void Closed(DlgObject* object);
    void Saved(DlgObject* object);
    void CPDataSet(DlgObject* object);

public:
    // A new, empty document of the kind the file's header line names, or null.
    static DlgObject* CreateFromFile(ProjectWnd* owner, const QString& fileName);
    // "dlg", "prj", "pix" for types 0, 1, 2; "" for any other number.
    static QString GetExtension(int type);
    // The path that names a file whatever link or relative name reaches it:
    // the canonical path, or for a file not there yet its folder's one.
    static QString FileKey(const QString& name);
    static bool SameFile(const QString& a, const QString& b);
    // A header's type word as messages show it, its control characters spelt out.
    static QString ShownType(const QString& type);

    const QString& GetName() const { return fileName; }
    // FileKey of the document's file name; kept once the file is there, so
    // that finding an open file among many documents asks the file system
    // once per document.
    QString GetFileKey() const;
    const QList<Project*>& GetProjects() const { return projects; }
    QString FileExtension() const { return GetExtension(Type()); }
    int GetStatus() const { return status; }
    void SetStatus(int newStatus) { status = newStatus; }

protected:
    // Builds the four context menus of a dialog or pixmap document.
    void BuildMenus();

    // What the last read left out of the file, as a phrase ("the lines from
    // line 7 on"); empty while the file holds what the document shows.
    void NoteReadInPart(const QString& part);
    void NoteReadWhole();
    const QString& UnreadPart() const { return unreadPart; }
    // Before the document replaces the file it was read from only in part:
    // whether the user lets it ("Replace"). The question names the file as
    // the kind's ("dialog") and what replaces it ("the dialog shown in the editor").
    bool MayReplaceUnreadFile(const QString& kind, const QString& shown);
    // In batch mode a document read only in part generates nothing, so that
    // code lacking what was not read never replaces good generated files:
    // true, after the message, when that is so.
    bool RefusesBatchGeneration();

    ProjectWnd* owner;
    DlgParser* parser = nullptr; // set only while a file is read
    QList<Project*> projects;    // not owned, in joining order, each once
    // Context menus, owned; a kind may leave some of them null.
    QMenu* menuOutside = nullptr;
    QMenu* menuOutsideHidden = nullptr;
    QMenu* menuInProject = nullptr;
    QMenu* menuInProjectHidden = nullptr;
    QString fileName;
    int status = StatusNone;

private:
    QString unreadPart;
    QString unreadFile; // the file unreadPart is about
    mutable QString keptKey;
    mutable QString keptKeyName; // the file name keptKey belongs to
};
