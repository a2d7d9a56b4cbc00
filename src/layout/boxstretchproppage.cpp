/*
 * Moves the stretch factor from the item to the form when the page opens and back on Apply, doing
 * neither when there is no item.
 */
#include "layout/boxstretchproppage.h"

#include "layout/boxstretchitem.h"

#include <QLineEdit>

BoxStretchPropPage::BoxStretchPropPage(BoxStretchItem* item, QWidget* parent, const char* name)
    : BoxStretchPropPageData(parent, name), item(item)
{
    if (item)
        ShowNumber(LineEdit_1, item->GetStretch());
    // Cleared after the fill, so opening alone leaves the page unchanged.
    changed = false;
}

BoxStretchPropPage::~BoxStretchPropPage() = default;

bool BoxStretchPropPage::Apply()
{
    if (item)
        item->SetStretch(ReadNumber(LineEdit_1, item->GetStretch(), QStringLiteral("The stretch")));
    return changed;
}
