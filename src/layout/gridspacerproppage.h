#pragma once

#include "layout/gridspacerproppagedata.h"

class GridSpacerItem;

// The page of a grid spacer item, which has nothing to edit.
class GridSpacerPropPage : public GridSpacerPropPageData
{
    Q_OBJECT

public:
    GridSpacerPropPage(GridSpacerItem* item, QWidget* parent, const char* name);
    ~GridSpacerPropPage() override;

    bool Apply() override;
};
