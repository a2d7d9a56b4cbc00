/*
 * Implements the placeholder that stands at the top of a tree without a layout: it has no property
 * page, writes nothing when saved and accepts no key when restored.
 */
#include "layout/nolayoutitem.h"

namespace {
const QString displayName = QStringLiteral("No Layout");
}

NoLayoutItem::NoLayoutItem(LayoutItem* parent) : LayoutItem(parent, No_Layout, displayName, -1) {}

NoLayoutItem::NoLayoutItem(QTreeWidget* view) : LayoutItem(view, No_Layout, displayName, -1) {}

NoLayoutItem::~NoLayoutItem() = default;

LayoutItemPropPage* NoLayoutItem::CreatePropertyPage(QWidget*, bool, WidgetLayout*)
{
    return nullptr;
}

void NoLayoutItem::Save(QTextStream&, const QString&) {}

bool NoLayoutItem::RestoreKeyValue(const QString&, const QString&, DlgWidget*)
{
    return false;
}
