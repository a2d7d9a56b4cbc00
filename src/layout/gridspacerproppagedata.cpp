/*
 * Builds the form shown for a grid spacer: one label in a box layout, with no field to edit.
 */
#include "layout/gridspacerproppagedata.h"

#include <QBoxLayout>
#include <QLabel>

GridSpacerPropPageData::GridSpacerPropPageData(QWidget* parent, const char* name)
    : LayoutItemPropPage(parent, name)
{
    QLabel* label = NewLabel(this, "Label_3", QStringLiteral("No Properties"), 292);
    auto* column = new QBoxLayout(QBoxLayout::TopToBottom, this);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(5);
    // The alignment centres the label instead of stretching it.
    column->addWidget(label, 1, Qt::AlignCenter);
    FinishForm(220, 120);
}

GridSpacerPropPageData::~GridSpacerPropPageData() = default;
