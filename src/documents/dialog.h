#pragma once

#include "documents/dlgobject.h"
#include "documents/fileencoding.h"

#include <QString>

class DialogWnd;
class QTextStream;
class WidgetLayout;

// Base class of a generated dialog, as the file names it.
enum BaseClassType { BaseQDialog = 0, BaseQTabDialog = 1, BaseQWidget = 2, BaseQFrame = 3, BaseCustom = 4 };

// The document of one dialog being designed: the names of its generated
// classes and files, its base class, modality, caption and window flags, and
// the dialog file ("Wendlet:v1.2:Dialog:", the Dialog block, the WidgetLayout
// block).
class Dialog : public DlgObject
{
    Q_OBJECT

public:
    Dialog(ProjectWnd* owner, const QString& name);
    ~Dialog() override;

    QString TypeName() const override { return QStringLiteral("Dialog"); }
    int Type() const override { return 0; }
    void SetName(const QString& name, bool changed) override;
    void GetGeneratedFiles(QString& sources, QString& headers, QString& mocHeaders) override;
    void GetGeneratedFileNames(QStringList& sources, QStringList& headers) override;

    using DlgObject::Generate;

    // The two columns of the base class table for WindowBaseClass.
    QString GetBaseClassName() const;
    QString GetBaseClassHeader() const;
    static QString BaseClassName(int type);
    static QString BaseClassHeader(int type, const QString& customBaseHeader);
    // The type of a base class name, -1 for none.
    static int BaseClassFromName(const QString& name);

    // The Dialog block exactly as the file carries it, header line first.
    void WriteDialogBlock(QTextStream& stream) const;
    // The encoding the file and the generated code are written in now: the
    // one the file was read in, while every text of the document fits it.
    FileEncoding::Kind WritingEncoding();
    // The first text field that holds a character the file cannot carry, as
    // its description ("The class name"); empty when every field can be saved.
    QString UnstorableField() const;

    DialogWnd* GetWindow() const { return window; }
    WidgetLayout* GetWidgetSet() const { return WidgetSet; }

public slots:
    bool Load() override;

public:
    bool LoadedCompletely() const override;

public slots:
    bool Save() override;
    bool Generate(bool force) override;
    void Hide() override;
    void Show() override;
    void Raise() override;
    bool EnterProject(const Project* project) override;
    bool LeaveProject(const Project* project) override;
    void CPAvailable(bool available) override;
    void CutSelectedWidgets();
    void CopySelectedWidgets();
    void PasteSelectedWidgets();
    void LayoutChanged();
    void RestoreDialog(QString& key, QString& value);
    void RestoreLayout();

private:
    void CreateWindow();
    // One pass of the parser over the file into the widget set.
    bool ReadFile();
    // The whole file: header line, Dialog block, widget-set block.
    void WriteDocument(QTextStream& stream);
    // Puts the file's header line and the selection's block (cut out when cut
    // is true) into the main window's clipboard buffer; false without one.
    bool FillClipboardBuffer(bool cut);
    void BringWindowsForward();

    DialogWnd* window = nullptr; // none in batch mode

    // How the file was read, and is saved.
    FileEncoding::Kind encoding = FileEncoding::Utf8;

public:
    // Plain fields: the dialog property pages and the generator read and
    // write them directly; the names are the Dialog block's keys.
    WidgetLayout* WidgetSet = nullptr; // owned by the window, or without one by the dialog
    QString WindowCaption;
    QString ClassName;
    QString ClassHeader;
    QString ClassSource;
    QString DataName;
    QString DataHeader;
    QString DataSource;
    int WindowBaseClass = BaseQDialog;
    bool IsModal = true;
    QString CustomBase;
    QString CustomBaseHeader;
    int WindowFlags = 0;
};
