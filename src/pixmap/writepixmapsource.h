#pragma once

#include <QString>

class QByteArray;
class QIODevice;
class QPixmap;

// Appends to `out` the C++ definitions of the pixmap encoded as a BMP file:
// "const unsigned int <lengthName> = <N>;" and "const unsigned char
// <dataName>[] = { ... };". Writes straight to the device, so the text lands
// after whatever the caller wrote (and flushed) before. Writes nothing on failure.
void WritePixmapSource(const QPixmap& pixmap, const QString& dataName, const QString& lengthName,
                       QIODevice* out);

// The byte lines of the array: each line opened by "\n" and four blanks,
// 14 entries "0x.." to a line, separated by ",".
void WritePixmapBytes(const QByteArray& data, QIODevice* out);
