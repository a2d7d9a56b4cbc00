/*
 * Declares a page widget with a text field, a list, three buttons and nine check boxes. The
 * controls are protected plain pointers, so a derived page reads and sets them directly without
 * accessors.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class ListBoxPageData : public QWidget
{
    Q_OBJECT

public:
    explicit ListBoxPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_3;
    QListWidget* ListBox_3;
    QPushButton* PushButton_4;
    QPushButton* PushButton_5;
    QPushButton* PushButton_6;
    QCheckBox* CheckBox_1;
    QCheckBox* CheckBox_2;
    QCheckBox* CheckBox_3;
    QCheckBox* CheckBox_4;
    QCheckBox* CheckBox_5;
    QCheckBox* CheckBox_6;
    QCheckBox* CheckBox_7;
    QCheckBox* CheckBox_8;
    QCheckBox* autoUpdate;
};
