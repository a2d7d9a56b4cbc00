/*
 * Declares the widgets that a derived page fills and reads. The pointers have no initial value
 * here and become usable once the constructor has run.
 */
#pragma once

#include "layout/layoutitemproppage.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The form of the box layout page.
class BoxLayoutPropPageData : public LayoutItemPropPage
{
    Q_OBJECT

public:
    BoxLayoutPropPageData(QWidget* parent, const char* name);
    ~BoxLayoutPropPageData() override;

protected:
    // Set through an output pointer by NewButtonGroup, not by an assignment.
    QButtonGroup* directionGroup;
    QRadioButton* RadioButton_1;
    QRadioButton* RadioButton_2;
    QRadioButton* RadioButton_3;
    QRadioButton* RadioButton_4;
    QLabel* Label_1;
    QLineEdit* LineEdit_1;
    QLineEdit* LineEdit_2;
    QLineEdit* LineEdit_3;
    QLabel* Label_4;
    QLineEdit* LineEdit_4;
    QLineEdit* LineEdit_5;
    QComboBox* ComboBox_1;
};
