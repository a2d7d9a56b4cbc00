#pragma once

#include <QMainWindow>
#include <QSplitter>

class LayoutHelper;
class LayoutItem;
class QTreeWidget;
class QTreeWidgetItem;

// The layout window of one dialog: the tree of its layout items.
class LayoutWnd : public QMainWindow
{
    Q_OBJECT

public:
    // Stores its tree view in *view for the helper.
    LayoutWnd(LayoutHelper* helper, QTreeWidget** view, QWidget* parent = nullptr,
              const char* name = nullptr);
    ~LayoutWnd() override;

    LayoutItem* GetRootItem() const { return rootItem; }
    QTreeWidget* GetTreeView() const { return treeView; }
    LayoutItem* GetShownItem() const { return shownItem; }
    LayoutItem* CurrentItem() const;

    // Replaces the whole tree by a new top item of type and returns it.
    LayoutItem* NewRootItem(int type);
    // The current item is the top item and the tree holds no layout.
    bool IsEmpty() const;
    // Brings the window up to date; with force, also the live layout.
    void UpdateScreen(bool force);
    // Deletes every item and leaves an empty root, without touching the live layout.
    void ClearTree();
    // Gives up the shown page without applying it and forgets the shown item.
    void DiscardPage();

signals:
    void ContentsChanged();
    void Closed();

public slots:
    void TreeSelChanged(QTreeWidgetItem* item);
    void ForceUpdateScreen();
    void Close();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ReplaceRoot(int type);

    LayoutHelper* helper;
    QSplitter splitter;
    QTreeWidget* treeView = nullptr;
    LayoutItem* rootItem = nullptr;
    LayoutItem* shownItem = nullptr;
};
