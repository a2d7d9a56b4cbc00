#pragma once

#include "layout/boxlayoutproppagedata.h"

class BoxLayoutItem;
class WidgetLayout;

// The page of a box layout item: direction, borders, name, strut, stretch, menu bar.
class BoxLayoutPropPage : public BoxLayoutPropPageData
{
    Q_OBJECT

public:
    BoxLayoutPropPage(BoxLayoutItem* item, bool isTop, WidgetLayout* widgetLayout, QWidget* parent,
                      const char* name);
    ~BoxLayoutPropPage() override;

    bool Apply() override;

private:
    BoxLayoutItem* item;
    WidgetLayout* widgetLayout;
};
