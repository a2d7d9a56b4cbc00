#pragma once

#include "layout/layoutwidgetproppagedata.h"

class LayoutWidgetItem;
class WidgetLayout;

// The page of a layout widget item: which free widget it places, how.
class LayoutWidgetPropPage : public LayoutWidgetPropPageData
{
    Q_OBJECT

public:
    LayoutWidgetPropPage(LayoutWidgetItem* item, WidgetLayout* widgetLayout, QWidget* parent,
                         const char* name);
    ~LayoutWidgetPropPage() override;

    bool Apply() override;

private:
    LayoutWidgetItem* item;
    WidgetLayout* widgetLayout;
};
