/*
 * Builds the controls of a property page in code and arranges them in nested box layouts. The
 * constructor first makes the two group boxes, since the radio buttons need them as parents, then
 * the remaining controls, and then adds the buttons to their button groups. Last come the layouts:
 * one column holding the widget row, the horizontal group, the vertical group and the stretch row.
 * No signals are connected and no values loaded here; the controls stay in protected members for a
 * derived class to use.
 */
#include "layout/layoutwidgetproppagedata.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

LayoutWidgetPropPageData::LayoutWidgetPropPageData(QWidget* parent, const char* name)
    : LayoutItemPropPage(parent, name)
{
    // The group box is only needed in this constructor, as parent and layout host, so it stays
    // local. The button group comes back through the last argument and must be set before the
    // addButton calls below.
    QGroupBox* vertical =
        NewButtonGroup(this, "ButtonGroup_2", QStringLiteral("Vertical alignment"), &verticalGroup);
    QGroupBox* horizontal =
        NewButtonGroup(this, "ButtonGroup_1", QStringLiteral("Horizontal alignment"), &horizontalGroup);
    Label_15 = NewLabel(this, "Label_15", QStringLiteral("Widget:"));
    ComboBox_3 = NewComboBox(this, "ComboBox_3");
    Label_16 = NewLabel(this, "Label_16", QStringLiteral("Stretch:"));
    LineEdit_11 = NewNumberEdit(this, "LineEdit_11");
    RadioButton_1 = NewRadioButton(horizontal, "RadioButton_1", QStringLiteral("Left"));
    RadioButton_2 = NewRadioButton(horizontal, "RadioButton_2", QStringLiteral("Center"));
    RadioButton_3 = NewRadioButton(horizontal, "RadioButton_3", QStringLiteral("Right"));
    RadioButton_4 = NewRadioButton(vertical, "RadioButton_4", QStringLiteral("Top"));
    RadioButton_5 = NewRadioButton(vertical, "RadioButton_5", QStringLiteral("Center"));
    RadioButton_6 = NewRadioButton(vertical, "RadioButton_6", QStringLiteral("Bottom"));
    // No id is passed, so Qt hands out negative ones in order: -2, -3 and -4 for Top, Center and
    // Bottom.
    for (QRadioButton* button : {RadioButton_4, RadioButton_5, RadioButton_6})
        verticalGroup->addButton(button);
    for (QRadioButton* button : {RadioButton_1, RadioButton_2, RadioButton_3})
        horizontalGroup->addButton(button);

    auto* top = new QBoxLayout(QBoxLayout::TopToBottom, this);
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(5);
    auto* widgetRow = new QBoxLayout(QBoxLayout::LeftToRight);
    widgetRow->setSpacing(5);
    top->addLayout(widgetRow, 1);
    widgetRow->addWidget(Label_15, 1, Qt::AlignVCenter);
    widgetRow->addWidget(ComboBox_3, 2, Qt::AlignVCenter);
    // The factors 1, 2 and 1 make four parts, as do 1, 1 and 2 in the stretch row, so both labels
    // get the same share of the width.
    widgetRow->addStretch(1);
    top->addWidget(horizontal, 2);
    top->addWidget(vertical, 2);
    auto* stretchRow = new QBoxLayout(QBoxLayout::LeftToRight);
    stretchRow->setSpacing(5);
    top->addLayout(stretchRow, 1);
    stretchRow->addWidget(Label_16, 1, Qt::AlignVCenter);
    stretchRow->addWidget(LineEdit_11, 1, Qt::AlignVCenter);
    stretchRow->addStretch(2);
    const QList<QPair<QGroupBox*, QList<QRadioButton*>>> groups = {
        {horizontal, {RadioButton_1, RadioButton_2, RadioButton_3}},
        {vertical, {RadioButton_4, RadioButton_5, RadioButton_6}}};
    for (const auto& group : groups) {
        auto* column = new QBoxLayout(QBoxLayout::TopToBottom, group.first);
        column->setContentsMargins(5, 5, 5, 5);
        column->setSpacing(5);
        // A fixed gap above the buttons, in addition to the margin of 5.
        column->addSpacing(10);
        auto* row = new QBoxLayout(QBoxLayout::LeftToRight);
        row->setSpacing(5);
        column->addLayout(row, 1);
        for (QRadioButton* button : group.second)
            row->addWidget(button, 1, Qt::AlignCenter);
    }
    FinishForm(470, 300);
}

LayoutWidgetPropPageData::~LayoutWidgetPropPageData() = default;
