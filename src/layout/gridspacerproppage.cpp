/*
 * Shows the fixed spacer form; Apply has nothing to store and reports no change.
 */
#include "layout/gridspacerproppage.h"

GridSpacerPropPage::GridSpacerPropPage(GridSpacerItem*, QWidget* parent, const char* name)
    : GridSpacerPropPageData(parent, name)
{
}

GridSpacerPropPage::~GridSpacerPropPage() = default;

bool GridSpacerPropPage::Apply()
{
    return false;
}
