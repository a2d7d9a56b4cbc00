#pragma once

#include <QString>

class QByteArray;
class QImage;
class QIODevice;
class QPixmap;

// Appends to `out` the C++ definitions of the image encoded as a BMP file:
// "const unsigned int <lengthName> = <N>;" and "const unsigned char
// <dataName>[] = { ... };". Writes straight to the device, so the text lands
// after whatever the caller wrote (and flushed) before. The encoding is made
// in memory. Writes nothing and returns false when the image cannot be
// encoded (a null image, say); the caller reports it.
bool WritePixmapSource(const QImage& image, const QString& dataName, const QString& lengthName,
                       QIODevice* out);
bool WritePixmapSource(const QPixmap& pixmap, const QString& dataName, const QString& lengthName,
                       QIODevice* out);

// The byte lines of the array: each line opened by "\n" and four blanks,
// 14 entries "0x.." to a line, separated by ",".
void WritePixmapBytes(const QByteArray& data, QIODevice* out);
