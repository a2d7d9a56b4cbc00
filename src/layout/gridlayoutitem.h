#pragma once

#include "layout/layoutitem.h"

#include <QList>

class QGridLayout;

// One column of a grid layout item.
struct ColumnInfo
{
    int spacing; // minimum width (addColSpacing)
    int stretch;
};

// A grid of rows (its Grid_Row children) and cells (the rows' children),
// with one ColumnInfo per column.
class GridLayoutItem : public LayoutItem
{
public:
    explicit GridLayoutItem(LayoutItem* parent);
    explicit GridLayoutItem(QTreeWidget* view);
    ~GridLayoutItem() override;

    int GetBorder() const { return border; }
    void SetBorder(int value) { border = value; }
    int GetAutoBorder() const { return autoBorder; }
    void SetAutoBorder(int value) { autoBorder = value; }
    const QString& GetName() const { return name; }
    // Stores the name and shows it in the tree.
    void SetName(const QString& text);
    DlgWidget* GetMenu() const { return menu; }
    void SetMenu(DlgWidget* widget) { menu = widget; }
    QList<ColumnInfo>& GetColumns() { return columns; }
    int GetBoxStretch() const { return boxStretch; }
    void SetBoxStretch(int value) { boxStretch = value; }

    // Brings the column list to the width of the widest row.
    void SyncColumns();

    LayoutItemPropPage* CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout) override;
    QLayout* CreateTopLayout(QWidget* widget) override;
    void AddToBoxLayout(QBoxLayout* box) override;
    void AddToGridLayout(QGridLayout* grid, int row, int col) override;
    void Save(QTextStream& stream, const QString& path) override;
    bool RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget) override;
    void GenerateTopLayout(QTextStream& stream, const QString& path, const QString& parentVar) override;
    void GenerateInBox(QTextStream& stream, const QString& boxVar, const QString& path,
                       const QString& parentVar) override;
    void GenerateInGrid(QTextStream& stream, const QString& gridVar, const QString& path, int row, int col,
                        const QString& parentVar) override;
    void WidgetDeleted(DlgWidget* widget) override;

    void FillLayout(QGridLayout* grid);
    void GenerateDeclaration(QTextStream& stream, const QString& var, bool isTop, const QString& parentVar);
    void GenerateContents(QTextStream& stream, const QString& var, const QString& path,
                          const QString& parentVar);

private:
    int border = 5;
    int autoBorder = 5;
    QString name;
    DlgWidget* menu = nullptr;
    QList<ColumnInfo> columns;
    int boxStretch = 1;
};
