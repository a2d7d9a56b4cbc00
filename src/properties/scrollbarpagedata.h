/*
 * Declares a form base class that hands its input widgets to derived pages as protected pointers,
 * which the constructor sets.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class ScrollBarPageData : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollBarPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    /* Minimum, maximum, line step, page step and initial value, in this order up to LineEdit_5. */
    QLineEdit* LineEdit_1;
    QLineEdit* LineEdit_2;
    QLineEdit* LineEdit_3;
    QLineEdit* LineEdit_4;
    QLineEdit* LineEdit_5;
    QRadioButton* RadioButton_5;
    QRadioButton* RadioButton_6;
    QCheckBox* isTracking;
};
