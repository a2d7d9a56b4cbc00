/*
 * Form base whose constructor sets the control pointers; they are protected so that the derived
 * page can bind them.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class ButtonGroupPageData : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonGroupPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_1;
    QCheckBox* CheckBox_1;
    QRadioButton* RadioButton_1;
    QRadioButton* RadioButton_2;
    QRadioButton* RadioButton_3;
};
