#pragma once

#include <QMainWindow>
#include <QSplitter>

class LayoutHelper;
class LayoutItem;
class LayoutPropFrame;
class QAction;
class QShortcut;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The layout window of one dialog: the tree of its layout items on the
// left, the current item's page on the right; it inserts, deletes and
// moves items under the containment rule and reports every change.
class LayoutWnd : public QMainWindow
{
    Q_OBJECT

public:
    // Stores its tree view in *view for the helper; shows root, a tree made
    // without a view, and owns it from then on, or starts with an empty tree.
    LayoutWnd(LayoutHelper* helper, QTreeWidget** view, QWidget* parent = nullptr, const char* name = nullptr,
              LayoutItem* root = nullptr);
    ~LayoutWnd() override;

    LayoutItem* GetRootItem() const { return rootItem; }
    QTreeWidget* GetTreeView() const { return treeView; }
    LayoutPropFrame* GetPropFrame() const { return propFrame; }
    LayoutItem* GetShownItem() const { return shownItem; }
    LayoutItem* CurrentItem() const;

    // Brings actions, page, tree and, with force, the live layout up to date.
    void UpdateScreen(bool force);
    // Shows the current item's page; true when the page it replaced reported a change.
    bool ShowItemProperties();
    // A new item of type as the last child of the current item, where the rule allows it.
    bool InsertItem(int type);
    // Replaces the whole tree by a new top item of type and returns it.
    LayoutItem* NewRootItem(int type);
    // The current item is the top item and the tree holds no layout.
    bool IsEmpty() const;
    void UpdateInsertActions(LayoutItem* current);
    void UpdateMoveActions(LayoutItem* current);
    bool CanContain(int type, LayoutItem* parent) const;
    // Deletes every item and leaves an empty root, without touching the live layout.
    void ClearTree();
    // Gives up the shown page without applying it and forgets the shown item.
    void DiscardPage();

    // The insert actions in the order of the Insert menu, and the four moves.
    enum Action {
        InsertBox,
        InsertSpacing,
        InsertStretch,
        InsertGrid,
        InsertRow,
        InsertSpacer,
        InsertWidget
    };
    enum Move { MoveUp, MoveDown, MoveLeft, MoveRight };
    QAction* GetInsertAction(int action) const { return insertActions[action]; }
    QToolButton* GetInsertButton(int action) const { return toolButtons[action]; }
    QToolButton* GetMoveButton(int move) const { return toolButtons[7 + move]; }
    QShortcut* GetMoveShortcut(int move) const { return moveShortcuts[move]; }

signals:
    void ContentsChanged();
    void Closed();

public slots:
    void EditDeleteItem();
    void InsertBoxLayout();
    void InsertBoxSpacing();
    void InsertBoxStretch();
    void InsertGridLayout();
    void InsertGridRow();
    void InsertGridSpacer();
    void InsertLayoutWidget();
    void MoveItemUp();
    void MoveItemDown();
    void MoveItemLeft();
    void MoveItemRight();
    void TreeSelChanged(QTreeWidgetItem* item);
    void ForceUpdateScreen();
    void Close();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ReplaceRoot(int type);
    void AdoptRoot(LayoutItem* root);
    void InsertLayout(int type);
    void InsertAndReport(int type);
    // Moves c to position index among parent's children, keeping it current.
    void Relocate(LayoutItem* c, QTreeWidgetItem* parent, int index);
    bool MoveEnabled(int move) const;

    LayoutHelper* helper;
    QSplitter splitter;
    QTreeWidget* treeView = nullptr;
    LayoutPropFrame* propFrame = nullptr;
    LayoutItem* rootItem = nullptr;
    LayoutItem* shownItem = nullptr;
    QAction* insertActions[7] = {};
    QToolButton* toolButtons[11] = {};
    QShortcut* moveShortcuts[4] = {};
};
