/*
 * Describes a tree item that holds a single stretch factor and takes part in box layouts through
 * its overrides; the grid methods are left as LayoutItem has them.
 */
#pragma once

#include "layout/layoutitem.h"

// A stretchable space between the entries of a box layout.
class BoxStretchItem : public LayoutItem
{
public:
    explicit BoxStretchItem(LayoutItem* parent);
    explicit BoxStretchItem(QTreeWidget* view);
    ~BoxStretchItem() override;

    int GetStretch() const { return stretch; }
    void SetStretch(int value) { stretch = value; }

    LayoutItemPropPage* CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout) override;
    void AddToBoxLayout(QBoxLayout* box) override;
    void Save(QTextStream& stream, const QString& path) override;
    bool RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget) override;
    void GenerateInBox(QTextStream& stream, const QString& boxVar, const QString& path,
                       const QString& parentVar) override;

private:
    // Starting value of a new item, replaced by SetStretch or by a restored key.
    int stretch = 1;
};
