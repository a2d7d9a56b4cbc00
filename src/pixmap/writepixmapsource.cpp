#include "pixmap/writepixmapsource.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QPixmap>
#include <QTemporaryFile>

void WritePixmapBytes(const QByteArray& data, QIODevice* out)
{
    static const char digits[] = "0123456789abcdef";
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
        const unsigned char byte = static_cast<unsigned char>(data.at(i));
        line[used++] = '0';
        line[used++] = 'x';
        line[used++] = digits[byte >> 4];
        line[used++] = digits[byte & 15];
        if (i + 1 < count)
            line[used++] = ',';
    }
    if (used > 0)
        out->write(line, used);
}

void WritePixmapSource(const QPixmap& pixmap, const QString& dataName, const QString& lengthName,
                       QIODevice* out)
{
    // A temporary file of our own (exclusive create, owner-only) rather than a
    // predicted tmpnam name another process could take first.
    QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/pixmapXXXXXX.bmp"));
    if (!temporary.open()) {
        qWarning("Couldn't create a temporary file name for this pixmap");
        return;
    }
    const QString temporaryName = temporary.fileName();
    temporary.close();
    if (pixmap.isNull() || !pixmap.save(temporaryName, "BMP")) {
        // Nothing was saved: as if the file never came to exist.
        qWarning("Cannot reopen temporarly saved pixmap %s", qPrintable(temporaryName));
        return;
    }
    QFile file(temporaryName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Cannot reopen temporarly saved pixmap %s", qPrintable(temporaryName));
        return;
    }
    const qint64 size = file.size();
    const QByteArray data = file.read(size);
    if (data.size() < size) {
        qWarning("Cannot read file %s", qPrintable(temporaryName));
        return;
    }
    file.close();
    out->write("const unsigned int " + lengthName.toUtf8() + " = " + QByteArray::number(size) + ";\n");
    out->write("const unsigned char " + dataName.toUtf8() + "[] = {");
    WritePixmapBytes(data, out);
    out->write("\n};\n\n");
}
