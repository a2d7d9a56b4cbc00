/*
 * Keeps a tree of layout items, the property page of the current one and the enabled state of the
 * commands in step. A menu entry, tool button or shortcut calls a slot, which checks the
 * containment rule, alters the tree, reports ContentsChanged and has UpdateScreen refresh the
 * rest. UpdateScreen also runs when the current item changes, and calls the helper when forced or
 * when the page being left reported a change. rootItem and shownItem are plain pointers into the
 * tree, so commands that delete items first discard the page, and they block the view's signals so
 * that UpdateScreen does not run halfway through.
 */
#include "layout/layoutwnd.h"

#include "layout/layouthelper.h"
#include "layout/layoutitem.h"
#include "layout/layoutitemproppage.h"
#include "layout/layoutpropframe.h"
#include "layout/layoutwidgetitem.h"
#include "shell/icontable.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A missing or empty pixmap gives an empty icon, so callers need no check; a tool button without
// an icon shows its text instead.
QIcon icon(int index)
{
    QPixmap* pixmap = GetPixmap(index);
    return pixmap && !pixmap->isNull() ? QIcon(*pixmap) : QIcon();
}

// The insert actions: menu text, icon, shortcut, tool text, item type.
struct InsertEntry
{
    const char* menuText;
    int icon;
    const char* shortcut;
    const char* toolText;
    int type;
};
// The position of an entry is its index in insertSlots, insertActions and toolButtons, and matches
// enum Action. A new entry also affects the loop bounds of 7, the separators at 3 and 6, and the
// offset 7 of the move buttons.
const InsertEntry insertEntries[] = {
    {"&Box Layout", Icon::BoxLayout, "Ctrl+B", "Insert a QBoxLayout (Ctrl + B)", Box_Layout},
    {"S&pacing", Icon::BoxSpacing, "Ctrl+P", "Insert Spacing (Ctrl + P)", Box_Spacing},
    {"S&tretch", Icon::BoxStretch, "Ctrl+T", "Insert Stretch (Ctrl + T)", Box_Stretch},
    {"&Grid Layout", Icon::GridLayout, "Ctrl+G", "Insert a QGridLayout (Ctrl + G)", Grid_Layout},
    {"Grid &Row", Icon::GridRow, "Ctrl+R", "Insert a Row in the Grid (Ctrl + R)", Grid_Row},
    {"Grid &Spacer", Icon::GridSpacer, "Ctrl+S", "Insert a Blank Spacer in the Grid (Ctrl + S)", Grid_Spacer},
    {"&Widget", Icon::LCDNumber, "Ctrl+W", "Insert a Widget into the layout (Ctrl + W)", Layout_Widget},
};

struct MoveEntry
{
    int icon;
    const char* toolText;
    const char* shortcut;
};
// In the order of enum Move and of moveSlots, because the same index goes to MoveEnabled.
const MoveEntry moveEntries[] = {
    {Icon::MoveUp, "Move Selected Item Up (Ctrl + Up)", "Ctrl+Up"},
    {Icon::MoveDown, "Move Selected Item Down (Ctrl + Down)", "Ctrl+Down"},
    {Icon::MoveLeft, "Move Selected Item Left (Ctrl + Left)", "Ctrl+Left"},
    {Icon::MoveRight, "Move Selected Item Right (Ctrl + Right)", "Ctrl+Right"},
};

} // namespace

// The splitter is both a member and a child of the window. Members are destroyed before the
// QWidget base deletes its children, and the splitter leaves the child list then, so it is not
// deleted twice.
LayoutWnd::LayoutWnd(LayoutHelper* helper, QTreeWidget** view, QWidget* parent, const char* name,
                     LayoutItem* root)
    : QMainWindow(parent), helper(helper), splitter(Qt::Horizontal, this)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    splitter.setObjectName(QStringLiteral("Panner"));
    setWindowIcon(icon(Icon::Application));

    using Slot = void (LayoutWnd::*)();
    static const Slot insertSlots[] = {&LayoutWnd::InsertBoxLayout,   &LayoutWnd::InsertBoxSpacing,
                                       &LayoutWnd::InsertBoxStretch,  &LayoutWnd::InsertGridLayout,
                                       &LayoutWnd::InsertGridRow,     &LayoutWnd::InsertGridSpacer,
                                       &LayoutWnd::InsertLayoutWidget};
    static const Slot moveSlots[] = {&LayoutWnd::MoveItemUp, &LayoutWnd::MoveItemDown,
                                     &LayoutWnd::MoveItemLeft, &LayoutWnd::MoveItemRight};

    QMenu* layoutMenu = menuBar()->addMenu(QStringLiteral("&Layout"));
    layoutMenu->addAction(QStringLiteral("&Close"), QKeySequence(QStringLiteral("Ctrl+C")), this,
                          &LayoutWnd::Close);
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    editMenu->addAction(QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete), this,
                        &LayoutWnd::EditDeleteItem);
    QMenu* insertMenu = menuBar()->addMenu(QStringLiteral("&Insert"));
    QToolBar* tools = addToolBar(QString());
    tools->setMovable(false);
    for (int i = 0; i < 7; ++i) {
        const InsertEntry& entry = insertEntries[i];
        // Separators before entries 3 and 6 give the groups 0 to 2, 3 to 5, and 6, in the menu as
        // in the tool bar.
        if (i == 3 || i == 6) {
            insertMenu->addSeparator();
            tools->addSeparator();
        }
        insertActions[i] =
            insertMenu->addAction(icon(entry.icon), QString::fromLatin1(entry.menuText),
                                  QKeySequence(QString::fromLatin1(entry.shortcut)), this, insertSlots[i]);
        auto* button = new QToolButton(tools);
        button->setIcon(icon(entry.icon));
        button->setText(QString::fromLatin1(entry.toolText));
        button->setToolTip(button->text());
        connect(button, &QToolButton::clicked, this, insertSlots[i]);
        tools->addWidget(button);
        toolButtons[i] = button;
    }
    tools->addSeparator();
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(tools);
        button->setIcon(icon(moveEntries[i].icon));
        button->setText(QString::fromLatin1(moveEntries[i].toolText));
        button->setToolTip(button->text());
        connect(button, &QToolButton::clicked, this, moveSlots[i]);
        tools->addWidget(button);
        // The moves follow the seven insert buttons, in slots 7 to 10.
        toolButtons[7 + i] = button;
    }

    treeView = new QTreeWidget(&splitter);
    // Handed out before NewRootItem below, which already calls helper->UpdateLayout().
    if (view)
        *view = treeView;
    // Sunken as every list of the program, and whole at any device pixel
    // ratio, where the style's plain frame can lose a side.
    treeView->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    treeView->setLineWidth(2);
    treeView->setColumnCount(1);
    treeView->setHeaderLabels({QStringLiteral("Layout Items")});
    // The column follows its widest entry; a narrow view scrolls rather than cut names short.
    treeView->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    treeView->header()->setStretchLastSection(false);
    treeView->setTextElideMode(Qt::ElideNone);
    treeView->setSortingEnabled(false);
    connect(treeView, &QTreeWidget::currentItemChanged, this, &LayoutWnd::TreeSelChanged);

    propFrame = new LayoutPropFrame(&splitter);
    // Slots run in the order they were connected, so the live layout is refreshed before listeners
    // hear of the change.
    connect(propFrame, &LayoutPropFrame::ApplyProperties, this, &LayoutWnd::ForceUpdateScreen);
    connect(propFrame, &LayoutPropFrame::ApplyProperties, this, &LayoutWnd::ContentsChanged);
    splitter.setStretchFactor(0, 2);
    splitter.setStretchFactor(1, 3);
    splitter.setSizes({220, 380});

    // The actions, tool buttons and propFrame must exist by now, because NewRootItem runs
    // UpdateScreen, which uses them all. AdoptRoot leaves that to the call at the end of the
    // constructor.
    if (root)
        AdoptRoot(root);
    else
        NewRootItem(No_Layout);
    setCentralWidget(&splitter);
    resize(600, 400);

    for (int i = 0; i < 4; ++i) {
        moveShortcuts[i] = new QShortcut(QKeySequence(QString::fromLatin1(moveEntries[i].shortcut)), this);
        connect(moveShortcuts[i], &QShortcut::activated, this, moveSlots[i]);
    }
    // Sets the state of the new shortcuts and, for an adopted root, shows its page for the first
    // time.
    UpdateScreen(false);
}

LayoutWnd::~LayoutWnd()
{
    // The page goes unapplied, then the items release their widgets.
    propFrame->ClearPage();
    shownItem = nullptr;
    rootItem = nullptr;
    // Takes the items with it. It goes here, while the window's other members still exist, instead
    // of with the splitter.
    delete treeView;
    treeView = nullptr;
}

LayoutItem* LayoutWnd::CurrentItem() const
{
    // The cast relies on the tree holding LayoutItem objects only; a plain QTreeWidgetItem added
    // to the view would break it.
    return treeView ? static_cast<LayoutItem*>(treeView->currentItem()) : nullptr;
}

void LayoutWnd::UpdateScreen(bool force)
{
    LayoutItem* current = CurrentItem();
    UpdateInsertActions(current);
    UpdateMoveActions(current);
    // A page applied by leaving it changed the document as much as its Apply button would.
    const bool pageChanged = ShowItemProperties();
    treeView->viewport()->update();
    if (force || pageChanged)
        helper->UpdateLayout();
    // Set only after ShowItemProperties has compared it with the current item, and before the
    // signal, so that a listener calling back finds item and page in step.
    shownItem = current;
    if (pageChanged)
        emit ContentsChanged();
}

bool LayoutWnd::ShowItemProperties()
{
    LayoutItem* current = CurrentItem();
    // With no current item the frame is left as it is; emptying it is the work of DiscardPage.
    if (!current || current == shownItem)
        return false;
    // The page being left is applied before the new one is filled: it may place
    // a widget that the new page would otherwise offer as free.
    const bool result = propFrame->SetPage(nullptr);
    LayoutItemPropPage* page =
        current->CreatePropertyPage(propFrame, current == rootItem, helper->GetWidgetLayout());
    // The page may be null, as it is for a NoLayoutItem; the frame then stays without one.
    propFrame->SetPage(page);
    return result;
}

bool LayoutWnd::InsertItem(int type)
{
    LayoutItem* current = CurrentItem();
    if (!current || !CanContain(type, current))
        return false;
    // The current item is not changed here, so two inserts in a row make two siblings under it.
    // Reporting the change is left to the callers.
    CreateLayoutItem(type, current);
    current->setExpanded(true);
    UpdateScreen(true);
    return true;
}

LayoutItem* LayoutWnd::NewRootItem(int type)
{
    // The page goes before the item it belongs to is deleted.
    DiscardPage();
    ReplaceRoot(type);
    UpdateScreen(true);
    return rootItem;
}

void LayoutWnd::ClearTree()
{
    DiscardPage();
    // Signals are blocked during the replacement, so actions and page wait for the next
    // UpdateScreen.
    ReplaceRoot(No_Layout);
}

void LayoutWnd::ReplaceRoot(int type)
{
    // Deleting the items would make the view pick new current items one by one.
    const QSignalBlocker blocker(treeView);
    // Cleared first, so that it does not point to a deleted item while the view is being emptied.
    rootItem = nullptr;
    treeView->clear();
    rootItem = CreateRootLayoutItem(type, treeView);
    treeView->setCurrentItem(rootItem);
}

namespace {

// Items open when they are made, but only a view keeps that state.
void expandAll(QTreeWidgetItem* item)
{
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        expandAll(item->child(i));
}

} // namespace

void LayoutWnd::AdoptRoot(LayoutItem* root)
{
    const QSignalBlocker blocker(treeView);
    treeView->clear();
    // From here on the view owns root and its children.
    treeView->addTopLevelItem(root);
    rootItem = root;
    // Must follow addTopLevelItem, because setExpanded has no effect on an item outside a view.
    expandAll(root);
    treeView->setCurrentItem(rootItem);
}

bool LayoutWnd::IsEmpty() const
{
    // False when nothing is current, even if the root is a No_Layout item; the insert actions are
    // then all disabled.
    return rootItem && CurrentItem() == rootItem && rootItem->GetType() == No_Layout;
}

bool LayoutWnd::CanContain(int type, LayoutItem* parent) const
{
    return LayoutItemCanContain(type, parent);
}

void LayoutWnd::UpdateInsertActions(LayoutItem* current)
{
    const bool empty = IsEmpty();
    for (int i = 0; i < 7; ++i) {
        const int type = insertEntries[i].type;
        bool enabled = false;
        // In an empty tree a layout replaces the root instead of going into it, so CanContain is
        // not asked. Without a current item every action stays off.
        if (empty)
            enabled = type == Box_Layout || type == Grid_Layout;
        else if (current)
            enabled = CanContain(type, current);
        insertActions[i]->setEnabled(enabled);
        toolButtons[i]->setEnabled(enabled);
    }
}

bool LayoutWnd::MoveEnabled(int move) const
{
    LayoutItem* c = CurrentItem();
    if (!c || c == rootItem || !c->parent())
        return false;
    LayoutItem* p = c->ParentItem();
    const int index = p->indexOfChild(c);
    switch (move) {
    case MoveUp:
        return index > 0;
    case MoveDown:
        return index + 1 < p->childCount();
    case MoveLeft:
        // The item would become a sibling of its parent, so a child of the root cannot go left:
        // the tree keeps its single top item.
        return p != rootItem && p->ParentItem() && CanContain(c->GetType(), p->ParentItem());
    case MoveRight: {
        LayoutItem* before = p->ChildItem(index - 1);
        // Into a widget item, a layout must not have that widget as its menu bar.
        const DlgWidget* holder = before && before->GetType() == Layout_Widget
                                      ? static_cast<LayoutWidgetItem*>(before)->GetWidget()
                                      : nullptr;
        // Testing index first keeps a first child, which has no sibling before it, out of the
        // calls that follow. Only this move can deepen the tree, so only here is the depth of the
        // new parent plus the height of the moved subtree held to MaxLayoutDepth.
        return index > 0 && CanContain(c->GetType(), before) && !LayoutItemHasMenu(c, holder) &&
               LayoutItemDepth(before) + LayoutItemHeight(c) <= MaxLayoutDepth;
    }
    default:
        return false;
    }
}

void LayoutWnd::UpdateMoveActions(LayoutItem*)
{
    for (int move = 0; move < 4; ++move) {
        const bool enabled = MoveEnabled(move);
        toolButtons[7 + move]->setEnabled(enabled);
        // The shortcuts are still null when the constructor's NewRootItem gets here.
        if (moveShortcuts[move])
            moveShortcuts[move]->setEnabled(enabled);
    }
}

void LayoutWnd::DiscardPage()
{
    if (propFrame)
        propFrame->ClearPage();
    // ShowItemProperties compares pointers, and a new item may be allocated at the address of a
    // deleted one; without this reset its page would count as already shown.
    shownItem = nullptr;
}

void LayoutWnd::EditDeleteItem()
{
    DiscardPage();
    LayoutItem* current = CurrentItem();
    if (current == rootItem) {
        // The root is never just removed: an empty one takes its place, so rootItem stays valid.
        NewRootItem(No_Layout);
    } else if (current) {
        // The view would make a neighbour current while the item goes; none is.
        const QSignalBlocker blocker(treeView);
        // Deletes the whole subtree and detaches it from its parent. With nothing current
        // afterwards, inserts and moves stay disabled until an item is picked.
        delete current;
        treeView->setCurrentItem(nullptr);
    } else {
        return;
    }
    emit ContentsChanged();
    UpdateScreen(true);
}

void LayoutWnd::InsertLayout(int type)
{
    // The first layout replaces the empty root; a later one is nested in the current item if the
    // rule allows it. NewRootItem and InsertItem have both updated the screen by the time the
    // change is reported.
    if (IsEmpty())
        NewRootItem(type);
    else if (!InsertItem(type))
        return;
    emit ContentsChanged();
}

// A command the current item does not allow changes nothing and reports nothing.
void LayoutWnd::InsertAndReport(int type)
{
    if (InsertItem(type))
        emit ContentsChanged();
}

void LayoutWnd::InsertBoxLayout()
{
    InsertLayout(Box_Layout);
}

void LayoutWnd::InsertBoxSpacing()
{
    InsertAndReport(Box_Spacing);
}

void LayoutWnd::InsertBoxStretch()
{
    InsertAndReport(Box_Stretch);
}

void LayoutWnd::InsertGridLayout()
{
    InsertLayout(Grid_Layout);
}

void LayoutWnd::InsertGridRow()
{
    InsertAndReport(Grid_Row);
}

void LayoutWnd::InsertGridSpacer()
{
    InsertAndReport(Grid_Spacer);
}

void LayoutWnd::InsertLayoutWidget()
{
    InsertAndReport(Layout_Widget);
}

namespace {

// The open state of an item and everything below it, which the view forgets
// while the item is out of it.
void collectExpansion(QTreeWidgetItem* item, QList<QPair<QTreeWidgetItem*, bool>>& states)
{
    // The pointers stay valid through a move, as the items are detached and reinserted, not
    // rebuilt.
    states.append({item, item->isExpanded()});
    for (int i = 0; i < item->childCount(); ++i)
        collectExpansion(item->child(i), states);
}

} // namespace

void LayoutWnd::Relocate(LayoutItem* c, QTreeWidgetItem* parent, int index)
{
    {
        // Taking the item out would make the view pick another current item.
        const QSignalBlocker blocker(treeView);
        QList<QPair<QTreeWidgetItem*, bool>> states;
        collectExpansion(c, states);
        c->parent()->removeChild(c);
        // The index counts the children after c has been taken out. Moving B down in A, B, C
        // passes 2: removal leaves A, C, and inserting at 2 gives A, C, B.
        parent->insertChild(index, c);
        for (const auto& state : std::as_const(states))
            state.first->setExpanded(state.second);
        parent->setExpanded(true);
        treeView->setCurrentItem(c);
    }
    emit ContentsChanged();
    // The current item is c again and still equals shownItem, so the open page is kept while the
    // live layout is refreshed.
    ForceUpdateScreen();
}

void LayoutWnd::MoveItemUp()
{
    // Tested again because the slot is public and can be called without its button or shortcut.
    if (!MoveEnabled(MoveUp))
        return;
    LayoutItem* c = CurrentItem();
    QTreeWidgetItem* p = c->parent();
    Relocate(c, p, p->indexOfChild(c) - 1);
}

void LayoutWnd::MoveItemDown()
{
    if (!MoveEnabled(MoveDown))
        return;
    LayoutItem* c = CurrentItem();
    QTreeWidgetItem* p = c->parent();
    Relocate(c, p, p->indexOfChild(c) + 1);
}

void LayoutWnd::MoveItemLeft()
{
    if (!MoveEnabled(MoveLeft))
        return;
    LayoutItem* c = CurrentItem();
    QTreeWidgetItem* p = c->parent();
    QTreeWidgetItem* grand = p->parent();
    // Directly after the old parent: if that is child 2 of grand, c becomes child 3.
    Relocate(c, grand, grand->indexOfChild(p) + 1);
}

void LayoutWnd::MoveItemRight()
{
    if (!MoveEnabled(MoveRight))
        return;
    LayoutItem* c = CurrentItem();
    QTreeWidgetItem* p = c->parent();
    // MoveEnabled has made sure that c is not the first child, so this sibling exists; c becomes
    // its last child.
    QTreeWidgetItem* previous = p->child(p->indexOfChild(c) - 1);
    Relocate(c, previous, previous->childCount());
}

void LayoutWnd::TreeSelChanged(QTreeWidgetItem*)
{
    // Choosing another item does not by itself refresh the live layout; that happens only if the
    // page being left reported a change.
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
    // Both Close() and the window's own close button come through here; Closed goes out once the
    // base class has handled the event.
    QMainWindow::closeEvent(event);
    emit Closed();
}
