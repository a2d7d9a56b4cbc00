#pragma once

#include "layout/boxstretchproppagedata.h"

class BoxStretchItem;

// The page of a box stretch item.
class BoxStretchPropPage : public BoxStretchPropPageData
{
    Q_OBJECT

public:
    BoxStretchPropPage(BoxStretchItem* item, QWidget* parent, const char* name);
    ~BoxStretchPropPage() override;

    bool Apply() override;

private:
    BoxStretchItem* item;
};
