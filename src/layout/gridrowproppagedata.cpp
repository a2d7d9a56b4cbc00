/*
 * Builds the form of the row page, two labelled number fields, and keeps the fields as members for
 * the derived page to fill and read.
 */
#include "layout/gridrowproppagedata.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

GridRowPropPageData::GridRowPropPageData(QWidget* parent, const char* name) : LayoutItemPropPage(parent, name)
{
    QLabel* stretchLabel = NewLabel(this, "Label_1", QStringLiteral("Row stretch:"));
    LineEdit_1 = NewNumberEdit(this, "LineEdit_1");
    QLabel* spacingLabel = NewLabel(this, "Label_2", QStringLiteral("Row spacing:"));
    LineEdit_2 = NewNumberEdit(this, "LineEdit_2");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    grid->addWidget(stretchLabel, 0, 0, Qt::AlignVCenter);
    grid->addWidget(LineEdit_1, 0, 1, Qt::AlignVCenter);
    grid->addWidget(spacingLabel, 1, 0, Qt::AlignVCenter);
    grid->addWidget(LineEdit_2, 1, 1, Qt::AlignVCenter);
    // Column 2 holds no widget but stretches like the other two, so it takes a share of the spare
    // width.
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    FinishForm(470, 310);
}

GridRowPropPageData::~GridRowPropPageData() = default;
