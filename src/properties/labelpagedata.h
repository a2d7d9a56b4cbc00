/*
 * Keeps the value widgets of the label form for the derived page to bind.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class LabelPageData : public QWidget
{
    Q_OBJECT

public:
    explicit LabelPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_1;
    QCheckBox* CheckBox_1;
    QCheckBox* CheckBox_2;
    /* The first three buttons are Left, Center and Right, the next three Top, Center and Bottom. */
    QRadioButton* RadioButton_1;
    QRadioButton* RadioButton_2;
    QRadioButton* RadioButton_3;
    QRadioButton* RadioButton_4;
    QRadioButton* RadioButton_5;
    QRadioButton* RadioButton_6;
    QCheckBox* CheckBox_3;
    QLineEdit* LineEdit_2;
};
