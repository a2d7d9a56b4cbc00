/*
 * Form base of the check box page; its constructor sets the protected pointers the derived page
 * binds.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

class CheckBoxPageData : public QWidget
{
    Q_OBJECT

public:
    explicit CheckBoxPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_1;
    QCheckBox* CheckBox_1;
    QCheckBox* CheckBox_10;
    QCheckBox* CheckBox_11;
};
