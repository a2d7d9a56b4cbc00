/*
 * Declares the window that ties a dialog document to the layout being edited. Callers reach the
 * frame, the layout and the commands through plain getters, while changes come in through the
 * public slots, fed by menus, buttons and the layout's signals. The window does not close itself:
 * it emits Closed and leaves the hiding to the receiver. Pointers handed out by the getters stay
 * owned by the window or its document and must not be deleted by callers.
 */
#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

class Dialog;
class ProjectWnd;
class QAction;
class QLabel;
class QMenu;
class QShortcut;
class QToolBar;
class QToolButton;
class WidgetFrame;
class WidgetLayout;

// The editing window of one dialog document: the drawing frame, the widget
// set, the menus, tool bars, editing keys and the status line.
class DialogWnd : public QMainWindow
{
    Q_OBJECT

public:
    // Either pointer may be null, and name may be null too; the window then opens with fewer
    // commands connected.
    DialogWnd(Dialog* document, ProjectWnd* mainWindow, const char* name);
    ~DialogWnd() override;

    // Enables or disables the Paste item and button.
    void EnablePaste(bool enable);
    // Runs the dialog property dialog; 1 when something may have changed.
    int EditDialogProperties();

    WidgetFrame* GetFrame() const { return frame; }
    WidgetLayout* GetWidgetLayout() const { return widgetLayout; }
    Dialog* GetDocument() const { return document; }

    // The commands by their menu texts, for the status of the window.
    QAction* cutAction() const { return cutItem; }
    QAction* copyAction() const { return copyItem; }
    QAction* pasteAction() const { return pasteItem; }
    QAction* raiseAction() const { return raiseItem; }
    QAction* lowerAction() const { return lowerItem; }
    QAction* deleteAction() const { return deleteItem; }
    QAction* sizeToFitAction() const { return sizeToFitItem; }
    QAction* propertiesAction() const { return propertiesItem; }
    QAction* gridAction() const { return gridItem; }
    QAction* alignMenuAction() const { return alignItem; }
    QAction* layoutManagerAction() const { return layoutManagerItem; }
    const QList<QAction*>& alignActions() const { return alignItems; }
    QToolButton* pasteButtonWidget() const { return pasteButton; }
    const QList<QToolButton*>& alignButtonWidgets() const { return alignButtons; }
    QLabel* nameLabelWidget() const { return nameLabel; }
    QLabel* positionLabelWidget() const { return positionLabel; }
    QLabel* sizeLabelWidget() const { return sizeLabel; }

signals:
    // Asks the receiver to hide the window; at this moment it is still open.
    void Closed();

public slots:
    void Close();
    // Takes a bit set: 1 for the single-widget commands, 2 for the align commands.
    void UpdateScreen(int flags);
    void NewButton();
    void NewButtonGroup();
    void NewCheckBox();
    void NewComboBox();
    void NewFrame();
    void NewGroupBox();
    void NewLCDNumber();
    void NewLabel();
    void NewLineEdit();
    void NewListBox();
    void NewListView();
    void NewMenuBar();
    void NewMultiLineEdit();
    void NewProgressBar();
    void NewPushButton();
    void NewRadioButton();
    void NewScrollBar();
    void NewScrollView();
    void NewSlider();
    void NewSpinBox();
    void NewTabBar();
    void NewUser();
    void ViewLayoutMgr();
    void WidgetGeometryChanged(int x, int y, int width, int height);
    void WidgetSelected(const QString& name, const QString& variable);
    void WidgetDeselected();
    // Takes the module index shifted left by 16 bits, combined with the widget index.
    void NewModuleWidget(int id);
    // Works only as the target of a button's signal, since it asks for the sender.
    void NewModuleWidget();
    void LayoutWndClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBars();
    void BuildModuleMenus();
    void BuildAccelerators();
    void BuildStatusLine();
    void SetCutCopyEnabled(bool enable);
    QToolButton* AddToolButton(QToolBar* bar, int icon, const QString& tip, const QString& status);

    WidgetFrame* frame = nullptr;
    // Deleted in the destructor and null from then on.
    WidgetLayout* widgetLayout = nullptr;
    QMenu* editMenu = nullptr;
    QAction* cutItem = nullptr;
    QAction* copyItem = nullptr;
    QAction* pasteItem = nullptr;
    // The entry that opens the Align submenu, not one of its commands.
    QAction* alignItem = nullptr;
    QList<QAction*> alignItems; // Align Top .. Same Size
    QAction* raiseItem = nullptr;
    QAction* lowerItem = nullptr;
    QAction* deleteItem = nullptr;
    QAction* sizeToFitItem = nullptr;
    QAction* propertiesItem = nullptr;
    QAction* gridItem = nullptr;
    QAction* layoutManagerItem = nullptr;
    QToolButton* cutButton = nullptr;
    QToolButton* copyButton = nullptr;
    QToolButton* pasteButton = nullptr;
    // In the same order as alignItems.
    QList<QToolButton*> alignButtons;
    QList<QShortcut*> accelerator; // the nine editing keys
    QLabel* nameLabel = nullptr;
    QLabel* positionLabel = nullptr;
    QLabel* sizeLabel = nullptr;
    QMenu* moduleMenuPopup = nullptr;
    // Only tested for null, to decide whether Cut and Copy may be enabled.
    ProjectWnd* mainWindow;
    // Not deleted by this window; null when no document is attached.
    Dialog* document;
};
