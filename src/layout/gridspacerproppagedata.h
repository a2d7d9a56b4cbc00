#pragma once

#include "layout/layoutitemproppage.h"

// The form of the grid spacer page: nothing to edit.
class GridSpacerPropPageData : public LayoutItemPropPage
{
    Q_OBJECT

public:
    GridSpacerPropPageData(QWidget* parent, const char* name);
    ~GridSpacerPropPageData() override;
};
