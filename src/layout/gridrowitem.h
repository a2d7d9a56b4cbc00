#pragma once

#include "layout/layoutitem.h"

// One row of a grid layout item; its children are the row's cells.
class GridRowItem : public LayoutItem
{
public:
    explicit GridRowItem(LayoutItem* parent);
    explicit GridRowItem(QTreeWidget* view);
    ~GridRowItem() override;

    int GetStretch() const { return stretch; }
    void SetStretch(int value) { stretch = value; }
    int GetSpacing() const { return spacing; }
    void SetSpacing(int value) { spacing = value; }

    // Places the cells in row of a live grid, then sets the row up.
    void AddCells(QGridLayout* grid, int row);

    LayoutItemPropPage* CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout) override;
    void Save(QTextStream& stream, const QString& path) override;
    bool RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget) override;
    void GenerateInGrid(QTextStream& stream, const QString& gridVar, const QString& path, int row, int col,
                        const QString& parentVar) override;

private:
    int stretch = 1;
    int spacing = 0;
};
