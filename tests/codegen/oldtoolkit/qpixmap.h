/*
 * Declares an image created empty, by size, from a file or by copying.
 */
#ifndef QPIXMAP_H
#define QPIXMAP_H

#include "qcolor.h"

class QPixmap
{
public:
    enum ColorMode { Auto, Color, Mono };

    QPixmap();
    QPixmap(int w, int h, int depth = -1);
    /* A constructor returns no status, so isNull() is the way to ask afterwards, where load()
       returns a bool. */
    QPixmap(const char* fileName, const char* format = 0, ColorMode mode = Auto);
    QPixmap(const QPixmap& pixmap);
    virtual ~QPixmap();
    QPixmap& operator=(const QPixmap& pixmap);

    bool isNull() const;
    int width() const;
    int height() const;

    bool load(const char* fileName, const char* format = 0, ColorMode mode = Auto);
    bool loadFromData(const uchar* buf, uint len, const char* format = 0, ColorMode mode = Auto);
};

#endif
