/*
 * Turns a tree of rows and cells into a grid in three forms: a live QGridLayout, saved text and
 * generated C++ code. The children are the rows and the rows' children are the cells, while
 * spacing and stretch per column live in a separate list. SyncColumns matches that list to the
 * rows and runs before each live grid is built. The live paths then meet in FillLayout, and the
 * code paths all go through GenerateNestedLayout.
 */
#include "layout/gridlayoutitem.h"

#include "codegen/cppliteral.h"
#include "layout/gridlayoutproppage.h"
#include "layout/gridrowitem.h"
#include "layout/livelayout.h"
#include "layout/nestedlayoutcode.h"
#include "shell/icontable.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QTextStream>

#include <algorithm>

namespace {
const QString displayName = QStringLiteral("Grid Layout");
}

GridLayoutItem::GridLayoutItem(LayoutItem* parent)
    : LayoutItem(parent, Grid_Layout, displayName, Icon::GridLayout)
{
}

GridLayoutItem::GridLayoutItem(QTreeWidget* view)
    : LayoutItem(view, Grid_Layout, displayName, Icon::GridLayout)
{
}

GridLayoutItem::~GridLayoutItem() = default;

// The tree text carries the name in brackets: "main" gives "Grid Layout (main)", and an empty name
// gives the bare display name.
void GridLayoutItem::SetName(const QString& text)
{
    name = text;
    setText(0, name.isEmpty() ? displayName : displayName + QStringLiteral(" (") + name + QLatin1Char(')'));
}

// The widest row decides the count. With rows of 2 and 4 cells and 3 known columns, one column
// with spacing 5 and stretch 1 is appended. If the widest row later has 2 cells, the last two
// entries are dropped along with their settings, while the earlier ones keep theirs.
void GridLayoutItem::SyncColumns()
{
    int width = 0;
    for (int i = 0; i < childCount(); ++i)
        width = std::max(width, child(i)->childCount());
    while (columns.size() < width)
        columns.append(ColumnInfo{5, 1});
    while (columns.size() > width)
        columns.removeLast();
}

LayoutItemPropPage* GridLayoutItem::CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout)
{
    return new GridLayoutPropPage(this, isTop, layout, parent, nullptr);
}

QLayout* GridLayoutItem::CreateTopLayout(QWidget* widget)
{
    // FillLayout sets up one grid column per list entry, so the list has to match the rows first.
    SyncColumns();
    QGridLayout* grid = LiveLayout::NewGrid(widget, border, autoBorder, name);
    FillLayout(grid);
    return grid;
}

void GridLayoutItem::AddToBoxLayout(QBoxLayout* box)
{
    SyncColumns();
    QGridLayout* own = LiveLayout::NewGrid(nullptr, border, autoBorder, name);
    // The new grid is handed to the box before it is filled. The box stretch matters on this path;
    // inside another grid, row and column place the layout instead.
    LiveLayout::AddLayout(box, own, boxStretch);
    FillLayout(own);
}

void GridLayoutItem::AddToGridLayout(QGridLayout* grid, int row, int col)
{
    SyncColumns();
    QGridLayout* own = LiveLayout::NewGrid(nullptr, border, autoBorder, name);
    LiveLayout::AddLayout(grid, own, row, col);
    FillLayout(own);
}

void GridLayoutItem::FillLayout(QGridLayout* grid)
{
    LiveLayout::SetMenuBar(grid, menu);
    // Reading keeps only rows under a grid, so every child is a row.
    for (int r = 0; r < childCount(); ++r)
        if (ChildItem(r)->GetType() == Grid_Row)
            static_cast<GridRowItem*>(ChildItem(r))->AddCells(grid, r);
    for (int c = 0; c < columns.size(); ++c)
        LiveLayout::SetColumn(grid, c, columns.at(c).stretch, columns.at(c).spacing);
}

void GridLayoutItem::Save(QTextStream& stream, const QString& path)
{
    SaveHeader(stream, path);
    stream << "\tBorder {" << border << "}\n";
    stream << "\tAutoBorder {" << autoBorder << "}\n";
    stream << "\tName {" << name << "}\n";
    // A grid without a menu bar writes no Menu key at all; otherwise the widget is recorded by its
    // name.
    if (menu)
        stream << "\tMenu {" << menu->GetName() << "}\n";
    // Spacing goes first, then stretch, and RestoreKeyValue depends on this order as well as on
    // the order of the lines.
    for (const ColumnInfo& column : std::as_const(columns))
        stream << "\tColumnInfo {" << column.spacing << ' ' << column.stretch << "}\n";
    stream << "\tBoxStretch {" << boxStretch << "}\n";
    stream << "}\n";
    // The block is already closed here, so the children's text follows it instead of being nested
    // inside.
    SaveChildren(stream, path);
}

bool GridLayoutItem::RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget)
{
    if (key == QLatin1String("Border")) {
        border = value.toInt();
    } else if (key == QLatin1String("AutoBorder")) {
        autoBorder = value.toInt();
    } else if (key == QLatin1String("Name")) {
        name = value;
    } else if (key == QLatin1String("Menu")) {
        return RestoreMenu(widget, menu);
    } else if (key == QLatin1String("ColumnInfo")) {
        // For "5 1" the blank is at index 1, which gives spacing 5 and stretch 1. Without a blank
        // the key is refused and no column is added. Each accepted line appends, so the first one
        // describes column 0.
        const int blank = value.indexOf(QLatin1Char(' '));
        if (blank < 0)
            return false;
        columns.append(
            ColumnInfo{value.left(blank).trimmed().toInt(), value.mid(blank + 1).trimmed().toInt()});
    } else if (key == QLatin1String("BoxStretch")) {
        boxStretch = value.toInt();
    } else {
        return false;
    }
    return true;
}

void GridLayoutItem::GenerateTopLayout(QTextStream& stream, const QString& path, const QString& parentVar)
{
    // The two empty strings stand where the other paths pass an outer layout's variable and
    // placement arguments; a top grid has neither.
    GenerateNestedLayout(*this, stream, QString(), QString(), path, parentVar);
}

void GridLayoutItem::GenerateInBox(QTextStream& stream, const QString& boxVar, const QString& path,
                                   const QString& parentVar)
{
    GenerateNestedLayout(*this, stream, boxVar, QString::number(boxStretch), path, parentVar);
}

void GridLayoutItem::GenerateInGrid(QTextStream& stream, const QString& gridVar, const QString& path, int row,
                                    int col, const QString& parentVar)
{
    // The placement is passed as argument text, so row 2 and column 0 become "2, 0".
    GenerateNestedLayout(*this, stream, gridVar, QStringLiteral("%1, %2").arg(row).arg(col), path, parentVar);
}

// Writes the constructor call, whose arguments depend on the position. A nested grid with 2 rows,
// 3 columns and auto border 5 starts with "2, 3, 5"; a top grid puts the parent before the counts
// and its own border after them. An empty parentVar means that the generated code names "this" as
// parent.
void GridLayoutItem::GenerateDeclaration(QTextStream& stream, const QString& var, bool isTop,
                                         const QString& parentVar)
{
    // A top grid with nothing in it is only created: a variable that no
    // statement uses would make the compiler warn.
    const bool empty = isTop && !menu && columns.isEmpty() && childCount() == 0;
    if (empty)
        stream << "\tnew QGridLayout( ";
    else
        stream << "\tQGridLayout* " << var << " = new QGridLayout( ";
    if (isTop)
        stream << (parentVar.isEmpty() ? QStringLiteral("this") : parentVar) << ", ";
    stream << childCount() << ", " << columns.size() << ", ";
    if (isTop)
        stream << border << ", ";
    stream << autoBorder << ", ";
    CppLiteral::WriteQuotedOrNull(stream, name);
    stream << " );\n";
}

void GridLayoutItem::GenerateContents(QTextStream& stream, const QString& var, const QString& path,
                                      const QString& parentVar)
{
    if (menu)
        stream << '\t' << var << "->setMenuBar( " << menu->GetVariableName() << " );\n";
    for (int c = 0; c < columns.size(); ++c) {
        stream << '\t' << var << "->addColSpacing( " << c << ", " << columns.at(c).spacing << " );\n";
        stream << '\t' << var << "->setColStretch( " << c << ", " << columns.at(c).stretch << " );\n";
    }
    // The path counts rows from 1 while the grid counts from 0: the first child of path "a" gets
    // "a_1" and row 0. Column 0 is passed because a child here is a whole row.
    for (int n = 1; n <= childCount(); ++n)
        ChildItem(n - 1)->GenerateInGrid(stream, var, path + QLatin1Char('_') + QString::number(n), n - 1, 0,
                                         parentVar);
}

// Forgets the menu bar when that widget goes away; otherwise Save and GenerateContents would go on
// using a pointer to a deleted widget.
void GridLayoutItem::WidgetDeleted(DlgWidget* widget)
{
    if (widget == menu)
        menu = nullptr;
    LayoutItem::WidgetDeleted(widget);
}
