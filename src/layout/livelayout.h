#pragma once

#include <QString>

class DlgWidget;
class QBoxLayout;
class QGridLayout;
class QLayout;
class QLayoutItem;
class QWidget;

// Turns the old toolkit's layout arguments, as the layout items keep them,
// into Qt 6 layout calls for the live preview: margins and spacing are set
// explicitly, old alignment bits and directions are converted, and values
// Qt 6 would refuse are clamped. Nothing here is read back into the items.
class LiveLayout
{
public:
    // A box on widget (a top layout with border as its margin), or, without
    // a widget, one to be nested; autoBorder is the space between entries.
    static QBoxLayout* NewBox(QWidget* widget, int direction, int border, int autoBorder,
                              const QString& name);
    static QGridLayout* NewGrid(QWidget* widget, int border, int autoBorder, const QString& name);

    static void AddWidget(QBoxLayout* box, QWidget* widget, int stretch, int alignment);
    static void AddWidget(QGridLayout* grid, QWidget* widget, int row, int col, int alignment);
    // An item standing in for a widget, added as AddWidget adds the widget.
    static void AddItem(QBoxLayout* box, QLayoutItem* item, int stretch, int alignment);
    static void AddItem(QGridLayout* grid, QLayoutItem* item, int row, int col, int alignment);
    static void AddLayout(QBoxLayout* box, QLayout* layout, int stretch);
    static void AddLayout(QGridLayout* grid, QLayout* layout, int row, int col);
    static void AddStrut(QBoxLayout* box, int strut);
    static void AddSpacing(QBoxLayout* box, int spacing);
    static void AddStretch(QBoxLayout* box, int stretch);
    static void SetMenuBar(QLayout* layout, DlgWidget* menuBar);
    // The row's stretch and minimum height (the old addRowSpacing).
    static void SetRow(QGridLayout* grid, int row, int stretch, int spacing);
    // The column's stretch and minimum width (the old addColSpacing).
    static void SetColumn(QGridLayout* grid, int col, int stretch, int spacing);
};
