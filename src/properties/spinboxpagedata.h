/*
 * Declares the spin box form's base class; its constructor sets the protected pointers through
 * which a derived page reaches the inputs.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

class SpinBoxPageData : public QWidget
{
    Q_OBJECT

public:
    explicit SpinBoxPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* itsMinValue;
    QLineEdit* itsMaxValue;
    QLineEdit* itsValueStep;
    QLineEdit* itsPrefix;
    QLineEdit* itsSuffix;
    QLineEdit* itsSpecialValue;
    QCheckBox* itsWrapCheck;
};
