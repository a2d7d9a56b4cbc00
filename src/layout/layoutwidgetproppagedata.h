/*
 * Declares a form whose control pointers are set once in the constructor and shared with derived
 * classes. The widgets are deleted by their Qt parents, which is why the destructor has nothing to
 * do.
 */
#pragma once

#include "layout/layoutitemproppage.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The form of the layout widget page: the widget, its alignment and stretch.
class LayoutWidgetPropPageData : public LayoutItemPropPage
{
    Q_OBJECT

public:
    LayoutWidgetPropPageData(QWidget* parent, const char* name);
    ~LayoutWidgetPropPageData() override;

protected:
    QLabel* Label_15;
    QComboBox* ComboBox_3;
    QLabel* Label_16;
    QLineEdit* LineEdit_11;
    // Buttons 1 to 3 are Left, Center and Right in horizontalGroup; 4 to 6 are Top, Center and
    // Bottom in verticalGroup.
    QRadioButton* RadioButton_1;
    QRadioButton* RadioButton_2;
    QRadioButton* RadioButton_3;
    QRadioButton* RadioButton_4;
    QRadioButton* RadioButton_5;
    QRadioButton* RadioButton_6;
    QButtonGroup* verticalGroup;
    QButtonGroup* horizontalGroup;
};
