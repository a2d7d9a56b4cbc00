/*
 * Writes BMP files in two ways. The long EncodeBmp lays out headers, palette and pixels byte by
 * byte, for exact control of depth, run-length coding and palette size. The short one goes through
 * EncodeImage, which leaves every format to Qt's image writer. The byte helpers write the low byte
 * first, as BMP requires.
 */
#include "resources/bmpencoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QList>

namespace {

void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Low byte first: 2835 is 0x0B13 and becomes 13 0B 00 00.
void put32(QByteArray& out, qint64 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// Overwrites four bytes that must already exist; it does not lengthen the array.
void set32(QByteArray& out, int offset, qint64 value)
{
    for (int i = 0; i < 4; ++i)
        out[offset + i] = char((value >> (8 * i)) & 0xff);
}

// RLE8 of one row: runs of equal indices as (count, index), then end of line.
void encodeRleRow(QByteArray& out, const QList<int>& row)
{
    int i = 0;
    while (i < row.size()) {
        // A count has to fit one byte, so 300 equal pixels become runs of 255 and 45. A run is at
        // least 1, which keeps it distinct from the zero that starts a marker. Indices 5 5 5 7
        // give 03 05 01 07, then 00 00.
        int run = 1;
        while (i + run < row.size() && run < 255 && row.at(i + run) == row.at(i))
            ++run;
        out.append(char(run));
        out.append(char(row.at(i)));
        i += run;
    }
    out.append(char(0));
    out.append(char(0));
}

} // namespace

QByteArray EncodeBmp(const QImage& source, int bitsPerPixel, bool rle8, int paletteSize)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();

    // Colours enter in order of first appearance, from the top row down. Both this pass and the
    // later lookup force the alpha byte to 0xff; if they differed, indexOf() would return -1.
    QList<QRgb> palette;
    if (bitsPerPixel <= 8) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QRgb colour = image.pixel(x, y) | 0xff000000u;
                if (!palette.contains(colour))
                    palette.append(colour);
            }
        }
        // For 4 bits without a palette size this gives 16 entries, for 8 bits 256 whatever size
        // was passed. Unused entries become black.
        const int entries = bitsPerPixel == 8 ? 256 : (paletteSize > 0 ? paletteSize : (1 << bitsPerPixel));
        Q_ASSERT(palette.size() <= entries);
        while (palette.size() < entries)
            palette.append(0xff000000u);
    }

    // Rows are padded to whole groups of 4 bytes: 5 pixels at 24 bits are 15 bytes and take (120 +
    // 31) / 32 * 4 = 16.
    const int rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
    QByteArray pixels;
    // A positive height in the header means that the bottom row comes first.
    for (int y = height - 1; y >= 0; --y) {
        if (bitsPerPixel == 24) {
            QByteArray row;
            for (int x = 0; x < width; ++x) {
                const QRgb colour = image.pixel(x, y);
                row.append(char(qBlue(colour)));
                row.append(char(qGreen(colour)));
                row.append(char(qRed(colour)));
            }
            row.append(QByteArray(rowBytes - row.size(), '\0'));
            pixels += row;
            continue;
        }
        QList<int> indices;
        for (int x = 0; x < width; ++x)
            indices.append(palette.indexOf(image.pixel(x, y) | 0xff000000u));
        if (rle8) {
            encodeRleRow(pixels, indices);
            continue;
        }
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const int bit = x * bitsPerPixel;
            // The leftmost pixel takes the highest bits. At 4 bits, pixel 2 starts at bit 8 and
            // goes to byte 1 with shift 4; pixel 3 goes to the same byte with shift 0.
            const int shift = 8 - bitsPerPixel - (bit % 8);
            row[bit / 8] = char(uchar(row.at(bit / 8)) | (indices.at(x) << shift));
        }
        pixels += row;
    }
    // The pair 00 01 ends the bitmap, after the last row's own end-of-line pair.
    if (rle8) {
        pixels.append(char(0));
        pixels.append(char(1));
    }

    // Pixels start after headers and palette: 54 bytes without a palette, 118 with 16 colours,
    // 1078 with 256.
    const int headerSize = 14 + 40 + 4 * int(palette.size());
    QByteArray out;
    out.append("BM");
    put32(out, 0); // file size, set below
    put32(out, 0);
    put32(out, headerSize);
    put32(out, 40);
    put32(out, width);
    put32(out, height);
    put16(out, 1);
    put16(out, bitsPerPixel);
    put32(out, rle8 ? 1 : 0);
    put32(out, pixels.size());
    put32(out, 2835);
    put32(out, 2835);
    put32(out, palette.size());
    put32(out, 0);
    // Palette entries are stored as blue, green, red and a zero byte, unlike the order in QRgb.
    for (QRgb colour : std::as_const(palette)) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    out += pixels;
    // Run-length encoded files carry the size they would have uncompressed.
    set32(out, 2, rle8 ? headerSize + qint64(rowBytes) * height : out.size());
    return out;
}

QByteArray EncodeBmp(const QImage& image)
{
    return EncodeImage(image, "BMP");
}

QByteArray EncodeImage(const QImage& image, const QByteArray& format)
{
    if (image.isNull())
        return QByteArray();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Images with an alpha channel would become 32-bit bitmaps the old readers
    // do not know; the editor's images have none.
    const QImage opaque = image.hasAlphaChannel() && image.format() != QImage::Format_Indexed8
                              ? image.convertToFormat(QImage::Format_RGB32)
                              : image;
    // A failed write gives an empty array, so partly written data does not reach the caller.
    if (!writer.write(opaque))
        return QByteArray();
    return buffer.data();
}
