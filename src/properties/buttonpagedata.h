/*
 * Form base that hands its controls to the derived page as protected pointers.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

class ButtonPageData : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_1;
    QCheckBox* CheckBox_1;
    QCheckBox* CheckBox_2;
};
