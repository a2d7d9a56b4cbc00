/*
 * Keeps the value widgets of the LCD number form; buttons 1 to 4 choose the mode and buttons 5 to
 * 7 the segment style.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class LCDNumberPageData : public QWidget
{
    Q_OBJECT

public:
    explicit LCDNumberPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_2;
    QCheckBox* CheckBox_2;
    QRadioButton* RadioButton_1;
    QRadioButton* RadioButton_2;
    QRadioButton* RadioButton_3;
    QRadioButton* RadioButton_4;
    QRadioButton* RadioButton_5;
    QRadioButton* RadioButton_6;
    QRadioButton* RadioButton_7;
};
