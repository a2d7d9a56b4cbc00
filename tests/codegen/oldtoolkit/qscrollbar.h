/*
 * Declares a scroll bar that is both a widget and a range control, so its value and limits come
 * from QRangeControl.
 */
#ifndef QSCROLLBAR_H
#define QSCROLLBAR_H

#include "qrangecontrol.h"
#include "qwidget.h"

class QScrollBar : public QWidget, public QRangeControl
{
public:
    /* A distinct type from QSlider's enum of the same name, so values of the two can't be
       interchanged. */
    enum Orientation { Horizontal, Vertical };

    QScrollBar(QWidget* parent = 0, const char* name = 0);
    QScrollBar(Orientation orientation, QWidget* parent = 0, const char* name = 0);
    QScrollBar(int minValue, int maxValue, int lineStep, int pageStep, int value, Orientation orientation,
               QWidget* parent = 0, const char* name = 0);

    Orientation orientation() const;
    virtual void setOrientation(Orientation orientation);
    bool tracking() const;
    virtual void setTracking(bool enable);

signals:
    void valueChanged(int value);
    void sliderPressed();
    void sliderMoved(int value);
    void sliderReleased();
    void nextLine();
    void prevLine();
    void nextPage();
    void prevPage();
};

#endif
