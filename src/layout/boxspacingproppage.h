#pragma once

#include "layout/boxspacingproppagedata.h"

class BoxSpacingItem;

// The page of a box spacing item.
class BoxSpacingPropPage : public BoxSpacingPropPageData
{
    Q_OBJECT

public:
    BoxSpacingPropPage(BoxSpacingItem* item, QWidget* parent, const char* name);
    ~BoxSpacingPropPage() override;

    bool Apply() override;

private:
    BoxSpacingItem* item;
};
