/*
 * Describes a tree item that holds a single number and overrides the box methods of LayoutItem but
 * not the grid ones, so in a grid the base class behaviour applies.
 */
#pragma once

#include "layout/layoutitem.h"

// A fixed space between the entries of a box layout.
class BoxSpacingItem : public LayoutItem
{
public:
    explicit BoxSpacingItem(LayoutItem* parent);
    explicit BoxSpacingItem(QTreeWidget* view);
    ~BoxSpacingItem() override;

    int GetSpacing() const { return spacing; }
    void SetSpacing(int value) { spacing = value; }

    LayoutItemPropPage* CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout) override;
    void AddToBoxLayout(QBoxLayout* box) override;
    void Save(QTextStream& stream, const QString& path) override;
    bool RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget) override;
    void GenerateInBox(QTextStream& stream, const QString& boxVar, const QString& path,
                       const QString& parentVar) override;

private:
    // A new item keeps this value until SetSpacing or a restored key replaces it.
    int spacing = 7;
};
