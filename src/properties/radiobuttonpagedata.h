/*
 * Holds the radio button form, whose constructor sets the field pointers that a derived page
 * binds.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

class RadioButtonPageData : public QWidget
{
    Q_OBJECT

public:
    explicit RadioButtonPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_1;
    QCheckBox* CheckBox_2;
    QCheckBox* CheckBox_8;
    QCheckBox* CheckBox_9;
};
