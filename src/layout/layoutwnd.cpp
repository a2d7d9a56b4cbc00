#include "layout/layoutwnd.h"

#include "layout/layouthelper.h"
#include "layout/layoutitem.h"
#include "shell/icontable.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTreeWidget>

LayoutWnd::LayoutWnd(LayoutHelper* helper, QTreeWidget** view, QWidget* parent, const char* name)
    : QMainWindow(parent), helper(helper), splitter(Qt::Horizontal, this)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    splitter.setObjectName(QStringLiteral("Panner"));
    if (QPixmap* icon = GetPixmap(22); icon && !icon->isNull())
        setWindowIcon(*icon);
    treeView = new QTreeWidget(&splitter);
    if (view)
        *view = treeView;
    treeView->setColumnCount(1);
    treeView->setHeaderLabels({QStringLiteral("Layout Items")});
    treeView->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    treeView->setSortingEnabled(false);
    connect(treeView, &QTreeWidget::currentItemChanged, this, &LayoutWnd::TreeSelChanged);
    NewRootItem(No_Layout);
    setCentralWidget(&splitter);
    resize(600, 400);
    UpdateScreen(false);
}

LayoutWnd::~LayoutWnd()
{
    // The items release their widgets while the window still exists.
    shownItem = nullptr;
    rootItem = nullptr;
    delete treeView;
    treeView = nullptr;
}

LayoutItem* LayoutWnd::CurrentItem() const
{
    return treeView ? static_cast<LayoutItem*>(treeView->currentItem()) : nullptr;
}

LayoutItem* LayoutWnd::NewRootItem(int type)
{
    DiscardPage();
    ReplaceRoot(type);
    UpdateScreen(true);
    return rootItem;
}

void LayoutWnd::ClearTree()
{
    DiscardPage();
    ReplaceRoot(No_Layout);
}

void LayoutWnd::ReplaceRoot(int type)
{
    // Deleting the items would make the view pick new current items one by one.
    const QSignalBlocker blocker(treeView);
    rootItem = nullptr;
    treeView->clear();
    rootItem = CreateRootLayoutItem(type, treeView);
    treeView->setCurrentItem(rootItem);
}

bool LayoutWnd::IsEmpty() const
{
    return rootItem && CurrentItem() == rootItem && rootItem->GetType() == No_Layout;
}

void LayoutWnd::UpdateScreen(bool force)
{
    LayoutItem* current = CurrentItem();
    treeView->expandAll();
    treeView->viewport()->update();
    if (force)
        helper->UpdateLayout();
    shownItem = current;
}

void LayoutWnd::DiscardPage()
{
    shownItem = nullptr;
}

void LayoutWnd::TreeSelChanged(QTreeWidgetItem*)
{
    UpdateScreen(false);
}

void LayoutWnd::ForceUpdateScreen()
{
    UpdateScreen(true);
}

void LayoutWnd::Close()
{
    close();
}

void LayoutWnd::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    emit Closed();
}
