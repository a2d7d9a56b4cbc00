#pragma once

#include <QtGlobal>

class QPixmap;

// The 64 embedded icons, each a complete BMP file, addressed by number.
// Sets *length and *data to the stored image, or to 0 and null for a number
// outside 0..63.
void GetIconData(int index, int* length, const uchar** data);

// The icon as a pixmap, decoded once and shared by every caller; never null
// (a null pixmap for a number outside the table). Never freed.
QPixmap* GetPixmap(int index);

// How many icons have been decoded so far: batch generation decodes none.
int DecodedPixmapCount();
