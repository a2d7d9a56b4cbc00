/*
 * Declares a slider that takes its range from QRangeControl and adds tick marks.
 */
#ifndef QSLIDER_H
#define QSLIDER_H

#include "qrangecontrol.h"
#include "qwidget.h"

class QSlider : public QWidget, public QRangeControl
{
public:
    enum Orientation { Horizontal, Vertical };
    /* Left and Right repeat Above and Below for the other orientation, and Both is 1 | 2 = 3. */
    enum TickSetting { NoMarks = 0, Above = 1, Left = Above, Below = 2, Right = Below, Both = 3 };

    QSlider(QWidget* parent = 0, const char* name = 0);
    QSlider(Orientation orientation, QWidget* parent = 0, const char* name = 0);
    /* Takes no line step, unlike QScrollBar's matching constructor. */
    QSlider(int minValue, int maxValue, int pageStep, int value, Orientation orientation, QWidget* parent = 0,
            const char* name = 0);

    Orientation orientation() const;
    virtual void setOrientation(Orientation orientation);
    bool tracking() const;
    virtual void setTracking(bool enable);
    TickSetting tickmarks() const;
    virtual void setTickmarks(TickSetting setting);
    int tickInterval() const;
    virtual void setTickInterval(int interval);

public slots:
    /* QRangeControl::setValue() isn't virtual, so a call through a QRangeControl pointer doesn't
       reach this one. */
    virtual void setValue(int value);

signals:
    void valueChanged(int value);
    void sliderPressed();
    void sliderMoved(int value);
    void sliderReleased();
};

#endif
