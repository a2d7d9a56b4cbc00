#pragma once

#include <QList>
#include <QListWidget>
#include <QStringList>

class DlgObject;
class ObjectListItem;
class Project;
class QCursor;

// The main window's list of open documents. A project's members are shown,
// indented, in the entries directly below the project's own entry.
// Documents are dragged onto a project to join it, or below the last entry to
// leave every project.
class ObjectList : public QListWidget
{
    Q_OBJECT

public:
    explicit ObjectList(QWidget* parent = nullptr, const char* name = nullptr);
    ~ObjectList() override;

    void AddObject(DlgObject* object);
    // Removes the first entry that shows the document.
    void RemoveObject(DlgObject* object);
    // Index of the first entry that shows the document; -1 when none.
    int FindItem(DlgObject* object) const;
    // Whether some entry's file name, cut after its last "/", equals name.
    bool NameExists(const QString& name) const;
    void InsertMember(Project* project, DlgObject* member);
    void RemoveMember(Project* project, DlgObject* member);
    ObjectListItem* FindObjectItem(DlgObject* object, Project* project) const;
    // The document of the entry at that vertical position; null when none.
    DlgObject* ObjectAt(int y) const;

    ObjectListItem* EntryAt(int index) const;
    // Names of the documents changed since they were last saved, also of
    // members whose entries are folded away.
    QStringList ChangedNames() const;
    bool IsDragging() const { return draggedObject != nullptr; }

public slots:
    void Update(DlgObject* object);
    void Saved(DlgObject* object);
    void ToggleView(Project* project);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ObjectListItem* NewEntry(DlgObject* object) const;
    void LeaveAllProjects(DlgObject* object);
    void TrackChange(DlgObject* object);

    bool markFlag = true;
    QList<DlgObject*> changedObjects;
    DlgObject* draggedObject = nullptr;
    QCursor* dragCursor = nullptr;
};
