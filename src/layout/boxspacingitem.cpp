/*
 * Carries one fixed gap through its whole life: shown on a page, added to a live box, saved as
 * text, restored, and written as a C++ statement. Save and RestoreKeyValue must agree on the key
 * Spacing.
 */
#include "layout/boxspacingitem.h"

#include "layout/boxspacingproppage.h"
#include "layout/livelayout.h"
#include "shell/icontable.h"

#include <QTextStream>

namespace {
const QString displayName = QStringLiteral("Box Spacing");
}

BoxSpacingItem::BoxSpacingItem(LayoutItem* parent)
    : LayoutItem(parent, Box_Spacing, displayName, Icon::BoxSpacing)
{
}

BoxSpacingItem::BoxSpacingItem(QTreeWidget* view)
    : LayoutItem(view, Box_Spacing, displayName, Icon::BoxSpacing)
{
}

BoxSpacingItem::~BoxSpacingItem() = default;

LayoutItemPropPage* BoxSpacingItem::CreatePropertyPage(QWidget* parent, bool, WidgetLayout*)
{
    return new BoxSpacingPropPage(this, parent, nullptr);
}

void BoxSpacingItem::AddToBoxLayout(QBoxLayout* box)
{
    LiveLayout::AddSpacing(box, spacing);
}

void BoxSpacingItem::Save(QTextStream& stream, const QString& path)
{
    SaveHeader(stream, path);
    stream << "\tSpacing {" << spacing << "}\n";
    stream << "}\n";
}

bool BoxSpacingItem::RestoreKeyValue(const QString& key, const QString& value, DlgWidget*)
{
    // Refuses a foreign key with false and leaves the spacing untouched.
    if (key != QLatin1String("Spacing"))
        return false;
    // Text that is not a number gives 0, not the default 7.
    spacing = value.toInt();
    return true;
}

// For a box variable named row and spacing 7 this writes "row->addSpacing( 7 );".
void BoxSpacingItem::GenerateInBox(QTextStream& stream, const QString& boxVar, const QString&, const QString&)
{
    stream << '\t' << boxVar << "->addSpacing( " << spacing << " );\n";
}
