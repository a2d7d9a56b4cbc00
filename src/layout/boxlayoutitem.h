/*
 * Keeps the settings of one box in the layout tree and declares the ways they are put to use. The
 * property page reads and changes them through the plain getters and setters, while the overrides
 * let a parent item handle a box like its other entries. The setters change the stored values
 * only, so a live layout built earlier does not follow them until it is built again.
 */
#pragma once

#include "layout/layoutitem.h"

class QBoxLayout;

// A row or column of entries: the live QBoxLayout of the preview, its file
// block and its generated code.
class BoxLayoutItem : public LayoutItem
{
public:
    explicit BoxLayoutItem(LayoutItem* parent);
    explicit BoxLayoutItem(QTreeWidget* view);
    ~BoxLayoutItem() override;

    int GetDirection() const { return direction; }
    // The number is not checked here; it should be 0 to 3, as DirectionName has no name for
    // others.
    void SetDirection(int value) { direction = value; }
    int GetBorder() const { return border; }
    void SetBorder(int value) { border = value; }
    int GetAutoBorder() const { return autoBorder; }
    void SetAutoBorder(int value) { autoBorder = value; }
    const QString& GetName() const { return name; }
    // Stores the name and shows it in the tree.
    void SetName(const QString& text);
    int GetStrut() const { return strut; }
    void SetStrut(int value) { strut = value; }
    int GetStretch() const { return stretch; }
    void SetStretch(int value) { stretch = value; }
    DlgWidget* GetMenu() const { return menu; }
    void SetMenu(DlgWidget* widget) { menu = widget; }

    // "LeftToRight" and so on; empty for a number outside 0 to 3.
    static QString DirectionName(int direction);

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

    void FillLayout(QBoxLayout* box);
    void GenerateDeclaration(QTextStream& stream, const QString& var, bool isTop, const QString& parentVar);
    void GenerateContents(QTextStream& stream, const QString& var, const QString& path,
                          const QString& parentVar);

private:
    // TopToBottom, as an index into the direction names.
    int direction = 2;
    // Appears in the generated code only when the box is the top layout.
    int border = 5;
    int autoBorder = 5;
    QString name;
    int strut = 0;
    // Matters when the box sits inside another box; a top layout or a grid cell makes no use of
    // it, though it is still saved.
    int stretch = 1;
    // Not owned; null means no menu bar, and WidgetDeleted resets it.
    DlgWidget* menu = nullptr;
};
