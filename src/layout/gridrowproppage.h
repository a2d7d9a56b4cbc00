#pragma once

#include "layout/gridrowproppagedata.h"

class GridRowItem;

// The page of a grid row item.
class GridRowPropPage : public GridRowPropPageData
{
    Q_OBJECT

public:
    GridRowPropPage(GridRowItem* item, QWidget* parent, const char* name);
    ~GridRowPropPage() override;

    bool Apply() override;

private:
    GridRowItem* item;
};
