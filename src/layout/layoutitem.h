#pragma once

#include <QIcon>
#include <QString>
#include <QTreeWidgetItem>

class DlgWidget;
class LayoutItemPropPage;
class QBoxLayout;
class QGridLayout;
class QLayout;
class QTextStream;
class QTreeWidget;
class QWidget;
class WidgetLayout;

// The deepest nesting of layout items a dialog may hold, the top item at
// depth 1: far beyond any real dialog, and within what the code that walks
// the tree (Qt's layouts, views and widgets among it) handles on the
// default stack.
constexpr int MaxLayoutDepth = 1000;

// The item types of a layout tree; the numbers are stored in every item.
enum LayoutItemType {
    No_Layout = 0,
    Box_Layout = 1,
    Box_Spacing = 2,
    Box_Stretch = 3,
    Grid_Layout = 4,
    Grid_Row = 5,
    Grid_Spacer = 6,
    Layout_Widget = 7
};

// One node of a dialog's layout tree, shown as an item of the layout
// window's tree view, which owns it; an item owns its children. The values
// are the old toolkit's: they are saved, generated and turned into Qt 6
// layout calls for the live preview without ever being read back.
class LayoutItem : public QTreeWidgetItem
{
public:
    // As the last child of parent, or as the top item of view (of none
    // without one); icon is a number of the icon table.
    LayoutItem(LayoutItem* parent, int type, const QString& text, int icon);
    LayoutItem(QTreeWidget* view, int type, const QString& text, int icon);
    ~LayoutItem() override = 0;

    int GetType() const { return layoutType; }
    // The parent's type number, -1 for the top item.
    int GetParentType() const;
    LayoutItem* ParentItem() const;
    LayoutItem* ChildItem(int index) const;

    // The item's property page, owned by the caller; none for an item without properties.
    virtual LayoutItemPropPage* CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout);
    // The widget on which the layout holding this item is built; none is the dialog.
    virtual QWidget* GetParentWidget(bool skipSelf);
    // Builds the item's live layout as the top layout of widget; the caller owns it.
    virtual QLayout* CreateTopLayout(QWidget* widget);
    virtual void AddToBoxLayout(QBoxLayout* box);
    virtual void AddToGridLayout(QGridLayout* grid, int row, int col);
    // The item's block and then its children's blocks.
    virtual void Save(QTextStream& stream, const QString& path) = 0;
    // Creates the item a block with this path (relative to this item) describes.
    virtual LayoutItem* RestoreChild(int type, const QString& path);
    // One pair of the item's block; false rejects it and leaves the item unchanged.
    virtual bool RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget) = 0;
    virtual void GenerateTopLayout(QTextStream& stream, const QString& path, const QString& parentVar);
    virtual void GenerateInBox(QTextStream& stream, const QString& boxVar, const QString& path,
                               const QString& parentVar);
    virtual void GenerateInGrid(QTextStream& stream, const QString& gridVar, const QString& path, int row,
                                int col, const QString& parentVar);
    // A dialog widget is about to be deleted: forget it, then tell the children.
    virtual void WidgetDeleted(DlgWidget* widget);

    QVariant data(int column, int role) const override;
    // The icon of an icon table number, decoded once.
    static QIcon ItemIcon(int index);

protected:
    // A "Menu" pair of a box or grid layout: a menu-bar widget becomes menu,
    // unless the layout lies inside it, which is reported and refused. False
    // when widget is no menu bar.
    bool RestoreMenu(DlgWidget* widget, DlgWidget*& menu) const;
    void SaveHeader(QTextStream& stream, const QString& path) const;
    void SaveChildren(QTextStream& stream, const QString& path) const;
    void SetDisplay(const QString& text, int icon);

private:
    int layoutType;
    int iconIndex = -1;
};

QString LayoutItemTypeName(const LayoutItem* item);
QString LayoutItemTypeName(int type);
int LayoutItemTypeFromName(const QString& name);
// A new item as the last child of parent; none for an unknown type.
LayoutItem* CreateLayoutItem(int type, LayoutItem* parent);
// A new top item of view, or one without a view; none for an unknown type.
LayoutItem* CreateRootLayoutItem(int type, QTreeWidget* view);
LayoutItem* LastChildItem(QTreeWidgetItem* item);
// Whether an item of type may be placed in parent (the shapes the layout
// code relies on, no deeper than MaxLayoutDepth).
bool LayoutItemCanContain(int type, const LayoutItem* parent);
// The depth of item in its tree, the top item at 1.
int LayoutItemDepth(const LayoutItem* item);
// The number of levels of item and the items below it, 1 for a leaf.
int LayoutItemHeight(const LayoutItem* item);
// Whether the layout of item lies inside widget: a Layout_Widget item at or
// above item holds it. Such a widget cannot be the layout's menu bar, which
// the layout would put inside itself.
bool LayoutItemIsInside(const LayoutItem* item, const DlgWidget* widget);
// Whether item or an item below it has widget as the menu bar of its layout.
bool LayoutItemHasMenu(const LayoutItem* item, const DlgWidget* widget);
// The layout variable of generated code for a path in the "_" form.
QString LayoutVariable(const QString& path);
// The generated text of a layout name: NULL, or the name as a string literal.
QString LayoutNameLiteral(const QString& name);
// Whether a layout name can be stored in a dialog file and read back unchanged.
bool IsValidLayoutName(const QString& name);
