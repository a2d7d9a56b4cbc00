/*
 * Declares the value, range and steps that sliders, scroll bars and spin boxes share. It isn't a
 * QObject, so a widget can inherit it as a second base.
 */
#ifndef QRANGECONTROL_H
#define QRANGECONTROL_H

#include "qglobal.h"

class QRangeControl
{
public:
    QRangeControl();
    QRangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value);
    virtual ~QRangeControl();

    int value() const;
    void setValue(int value);
    int minValue() const;
    int maxValue() const;
    void setRange(int minValue, int maxValue);
    int lineStep() const;
    int pageStep() const;
    void setSteps(int line, int page);
};

#endif
