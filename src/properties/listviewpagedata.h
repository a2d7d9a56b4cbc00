/*
 * Declares the two text fields and three check boxes that a derived page binds to its widget.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

class ListViewPageData : public QWidget
{
    Q_OBJECT

public:
    explicit ListViewPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_1;
    QLineEdit* LineEdit_2;
    QCheckBox* CheckBox_1;
    QCheckBox* CheckBox_2;
    QCheckBox* CheckBox_3;
};
