/*
 * Holds what the layout items share: joining the tree, defaults for placing, saving and
 * generating, and the rules for which type may sit in which. A block read from a file goes through
 * RestoreChild, which walks its path, asks LayoutItemCanContain and then lets the factory build
 * the item. The items are QTreeWidgetItems, so the tree is Qt's own parent and child links, with
 * or without a view. The casts down to LayoutItem rely on the tree holding no other kind of item.
 */
#include "layout/layoutitem.h"

#include "codegen/cppliteral.h"
#include "documents/dlgparser.h"
#include "documents/propertyforms.h"
#include "layout/boxlayoutitem.h"
#include "layout/boxspacingitem.h"
#include "layout/boxstretchitem.h"
#include "layout/gridlayoutitem.h"
#include "layout/gridrowitem.h"
#include "layout/gridspaceritem.h"
#include "layout/layoutwidgetitem.h"
#include "layout/nolayoutitem.h"
#include "shell/icontable.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Indexed by type number, so the order must follow the values of the type constants. Saved blocks
// carry these names, so changing one makes blocks saved under it unknown.
const char* const typeNames[] = {"No_Layout",   "Box_Layout", "Box_Spacing", "Box_Stretch",
                                 "Grid_Layout", "Grid_Row",   "Grid_Spacer", "Layout_Widget"};
constexpr int typeCount = int(sizeof(typeNames) / sizeof(typeNames[0]));

} // namespace

LayoutItem::LayoutItem(LayoutItem* parent, int type, const QString& text, int icon) : layoutType(type)
{
    // Shown before it joins the tree, so that no view measures it twice.
    SetDisplay(text, icon);
    // After the child LastChildItem finds, the last one: at the end, which
    // needs no look-up of that child among all children (reading a box of
    // many items was quadratic).
    if (parent)
        parent->insertChild(LastChildItem(parent) ? parent->childCount() : 0, this);
    // Qt ignores this for an item that is in no view, so it has to come after the item has joined
    // the tree.
    setExpanded(true);
}

LayoutItem::LayoutItem(QTreeWidget* view, int type, const QString& text, int icon)
    : QTreeWidgetItem(view), layoutType(type)
{
    SetDisplay(text, icon);
    setExpanded(true);
}

LayoutItem::~LayoutItem() = default;

int LayoutItem::GetParentType() const
{
    const LayoutItem* parentItem = ParentItem();
    // -1 is no index into typeNames, so a top item's answer equals none of the types named there.
    return parentItem ? parentItem->GetType() : -1;
}

LayoutItem* LayoutItem::ParentItem() const
{
    return static_cast<LayoutItem*>(parent());
}

LayoutItem* LayoutItem::ChildItem(int index) const
{
    return index >= 0 && index < childCount() ? static_cast<LayoutItem*>(child(index)) : nullptr;
}

void LayoutItem::SetDisplay(const QString& text, int icon)
{
    setText(0, text);
    iconIndex = icon;
}

QVariant LayoutItem::data(int column, int role) const
{
    // The icon is decoded when a view first shows it, never without one.
    if (column == 0 && role == Qt::DecorationRole)
        return ItemIcon(iconIndex);
    return QTreeWidgetItem::data(column, role);
}

QIcon LayoutItem::ItemIcon(int index)
{
    // One cache serves all items. A missing or null pixmap is stored as an empty icon, so it is
    // looked up only once too. Nothing locks the cache: it belongs to the GUI thread.
    static QHash<int, QIcon> icons;
    const auto found = icons.constFind(index);
    if (found != icons.cend())
        return *found;
    const QPixmap* pixmap = index >= 0 ? GetPixmap(index) : nullptr;
    const QIcon icon = pixmap && !pixmap->isNull() ? QIcon(*pixmap) : QIcon();
    icons.insert(index, icon);
    return icon;
}

LayoutItemPropPage* LayoutItem::CreatePropertyPage(QWidget*, bool, WidgetLayout*)
{
    return nullptr;
}

QWidget* LayoutItem::GetParentWidget(bool)
{
    LayoutItem* parentItem = ParentItem();
    // The question climbs until an override answers it, and each step up asks with false, whatever
    // the first caller passed. If none answers, the result is null.
    return parentItem ? parentItem->GetParentWidget(false) : nullptr;
}

QLayout* LayoutItem::CreateTopLayout(QWidget*)
{
    return nullptr;
}

void LayoutItem::AddToBoxLayout(QBoxLayout*) {}

void LayoutItem::AddToGridLayout(QGridLayout*, int, int) {}

LayoutItem* LayoutItem::RestoreChild(int type, const QString& path)
{
    // The path is walked by position: taking a copy of its rest at every
    // level made reading a deep tree cost the cube of its depth.
    LayoutItem* item = this;
    qsizetype start = 0;
    // Each number followed by a point picks a child, counting from 1. The last number is not read,
    // as the new item is appended: for "2.1.3" the walk takes child 1, then its child 0, and adds
    // there. A path without a point adds directly under this item. Text that is no number reads as
    // 0 and picks the first child.
    for (qsizetype dot = path.indexOf(QLatin1Char('.')); dot >= 0;
         start = dot + 1, dot = path.indexOf(QLatin1Char('.'), start)) {
        const int number = QStringView(path).mid(start, dot - start).toInt();
        item = item->ChildItem(number < 1 ? 0 : number - 1);
        // A number past the last child ends the walk; LayoutHelper then records the path as
        // skipped.
        if (!item)
            return nullptr;
    }
    // Items the layout code cannot handle there are dropped rather than built.
    if (!LayoutItemCanContain(type, item)) {
        std::fprintf(stderr, "Layout item %s cannot be placed in %s\n",
                     LayoutItemTypeName(type).toLocal8Bit().constData(),
                     LayoutItemTypeName(item).toLocal8Bit().constData());
        return nullptr;
    }
    return CreateLayoutItem(type, item);
}

bool LayoutItem::RestoreMenu(DlgWidget* widget, DlgWidget*& menu) const
{
    if (!widget || widget->GetType() != MenuBar)
        return false;
    // Qt would put the menu bar inside itself, and search for its window for ever.
    if (LayoutItemIsInside(this, widget)) {
        std::fprintf(stderr, "%sThe menu bar %s cannot be the menu bar of a layout inside it\n",
                     DlgParser::MessagePrefix().constData(), widget->GetName().toLocal8Bit().constData());
        // The pair counts as handled although menu keeps its old value; false is left for null and
        // for widgets that are no menu bar.
        return true;
    }
    menu = widget;
    return true;
}

void LayoutItem::GenerateTopLayout(QTextStream&, const QString&, const QString&) {}

void LayoutItem::GenerateInBox(QTextStream&, const QString&, const QString&, const QString&) {}

void LayoutItem::GenerateInGrid(QTextStream&, const QString&, const QString&, int, int, const QString&) {}

void LayoutItem::WidgetDeleted(DlgWidget* widget)
{
    // The base refers to no widget itself and just passes the call down.
    for (int i = 0; i < childCount(); ++i)
        ChildItem(i)->WidgetDeleted(widget);
}

void LayoutItem::SaveHeader(QTextStream& stream, const QString& path) const
{
    // A row at path 1.2 starts with "Grid_Row-1.2{", and the caller writes the closing brace.
    // Reading splits at the first dash, so no type name may contain one.
    stream << LayoutItemTypeName(layoutType) << '-' << path << "{\n";
}

void LayoutItem::SaveChildren(QTextStream& stream, const QString& path) const
{
    // Children are numbered from 1, as RestoreChild expects: the second child of 1.3 is saved as
    // 1.3.2.
    for (int i = 0; i < childCount(); ++i)
        ChildItem(i)->Save(stream, path + QLatin1Char('.') + QString::number(i + 1));
}

QString LayoutItemTypeName(const LayoutItem* item)
{
    return item ? LayoutItemTypeName(item->GetType()) : QString();
}

QString LayoutItemTypeName(int type)
{
    return type >= 0 && type < typeCount ? QString::fromLatin1(typeNames[type]) : QString();
}

int LayoutItemTypeFromName(const QString& name)
{
    for (int type = 0; type < typeCount; ++type)
        if (name == QLatin1String(typeNames[type]))
            return type;
    return -1;
}

namespace {

// One factory for both places an item can be made in.
template <typename Place> LayoutItem* createItem(int type, Place place)
{
    switch (type) {
    case No_Layout:
        return new NoLayoutItem(place);
    case Box_Layout:
        return new BoxLayoutItem(place);
    case Box_Spacing:
        return new BoxSpacingItem(place);
    case Box_Stretch:
        return new BoxStretchItem(place);
    case Grid_Layout:
        return new GridLayoutItem(place);
    case Grid_Row:
        return new GridRowItem(place);
    case Grid_Spacer:
        return new GridSpacerItem(place);
    case Layout_Widget:
        return new LayoutWidgetItem(place);
    default:
        return nullptr;
    }
}

} // namespace

LayoutItem* CreateLayoutItem(int type, LayoutItem* parent)
{
    // Without a parent nothing is made; a top item comes from CreateRootLayoutItem instead.
    return parent ? createItem(type, parent) : nullptr;
}

LayoutItem* CreateRootLayoutItem(int type, QTreeWidget* view)
{
    // A null view is allowed and gives a tree without a window, as LayoutHelper uses it. The
    // pointer's type, not its value, selects the constructor.
    return createItem(type, view);
}

LayoutItem* LastChildItem(QTreeWidgetItem* item)
{
    if (!item || item->childCount() == 0)
        return nullptr;
    return static_cast<LayoutItem*>(item->child(item->childCount() - 1));
}

int LayoutItemDepth(const LayoutItem* item)
{
    // The item itself counts: a top item has depth 1, null has 0.
    int depth = 0;
    for (; item; item = item->ParentItem())
        ++depth;
    return depth;
}

int LayoutItemHeight(const LayoutItem* item)
{
    if (!item)
        return 0;
    int height = 0;
    // A list of open items replaces recursion, so a deep tree costs no stack. Levels count from 1:
    // an item without children has height 1, one with grandchildren at least 3. The order of the
    // visits does not matter for a maximum.
    QList<std::pair<const LayoutItem*, int>> pending{{item, 1}};
    while (!pending.isEmpty()) {
        const auto [next, level] = pending.takeLast();
        height = std::max(height, level);
        for (int i = 0; i < next->childCount(); ++i)
            pending.append({next->ChildItem(i), level + 1});
    }
    return height;
}

bool LayoutItemCanContain(int type, const LayoutItem* parent)
{
    // The new item would lie one level below parent, so a parent already at MaxLayoutDepth is
    // refused and no item made through this check lies deeper.
    if (!parent || LayoutItemDepth(parent) >= MaxLayoutDepth)
        return false;
    const int parentType = parent->GetType();
    switch (type) {
    case Box_Layout:
    case Grid_Layout:
        // A placed widget takes a single child, the layout inside it; a second one is refused.
        return parentType == Box_Layout || parentType == Grid_Row ||
               (parentType == Layout_Widget && parent->childCount() == 0);
    case Box_Spacing:
    case Box_Stretch:
        return parentType == Box_Layout;
    case Grid_Row:
        return parentType == Grid_Layout;
    case Grid_Spacer:
        return parentType == Grid_Row;
    case Layout_Widget:
        return parentType == Box_Layout || parentType == Grid_Row;
    // No_Layout goes under nothing and is refused here together with unknown types.
    default:
        return false;
    }
}

bool LayoutItemIsInside(const LayoutItem* item, const DlgWidget* widget)
{
    // The walk starts at item itself, so a Layout_Widget item that places widget counts as inside
    // it.
    for (; item && widget; item = item->ParentItem())
        if (item->GetType() == Layout_Widget &&
            static_cast<const LayoutWidgetItem*>(item)->GetWidget() == widget)
            return true;
    return false;
}

bool LayoutItemHasMenu(const LayoutItem* item, const DlgWidget* widget)
{
    if (!item || !widget)
        return false;
    // Walked without recursion: a tree may be as deep as a file may nest it.
    QList<const LayoutItem*> pending{item};
    while (!pending.isEmpty()) {
        const LayoutItem* next = pending.takeLast();
        const DlgWidget* menu = nullptr;
        if (next->GetType() == Box_Layout)
            menu = static_cast<const BoxLayoutItem*>(next)->GetMenu();
        else if (next->GetType() == Grid_Layout)
            menu = static_cast<const GridLayoutItem*>(next)->GetMenu();
        // Items without a menu leave menu null, which cannot match because widget was checked
        // above.
        if (menu == widget)
            return true;
        for (int i = 0; i < next->childCount(); ++i)
            pending.append(next->ChildItem(i));
    }
    return false;
}

QString LayoutVariable(const QString& path)
{
    // The path is appended as it is, so its numbers must be joined by underscores, as
    // GenerateInGrid does; points would not form a C++ identifier.
    return QStringLiteral("paneforge_layout_") + path;
}

QString LayoutNameLiteral(const QString& name)
{
    QString text;
    QTextStream stream(&text);
    CppLiteral::WriteQuotedOrNull(stream, name);
    stream.flush();
    return text;
}

bool IsValidLayoutName(const QString& name)
{
    return IsStorableValue(name, LineEnds);
}
