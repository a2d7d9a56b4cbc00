/*
 * Copies a grid row's stretch and spacing into two line edits when the page is built, and back
 * into the item on Apply.
 */
#include "layout/gridrowproppage.h"

#include "layout/gridrowitem.h"

#include <QLineEdit>

GridRowPropPage::GridRowPropPage(GridRowItem* item, QWidget* parent, const char* name)
    : GridRowPropPageData(parent, name), item(item)
{
    if (item) {
        ShowNumber(LineEdit_1, item->GetStretch());
        ShowNumber(LineEdit_2, item->GetSpacing());
    }
    // Reset after the fields are filled, so the page starts out unchanged.
    changed = false;
}

GridRowPropPage::~GridRowPropPage() = default;

bool GridRowPropPage::Apply()
{
    if (!item)
        return changed;
    item->SetStretch(ReadNumber(LineEdit_1, item->GetStretch(), QStringLiteral("The row stretch")));
    item->SetSpacing(ReadNumber(LineEdit_2, item->GetSpacing(), QStringLiteral("The row spacing")));
    return changed;
}
