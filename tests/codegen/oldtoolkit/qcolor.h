/*
 * Declares a colour value built from components, a packed QRgb or a name.
 */
#ifndef QCOLOR_H
#define QCOLOR_H

#include "qwindowdefs.h"

typedef uint QRgb;

class QColor
{
public:
    QColor();
    QColor(int r, int g, int b);
    QColor(QRgb rgb, uint pixel = 0xffffffff);
    QColor(const char* name);
    QColor(const QColor& c);
    QColor& operator=(const QColor& c);

    QRgb rgb() const;
};

#endif
