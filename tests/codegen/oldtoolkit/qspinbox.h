/*
 * Declares a framed number field that takes its range from QRangeControl and adds a prefix, a
 * suffix and wrapping.
 */
#ifndef QSPINBOX_H
#define QSPINBOX_H

#include "qframe.h"
#include "qrangecontrol.h"

class QSpinBox : public QFrame, public QRangeControl
{
public:
    QSpinBox(QWidget* parent = 0, const char* name = 0);
    QSpinBox(int minValue, int maxValue, int step = 1, QWidget* parent = 0, const char* name = 0);
    ~QSpinBox();

    const char* text() const;
    virtual const char* prefix() const;
    virtual const char* suffix() const;
    virtual void setSpecialValueText(const char* text);
    const char* specialValueText() const;
    virtual void setWrapping(bool on);
    bool wrapping() const;

public slots:
    /* Hides the non-virtual QRangeControl::setValue(), so the static type of the caller's pointer
       decides which one runs. */
    virtual void setValue(int value);
    virtual void setPrefix(const char* text);
    virtual void setSuffix(const char* text);

signals:
    void valueChanged(int value);
    void valueChanged(const char* text);
};

#endif
