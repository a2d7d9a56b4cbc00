/*
 * Declares colour groups and a palette made from three of them.
 */
#ifndef QPALETTE_H
#define QPALETTE_H

#include "qcolor.h"

class QColorGroup
{
public:
    QColorGroup();
    /* All seven parameters have one type, so a swapped pair compiles. RandomDialog writes seven
       numbers per group. */
    QColorGroup(const QColor& foreground, const QColor& background, const QColor& light, const QColor& dark,
                const QColor& mid, const QColor& text, const QColor& base);
    ~QColorGroup();
};

class QPalette
{
public:
    QPalette();
    QPalette(const QColor& background);
    QPalette(const QColorGroup& normal, const QColorGroup& disabled, const QColorGroup& active);
    QPalette(const QPalette& p);
    ~QPalette();
    QPalette& operator=(const QPalette& p);
};

#endif
