/*
 * Checks the C source text that WritePixmapBytes and WritePixmapSource produce, byte for byte.
 * Output goes into a QBuffer in memory and is read back through data(), so no file is touched.
 * byteLines runs the byte formatter over lengths around the 14-entry line break, with
 * expectedLines as a second implementation of the layout for the long rows. The other tests cover
 * the whole declaration, output that follows the caller's own text, and a null pixmap.
 */
#include "pixmap/writepixmapsource.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

class TestWritePixmapSource : public QObject
{
    Q_OBJECT

private slots:
    void byteLines_data();
    void byteLines();
    void wholeText();
    void appendsAfterCallerText();
    void nullPixmapWritesNothing();
};

namespace {

QByteArray bytes(int count)
{
    QByteArray data;
    // The step 17 is odd, so 256 entries take every byte value once before repeating. Entry 14 is
    // 14 * 17 + 3 = 241, or 0xf1.
    for (int i = 0; i < count; ++i)
        data.append(char(i * 17 + 3));
    return data;
}

// The expected byte lines, spelled out from the array layout: a line opened
// by "\n" and four blanks every 14 entries, entries separated by ",".
QByteArray expectedLines(const QByteArray& data)
{
    QByteArray text;
    for (int i = 0; i < data.size(); ++i) {
        if (i % 14 == 0)
            text += "\n    ";
        // Without the uchar cast a byte such as 0xf1 would be negative where char is signed. The
        // padding turns "3" into "03".
        text += "0x" + QByteArray::number(uchar(data.at(i)), 16).rightJustified(2, '0');
        if (i + 1 < data.size())
            text += ",";
    }
    return text;
}

} // namespace

void TestWritePixmapSource::byteLines_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("one") << QByteArray("\x0a", 1) << QByteArray("\n    0x0a");
    // The length is passed explicitly because the data starts with a zero byte, which would end a
    // plain C string.
    QTest::newRow("fourteen") << QByteArray("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\xff", 14)
                              << QByteArray(
                                     "\n    0x00,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0a,0x0b,"
                                     "0x0c,0xff");
    QTest::newRow("fifteen") << bytes(15)
                             << QByteArray(
                                    "\n    0x03,0x14,0x25,0x36,0x47,0x58,0x69,0x7a,0x8b,0x9c,0xad,0xbe,"
                                    "0xcf,0xe0,\n    0xf1");
    QTest::newRow("twenty-eight") << bytes(28) << expectedLines(bytes(28));
    QTest::newRow("large") << bytes(1000) << expectedLines(bytes(1000));
}

void TestWritePixmapSource::byteLines()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WritePixmapBytes(data, &buffer);
    QCOMPARE(buffer.data(), expected);
    if (data.size() == 28) {
        // Exactly two full lines, the first ending with a comma, the second not.
        const QList<QByteArray> lines = buffer.data().split('\n');
        // The text starts with "\n", so split yields an empty first piece and then the two lines.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(1).endsWith(','));
        QVERIFY(!lines.at(2).endsWith(','));
    }
}

void TestWritePixmapSource::wholeText()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    const QPixmap pixmap = QPixmap::fromImage(image);

    // The BMP encoding the array must hold.
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    QVERIFY(pixmap.save(&bmp, "BMP"));
    const QByteArray data = bmp.data();

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    WritePixmapSource(pixmap, QStringLiteral("logo_data"), QStringLiteral("logo_len"), &out);
    const QByteArray expected = "const unsigned int logo_len = " + QByteArray::number(data.size()) +
                                ";\nconst unsigned char logo_data[] = {" + expectedLines(data) + "\n};\n\n";
    QCOMPARE(out.data(), expected);
    // The first two entries are the letters "BM" that open a BMP file.
    QVERIFY(out.data().contains("{\n    0x42,0x4d,"));

    // The array decodes back to the picture.
    QImage decoded;
    QVERIFY(decoded.loadFromData(data, "BMP"));
    QCOMPARE(decoded.size(), QSize(3, 2));
    QCOMPARE(decoded.pixel(1, 1), QColor(10, 20, 30).rgb());
}

void TestWritePixmapSource::appendsAfterCallerText()
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    out.write("before\n");
    // The buffer stays open between the calls, so the source must be written at the current
    // position without truncating what precedes it.
    WritePixmapSource(QPixmap::fromImage(image), QStringLiteral("d"), QStringLiteral("n"), &out);
    out.write("after\n");
    QVERIFY(out.data().startsWith("before\nconst unsigned int n = "));
    QVERIFY(out.data().endsWith("\n};\n\nafter\n"));
}

void TestWritePixmapSource::nullPixmapWritesNothing()
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // Nothing on standard error either: the callers report it with the file it concerns.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // The warning check above has to be installed before this call, since it only sees messages
    // logged afterwards.
    QVERIFY(!WritePixmapSource(QPixmap(), QStringLiteral("d"), QStringLiteral("n"), &out));
    QVERIFY(out.data().isEmpty());
}

// QPixmap needs a running GUI application, which this main function creates before the tests.
QTEST_MAIN(TestWritePixmapSource)
#include "tst_writepixmapsource.moc"
