/*
 * Declares an integer rectangle; QPoint arrives through qsize.h.
 */
#ifndef QRECT_H
#define QRECT_H

#include "qsize.h"

class QRect
{
public:
    QRect();
    /* The type of the second argument, point or size, selects the overload. */
    QRect(const QPoint& topleft, const QPoint& bottomright);
    QRect(const QPoint& topleft, const QSize& size);
    QRect(int left, int top, int width, int height);

    int x() const;
    int y() const;
    int width() const;
    int height() const;
    QPoint topLeft() const;
    QSize size() const;
};

#endif
