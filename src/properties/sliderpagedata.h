/*
 * Declares the slider form's base class, with protected pointers that the constructor fills for
 * the page derived from it.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class SliderPageData : public QWidget
{
    Q_OBJECT

public:
    explicit SliderPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QCheckBox* CheckBox_1;
    /* Minimum, maximum, line step, page step and initial value up to LineEdit_5; LineEdit_6 is the
       tick interval. */
    QLineEdit* LineEdit_1;
    QLineEdit* LineEdit_2;
    QLineEdit* LineEdit_3;
    QLineEdit* LineEdit_4;
    QLineEdit* LineEdit_5;
    QRadioButton* RadioButton_5;
    QRadioButton* RadioButton_6;
    QRadioButton* RadioButton_3;
    QRadioButton* RadioButton_4;
    QRadioButton* RadioButton_36;
    QRadioButton* RadioButton_37;
    QLineEdit* LineEdit_6;
};
