/*
 * Builds the form on which a box layout's settings are edited, without reading or storing any
 * setting itself. The constructor first creates the widgets, then arranges them in nested layouts,
 * and ends by handing the form's size to FinishForm. Widgets that a derived page has to fill or
 * read are kept in protected members, while the purely decorative labels stay local. The direction
 * buttons sit in their own group box above a grid of labelled fields.
 */
#include "layout/boxlayoutproppagedata.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

BoxLayoutPropPageData::BoxLayoutPropPageData(QWidget* parent, const char* name)
    : LayoutItemPropPage(parent, name)
{
    // The call returns the visible box and also fills directionGroup through the pointer, so it
    // has to run before the loop below adds buttons to that group.
    QGroupBox* group = NewButtonGroup(this, "ButtonGroup_1", QStringLiteral("Direction:"), &directionGroup);
    RadioButton_1 = NewRadioButton(group, "RadioButton_1", QStringLiteral("Left to Right"));
    RadioButton_2 = NewRadioButton(group, "RadioButton_2", QStringLiteral("Right to Left"));
    RadioButton_3 = NewRadioButton(group, "RadioButton_3", QStringLiteral("Top to Bottom"));
    RadioButton_4 = NewRadioButton(group, "RadioButton_4", QStringLiteral("Bottom to Top"));
    Label_1 = NewLabel(this, "Label_1", QStringLiteral("Border:"));
    QLabel* autoBorderLabel = NewLabel(this, "Label_2", QStringLiteral("Auto border:"));
    QLabel* nameLabel = NewLabel(this, "Label_3", QStringLiteral("Name:"));
    LineEdit_1 = NewNumberEdit(this, "LineEdit_1");
    LineEdit_2 = NewNumberEdit(this, "LineEdit_2");
    LineEdit_3 = NewLineEdit(this, "LineEdit_3");
    Label_4 = NewLabel(this, "Label_4", QStringLiteral("Stretch:"));
    LineEdit_4 = NewNumberEdit(this, "LineEdit_4");
    QLabel* strutLabel = NewLabel(this, "Label_5", QStringLiteral("Strut:"));
    LineEdit_5 = NewNumberEdit(this, "LineEdit_5");
    ComboBox_1 = NewComboBox(this, "ComboBox_1");
    QLabel* menuLabel = NewLabel(this, "Label_6", QStringLiteral("Menu Bar:"));
    // No id is passed, so QButtonGroup assigns negative ids of its own; tell the buttons apart by
    // pointer, not by an index from 0 to 3.
    for (QRadioButton* button : {RadioButton_1, RadioButton_2, RadioButton_3, RadioButton_4})
        directionGroup->addButton(button);

    auto* top = new QBoxLayout(QBoxLayout::TopToBottom, this);
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(5);
    // Stretch 1 here against 2 for the fields shares spare height one to two.
    top->addWidget(group, 1);
    auto* groupBox = new QBoxLayout(QBoxLayout::TopToBottom, group);
    groupBox->setContentsMargins(5, 5, 5, 5);
    groupBox->setSpacing(5);
    groupBox->addSpacing(10);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(5);
    groupBox->addLayout(buttons, 1);
    buttons->addWidget(RadioButton_1, 0, 0, Qt::AlignCenter);
    buttons->addWidget(RadioButton_2, 0, 1, Qt::AlignCenter);
    buttons->addWidget(RadioButton_3, 1, 0, Qt::AlignCenter);
    buttons->addWidget(RadioButton_4, 1, 1, Qt::AlignCenter);
    auto* fields = new QGridLayout;
    fields->setSpacing(5);
    top->addLayout(fields, 2);
    // Each inner list is one grid row and the place in it is the column: LineEdit_2 is entry 1 of
    // list 3, so it lands in row 3, column 1. Shorter lists leave columns 2 and 3 empty.
    const QList<QList<QWidget*>> rows = {{Label_1, LineEdit_1, nameLabel, LineEdit_3},
                                         {Label_4, LineEdit_4, menuLabel, ComboBox_1},
                                         {strutLabel, LineEdit_5},
                                         {autoBorderLabel, LineEdit_2}};
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            fields->addWidget(rows.at(r).at(c), r, c, Qt::AlignVCenter);
    // The last column gets two of the five shares of spare width, which widens the name field and
    // the menu bar combo.
    const int stretches[] = {1, 1, 1, 2};
    for (int c = 0; c < 4; ++c)
        fields->setColumnStretch(c, stretches[c]);
    FinishForm(410, 330);
}

BoxLayoutPropPageData::~BoxLayoutPropPageData() = default;
