#include "layout/livelayout.h"

#include "documents/dlgvalues.h"
#include "widgets/dlgwidget.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QWidget>

#include <algorithm>

namespace {

QBoxLayout::Direction toDirection(int direction)
{
    static const QBoxLayout::Direction directions[] = {QBoxLayout::LeftToRight, QBoxLayout::RightToLeft,
                                                       QBoxLayout::TopToBottom, QBoxLayout::BottomToTop};
    return direction >= 0 && direction < 4 ? directions[direction] : QBoxLayout::TopToBottom;
}

// Borders, spacings and struts reach Qt within the old toolkit's range, so
// that its layout arithmetic cannot overflow on values a file can hold.
int nonNegative(int value)
{
    return std::clamp(value, 0, OldMaximumSize);
}

// The old auto border of a top layout defaults to its border; a nested one
// takes its parent's spacing, as Qt 6's -1 does.
int spacingOf(bool top, int border, int autoBorder)
{
    if (autoBorder >= 0)
        return nonNegative(autoBorder);
    return top ? nonNegative(border) : -1;
}

// A layout on a frame of the dialog, laid out as the old toolkit lays out:
// from the widget's edge, inset by the border alone. Qt 6 keeps a frame's
// width free and counts it into the size the widget asks for; the widget
// lays out on its whole rectangle instead, and the sizes give its contents
// margins back.
template <class Base> class EdgeLayout : public Base
{
public:
    using Base::Base;

    QSize minimumSize() const override { return lessMargins(Base::minimumSize()); }
    QSize sizeHint() const override { return lessMargins(Base::sizeHint()); }
    QSize maximumSize() const override { return lessMargins(Base::maximumSize()); }

private:
    QSize lessMargins(const QSize& size) const
    {
        const QWidget* widget = this->parentWidget();
        if (!widget)
            return size;
        const QMargins margins = widget->contentsMargins();
        return QSize(std::max(size.width() - margins.left() - margins.right(), 0),
                     std::max(size.height() - margins.top() - margins.bottom(), 0));
    }
};

// Frames (frames, labels, LCD numbers and the like) keep their frame width
// free under Qt 6's layouts; other widgets lay out as they always did.
bool laysOutFromEdge(QWidget* widget)
{
    if (!qobject_cast<QFrame*>(widget))
        return false;
    widget->setAttribute(Qt::WA_LayoutOnEntireRect);
    return true;
}

void setUp(QLayout* layout, QWidget* widget, int border, int autoBorder, const QString& name)
{
    const int margin = widget ? nonNegative(border) : 0;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacingOf(widget != nullptr, border, autoBorder));
    layout->setObjectName(name);
}

} // namespace

QBoxLayout* LiveLayout::NewBox(QWidget* widget, int direction, int border, int autoBorder,
                               const QString& name)
{
    auto* box = laysOutFromEdge(widget) ? new EdgeLayout<QBoxLayout>(toDirection(direction), widget)
                                        : new QBoxLayout(toDirection(direction), widget);
    setUp(box, widget, border, autoBorder, name);
    return box;
}

QGridLayout* LiveLayout::NewGrid(QWidget* widget, int border, int autoBorder, const QString& name)
{
    auto* grid = laysOutFromEdge(widget) ? new EdgeLayout<QGridLayout>(widget) : new QGridLayout(widget);
    setUp(grid, widget, border, autoBorder, name);
    return grid;
}

void LiveLayout::AddWidget(QBoxLayout* box, QWidget* widget, int stretch, int alignment)
{
    if (widget)
        box->addWidget(widget, nonNegative(stretch), AlignmentToQt(alignment));
}

void LiveLayout::AddWidget(QGridLayout* grid, QWidget* widget, int row, int col, int alignment)
{
    if (widget)
        grid->addWidget(widget, row, col, AlignmentToQt(alignment));
}

void LiveLayout::AddItem(QBoxLayout* box, QLayoutItem* item, int stretch, int alignment)
{
    item->setAlignment(AlignmentToQt(alignment));
    box->addItem(item);
    box->setStretch(box->count() - 1, nonNegative(stretch));
}

void LiveLayout::AddItem(QGridLayout* grid, QLayoutItem* item, int row, int col, int alignment)
{
    grid->addItem(item, row, col, 1, 1, AlignmentToQt(alignment));
}

void LiveLayout::AddLayout(QBoxLayout* box, QLayout* layout, int stretch)
{
    box->addLayout(layout, nonNegative(stretch));
}

void LiveLayout::AddLayout(QGridLayout* grid, QLayout* layout, int row, int col)
{
    grid->addLayout(layout, row, col);
}

void LiveLayout::AddStrut(QBoxLayout* box, int strut)
{
    box->addStrut(nonNegative(strut));
}

void LiveLayout::AddSpacing(QBoxLayout* box, int spacing)
{
    box->addSpacing(nonNegative(spacing));
}

void LiveLayout::AddStretch(QBoxLayout* box, int stretch)
{
    box->addStretch(nonNegative(stretch));
}

void LiveLayout::SetMenuBar(QLayout* layout, DlgWidget* menuBar)
{
    QWidget* bar = menuBar ? menuBar->GetWidget() : nullptr;
    if (!bar)
        return;
    // A layout inside its menu bar would make the bar a child of itself or
    // of a widget within it, and Qt would search for its window for ever.
    for (const QWidget* holder = layout->parentWidget(); holder; holder = holder->parentWidget())
        if (holder == bar)
            return;
    layout->setMenuBar(bar);
}

void LiveLayout::SetRow(QGridLayout* grid, int row, int stretch, int spacing)
{
    grid->setRowStretch(row, nonNegative(stretch));
    grid->setRowMinimumHeight(row, nonNegative(spacing));
}

void LiveLayout::SetColumn(QGridLayout* grid, int col, int stretch, int spacing)
{
    grid->setColumnStretch(col, nonNegative(stretch));
    grid->setColumnMinimumWidth(col, nonNegative(spacing));
}
