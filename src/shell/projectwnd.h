#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class AppConfig;
class DlgObject;
class ObjectList;
class Project;
class QToolButton;
class StartupOptions;

// The main window: owner of the documents of a run, their object list, the
// clipboard buffer shared by all dialogs and the clipboard transfer file.
class ProjectWnd : public QMainWindow
{
    Q_OBJECT

public:
    // In batch mode the window is never shown: it only owns the documents of
    // the run and builds no menus, tool bars or icons.
    explicit ProjectWnd(QWidget* parent = nullptr, const char* name = nullptr);
    ~ProjectWnd() override;

    // Creates an empty document of type 0 (dialog), 1 (project) or 2 (pixmap)
    // with a fresh "Untitled-<n>.<ext>" name.
    DlgObject* NewObject(int type);
    // Asks for a file of that type and opens it.
    void OpenObjectOfType(int type);
    // Opens a document file; it joins the project when one is given.
    // Null when the file is not one of the system's documents.
    DlgObject* OpenObject(const QString& file, Project* project);
    // The live document on that file (compared by canonical path); null when none.
    DlgObject* FindOpenObject(const QString& file) const;
    // Lists a document and wires it to the main window.
    void ConnectObject(DlgObject* object);
    // A document that left its last project joins the open documents, so that
    // Save All and Generate All keep covering it.
    void AdoptObject(DlgObject* object);
    // The files named on the command line, for BatchGenerate.
    void SetStartupOptions(const StartupOptions& options);
    // Batch mode: opens the files after "-g", generates everything, ends.
    void BatchGenerate();
    // Kept by every document with this window as its owner: the window deletes them.
    void DocumentCreated(DlgObject* document);
    void DocumentDestroyed(DlgObject* document);
    // Puts the generated files that wait for their commit in place, with
    // one sync; reports what could not be, and is then false.
    static bool CommitGeneratedFiles();
    void UpdateButtons();
    // Generates a document; during Generate All only once, a second request
    // (a project member named on its own too) getting the first result.
    bool GenerateOnce(DlgObject* document, bool force);
    // Writes the clipboard buffer into the transfer file; returns its name,
    // or, after a message, an empty one when it could not be written whole.
    QString WriteCPFile();

    // "-g" mode, set once at start-up (Prompt::setBatchMode): documents are
    // loaded and generated without being shown.
    static bool IsBatchMode();
    QString& ClipboardBuffer() { return clipboardBuffer; }
    void SetClipboardFile(const QString& file) { clipboardFile = file; }
    // Null in batch mode, which lists nothing.
    ObjectList* GetObjectList() const { return objectList; }
    AppConfig* GetConfig() const;
    // Every document made by NewObject or opened without a project, in order.
    const QList<DlgObject*>& GetObjects() const { return objects; }

    // Whether Generate All reported a failure or a named file could not be
    // opened during BatchGenerate (the batch exit status).
    bool BatchFailed() const { return batchFailed; }

public slots:
    void NewCPBuffer(DlgObject* object);
    void ObjectSave();
    void ObjectGenerate();
    void DialogNew();
    void DialogOpen();
    void PixmapNew();
    void PixmapOpen();
    void ProjectNew();
    void ProjectOpen();
    void EditPreferences();
    void ClipBoardChanged();
    void Closed(DlgObject* object);
    void quit();

signals:
    void CPBufferAvailable(bool available);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Asks before changed documents are discarded; false when the user keeps them.
    bool MayDiscardChanges();
    // A file opened again: its document comes to the front, and joins the project when one is given.
    DlgObject* OpenAgain(DlgObject* object, Project* project);
    void BringToFront(DlgObject* object);

    QList<DlgObject*> objects;   // not owned
    QList<DlgObject*> documents; // every document made with this window as owner; owned
    ObjectList* objectList = nullptr;
    QToolButton* newProjectButton = nullptr;
    QToolButton* newDialogButton = nullptr;
    QToolButton* newPixmapButton = nullptr;
    QToolButton* saveAllButton = nullptr;
    QToolButton* generateAllButton = nullptr;
    bool batchFailed = false;
    bool generatingAll = false;
    QHash<DlgObject*, bool> generated; // while generatingAll: the documents generated, with their results
    QStringList startupFiles;
    QString clipboardFile;
    QString clipboardBuffer;
};
