/*
 * Declares an integer width and height pair.
 */
#ifndef QSIZE_H
#define QSIZE_H

#include "qpoint.h"

class QSize
{
public:
    QSize();
    QSize(int w, int h);

    int width() const;
    int height() const;
    void setWidth(int w);
    void setHeight(int h);
};

#endif
