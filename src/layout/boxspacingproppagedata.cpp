/*
 * Builds a form with one labelled number field in a single row.
 */
#include "layout/boxspacingproppagedata.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

BoxSpacingPropPageData::BoxSpacingPropPageData(QWidget* parent, const char* name)
    : LayoutItemPropPage(parent, name)
{
    QLabel* label = NewLabel(this, "Label_1", QStringLiteral("Amount of spacing:"), 1313);
    LineEdit_1 = NewNumberEdit(this, "LineEdit_1");
    auto* row = new QBoxLayout(QBoxLayout::LeftToRight, this);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(5);
    // Label, field and the trailing empty stretch each have factor 1, so spare width is shared
    // equally among the three.
    row->addWidget(label, 1, Qt::AlignCenter);
    row->addWidget(LineEdit_1, 1, Qt::AlignCenter);
    row->addStretch(1);
    FinishForm(340, 260);
}

BoxSpacingPropPageData::~BoxSpacingPropPageData() = default;
