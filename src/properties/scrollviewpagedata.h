/*
 * Declares the form base class whose protected button pointers, set by the constructor, let a
 * derived page read and check the choices.
 */
#pragma once

#include <QWidget>

class QRadioButton;

class ScrollViewPageData : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollViewPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QRadioButton* RadioButton_1;
    QRadioButton* RadioButton_2;
    QRadioButton* RadioButton_3;
    /* Buttons 4 to 6 belong to the vertical scroll bar, 7 to 9 to the horizontal one. */
    QRadioButton* RadioButton_4;
    QRadioButton* RadioButton_5;
    QRadioButton* RadioButton_6;
    QRadioButton* RadioButton_7;
    QRadioButton* RadioButton_8;
    QRadioButton* RadioButton_9;
};
