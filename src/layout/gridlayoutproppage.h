#pragma once

#include "layout/gridlayoutproppagedata.h"

class GridLayoutItem;
class WidgetLayout;

// The page of a grid layout item; the column list is its working copy of the
// columns until it is applied.
class GridLayoutPropPage : public GridLayoutPropPageData
{
    Q_OBJECT

public:
    GridLayoutPropPage(GridLayoutItem* item, bool isTop, WidgetLayout* widgetLayout, QWidget* parent,
                       const char* name);
    ~GridLayoutPropPage() override;

    bool Apply() override;

    // "%d - %d, %d": column number from 1, spacing, stretch.
    static QString ColumnRow(int column, int spacing, int stretch);
    static void ParseColumnRow(const QString& row, int* spacing, int* stretch);

public slots:
    void StretchSpacingChanged(const QString&) override;
    void ColumnSelected(int index) override;

private:
    void UpdateColumnEdits();

    GridLayoutItem* item;
    WidgetLayout* widgetLayout;
};
