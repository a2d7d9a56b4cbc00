/*
 * Copies the spacing from the item into the form on opening and back on Apply; without an item
 * both steps are skipped.
 */
#include "layout/boxspacingproppage.h"

#include "layout/boxspacingitem.h"

#include <QLineEdit>

BoxSpacingPropPage::BoxSpacingPropPage(BoxSpacingItem* item, QWidget* parent, const char* name)
    : BoxSpacingPropPageData(parent, name), item(item)
{
    if (item)
        ShowNumber(LineEdit_1, item->GetSpacing());
    // Cleared last, so a freshly filled page starts as unchanged.
    changed = false;
}

BoxSpacingPropPage::~BoxSpacingPropPage() = default;

bool BoxSpacingPropPage::Apply()
{
    if (item)
        item->SetSpacing(ReadNumber(LineEdit_1, item->GetSpacing(), QStringLiteral("The spacing")));
    return changed;
}
