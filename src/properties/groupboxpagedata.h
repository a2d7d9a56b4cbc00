/*
 * Keeps the title edit and the Left, Center and Right buttons, in that order, for the derived
 * page.
 */
#pragma once

#include <QWidget>

class QLineEdit;
class QRadioButton;

class GroupBoxPageData : public QWidget
{
    Q_OBJECT

public:
    explicit GroupBoxPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_1;
    QRadioButton* RadioButton_4;
    QRadioButton* RadioButton_5;
    QRadioButton* RadioButton_6;
};
