/*
 * Holds the push button form, whose constructor builds the controls and sets the pointers that a
 * derived page binds to a widget.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

class PushButtonPageData : public QWidget
{
    Q_OBJECT

public:
    explicit PushButtonPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_1;
    QCheckBox* CheckBox_1;
    QCheckBox* CheckBox_2;
    QCheckBox* CheckBox_3;
    QCheckBox* CheckBox_6;
    QCheckBox* CheckBox_7;
    QCheckBox* isMenuButton;
};
