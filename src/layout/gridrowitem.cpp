/*
 * Carries one row of a grid through its three forms: cells placed on a live QGridLayout, blocks of
 * saved text, and generated code. The row makes no layout of its own; its children go into the
 * grid it is handed, and a child's position among them is its column. Stretch and spacing travel
 * along all three paths.
 */
#include "layout/gridrowitem.h"

#include "layout/gridrowproppage.h"
#include "layout/livelayout.h"
#include "shell/icontable.h"

#include <QTextStream>

namespace {
const QString displayName = QStringLiteral("Grid Row");
}

GridRowItem::GridRowItem(LayoutItem* parent) : LayoutItem(parent, Grid_Row, displayName, Icon::GridRow) {}

GridRowItem::GridRowItem(QTreeWidget* view) : LayoutItem(view, Grid_Row, displayName, Icon::GridRow) {}

GridRowItem::~GridRowItem() = default;

void GridRowItem::AddCells(QGridLayout* grid, int row)
{
    for (int c = 0; c < childCount(); ++c)
        ChildItem(c)->AddToGridLayout(grid, row, c);
    LiveLayout::SetRow(grid, row, stretch, spacing);
}

LayoutItemPropPage* GridRowItem::CreatePropertyPage(QWidget* parent, bool, WidgetLayout*)
{
    return new GridRowPropPage(this, parent, nullptr);
}

void GridRowItem::Save(QTextStream& stream, const QString& path)
{
    SaveHeader(stream, path);
    stream << "\tStretch {" << stretch << "}\n";
    stream << "\tSpacing {" << spacing << "}\n";
    // The row's block closes before its children are written, so the blocks lie flat and only
    // their paths tell the nesting.
    stream << "}\n";
    SaveChildren(stream, path);
}

bool GridRowItem::RestoreKeyValue(const QString& key, const QString& value, DlgWidget*)
{
    if (key == QLatin1String("Stretch"))
        stretch = value.toInt();
    else if (key == QLatin1String("Spacing"))
        spacing = value.toInt();
    else
        return false;
    return true;
}

void GridRowItem::GenerateInGrid(QTextStream& stream, const QString& gridVar, const QString& path, int row,
                                 int, const QString& parentVar)
{
    stream << '\t' << gridVar << "->addRowSpacing( " << row << ", " << spacing << " );\n";
    stream << '\t' << gridVar << "->setRowStretch( " << row << ", " << stretch << " );\n";
    // The path counts from 1 and the column from 0: under path 1_2 the third cell gets 1_2_3 and
    // column 2.
    for (int m = 1; m <= childCount(); ++m)
        ChildItem(m - 1)->GenerateInGrid(stream, gridVar, path + QLatin1Char('_') + QString::number(m), row,
                                         m - 1, parentVar);
}
