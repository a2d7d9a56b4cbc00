/*
 * Turns an image into C++ source text: the image is encoded in memory, then its length and its
 * bytes are written as two constants. The bytes go out one text line at a time through a small
 * buffer.
 */
#include "pixmap/writepixmapsource.h"

#include "resources/bmpencoder.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QPixmap>

void WritePixmapBytes(const QByteArray& data, QIODevice* out)
{
    static const char digits[] = "0123456789abcdef";
    // A full line takes 5 characters of indent and 14 entries of 5, so 75 of the 100.
    char line[100];
    int used = 0;
    const int count = data.size();
    for (int i = 0; i < count; ++i) {
        if (i % 14 == 0) {
            if (used > 0)
                out->write(line, used);
            used = 0;
            line[used++] = '\n';
            for (int k = 0; k < 4; ++k)
                line[used++] = ' ';
        }
        // Where char is signed, a byte such as 0xff would be negative and its shifted value would
        // index before the table.
        const unsigned char byte = static_cast<unsigned char>(data.at(i));
        line[used++] = '0';
        line[used++] = 'x';
        line[used++] = digits[byte >> 4];
        line[used++] = digits[byte & 15];
        if (i + 1 < count)
            line[used++] = ',';
    }
    // Writes the last line, which no following entry flushes; empty data leaves nothing to write.
    if (used > 0)
        out->write(line, used);
}

bool WritePixmapSource(const QImage& image, const QString& dataName, const QString& lengthName,
                       QIODevice* out)
{
    // The callers report a failure with the file it concerns.
    const QByteArray data = EncodeBmp(image);
    // Tested before the first write, so a failure leaves the device untouched.
    if (data.isEmpty())
        return false;
    out->write("const unsigned int " + lengthName.toUtf8() + " = " + QByteArray::number(data.size()) + ";\n");
    out->write("const unsigned char " + dataName.toUtf8() + "[] = {");
    WritePixmapBytes(data, out);
    out->write("\n};\n\n");
    return true;
}

bool WritePixmapSource(const QPixmap& pixmap, const QString& dataName, const QString& lengthName,
                       QIODevice* out)
{
    return WritePixmapSource(pixmap.toImage(), dataName, lengthName, out);
}
