#pragma once

#include <QByteArray>

class QImage;

// Encodes an image as a complete BMP file (14-byte file header, 40-byte
// information header) with 1, 4, 8 or 24 bits per pixel; 8-bit images may be
// run-length encoded (RLE8). Indexed formats get a palette of the image's own
// colours, padded to 256 entries for 8 bits; `paletteSize` fixes the number of
// entries written for 1 and 4 bits. The image must not use more colours than
// the depth holds.
QByteArray EncodeBmp(const QImage& image, int bitsPerPixel, bool rle8, int paletteSize = 0);

// Encodes an image as a complete BMP file in the toolkit's own layout, in
// memory: an indexed image keeps its colour table and indices, any other is
// written with 24 bits per pixel. Empty when the image is null.
QByteArray EncodeBmp(const QImage& image);

// The image in the named format ("BMP" through EncodeBmp, any other through
// the toolkit's writer for it); empty when it cannot be encoded.
QByteArray EncodeImage(const QImage& image, const QByteArray& format);
