#pragma once

#include "layout/layoutitem.h"

// An empty cell of a grid row: it only takes up its column.
class GridSpacerItem : public LayoutItem
{
public:
    explicit GridSpacerItem(LayoutItem* parent);
    explicit GridSpacerItem(QTreeWidget* view);
    ~GridSpacerItem() override;

    LayoutItemPropPage* CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout) override;
    void Save(QTextStream& stream, const QString& path) override;
    bool RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget) override;
};
