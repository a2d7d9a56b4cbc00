/*
 * Declares an integer coordinate pair with accessors.
 */
#ifndef QPOINT_H
#define QPOINT_H

#include "qwindowdefs.h"

class QPoint
{
public:
    QPoint();
    QPoint(int xpos, int ypos);

    int x() const;
    int y() const;
    void setX(int x);
    void setY(int y);
};

#endif
