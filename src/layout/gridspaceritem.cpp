/*
 * Keeps a place empty in a grid row. The inherited AddToGridLayout and GenerateInGrid do nothing,
 * yet the item counts as a child, so the cells after it stand one column further on.
 */
#include "layout/gridspaceritem.h"

#include "layout/gridspacerproppage.h"
#include "shell/icontable.h"

#include <QTextStream>

namespace {
const QString displayName = QStringLiteral("Grid Spacer");
}

GridSpacerItem::GridSpacerItem(LayoutItem* parent)
    : LayoutItem(parent, Grid_Spacer, displayName, Icon::GridSpacer)
{
}

GridSpacerItem::GridSpacerItem(QTreeWidget* view)
    : LayoutItem(view, Grid_Spacer, displayName, Icon::GridSpacer)
{
}

GridSpacerItem::~GridSpacerItem() = default;

LayoutItemPropPage* GridSpacerItem::CreatePropertyPage(QWidget* parent, bool, WidgetLayout*)
{
    return new GridSpacerPropPage(this, parent, nullptr);
}

void GridSpacerItem::Save(QTextStream& stream, const QString& path)
{
    SaveHeader(stream, path);
    stream << "}\n";
}

bool GridSpacerItem::RestoreKeyValue(const QString&, const QString&, DlgWidget*)
{
    // A spacer has no keys, so each pair is reported as unknown.
    return false;
}
