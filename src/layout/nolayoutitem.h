#pragma once

#include "layout/layoutitem.h"

// The top item of a dialog without a layout: it has no page, saves and
// generates nothing, understands no key and contains nothing.
class NoLayoutItem : public LayoutItem
{
public:
    explicit NoLayoutItem(LayoutItem* parent);
    explicit NoLayoutItem(QTreeWidget* view);
    ~NoLayoutItem() override;

    LayoutItemPropPage* CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout) override;
    void Save(QTextStream& stream, const QString& path) override;
    bool RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget) override;
};
