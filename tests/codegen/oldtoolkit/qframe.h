/*
 * Declares the framed widget base, whose look is one integer style.
 */
#ifndef QFRAME_H
#define QFRAME_H

#include "qwidget.h"

class QFrame : public QWidget
{
public:
    /* Shape takes the low four bits and Shadow the next four, so Panel with Sunken is 0x0002 +
       0x0030 = 0x0032. */
    enum Shape {
        NoFrame = 0,
        Box = 0x0001,
        Panel = 0x0002,
        WinPanel = 0x0003,
        HLine = 0x0004,
        VLine = 0x0005,
        MShape = 0x000f
    };
    enum Shadow { Plain = 0x0010, Raised = 0x0020, Sunken = 0x0030, MShadow = 0x00f0 };

    QFrame(QWidget* parent = 0, const char* name = 0, WFlags f = 0, bool allowLines = TRUE);

    int frameStyle() const;
    void setFrameStyle(int style);
    int lineWidth() const;
    void setLineWidth(int width);
    int midLineWidth() const;
    void setMidLineWidth(int width);
    int margin() const;
    void setMargin(int margin);
};

#endif
