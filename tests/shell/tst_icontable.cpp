/*
 * Checks a table of 64 bitmap icons in two ways: as the stored file bytes that GetIconData hands
 * out, and as the pixmaps that GetPixmap builds. storedImages reads header fields by offset with
 * the two little-endian helpers and compares them with a row for each index, then lets Qt decode
 * the same bytes. The other tests cover sizes and caching, indexes outside the table, visible and
 * distinct pictures, and the pair of one-bit images behind the drag cursor. No test depends on
 * another having run first.
 */
#include "shell/icontable.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

class TestIconTable : public QObject
{
    Q_OBJECT

private slots:
    void storedImages_data();
    void storedImages();
    void pixmapSizesAndCaching();
    void outsideTheTable_data();
    void outsideTheTable();
    void everyIconIsDrawnAndDistinct();
    void dragCursorImages();
};

namespace {

// The top byte is widened to quint32 before its shift, because a byte of 0x80 or more shifted by
// 24 would not fit an int. Bytes 36 04 00 00 (hex) give 0x436, which is 1078.
quint32 le32(const uchar* data, int offset)
{
    return data[offset] | (data[offset + 1] << 8) | (data[offset + 2] << 16) |
           (quint32(data[offset + 3]) << 24);
}

int le16(const uchar* data, int offset)
{
    return data[offset] | (data[offset + 1] << 8);
}

} // namespace

void TestIconTable::storedImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("compression"); // 0 none, 1 RLE8
    QTest::addColumn<int>("paletteEntries");

    // Sizes and formats of the icon table.
    for (int i = 0; i < 64; ++i) {
        // The commonest format comes first and the cases change only what differs. Icons 17, 20
        // and 54 drop the compression but keep 8 bits and 256 palette entries.
        int size = 20, bits = 8, compression = 1, palette = 256;
        switch (i) {
        case 10:
        case 60:
        case 61:
        case 62:
        case 63:
            bits = 24, compression = 0, palette = 0;
            break;
        case 17:
        case 20:
        case 54:
            compression = 0;
            break;
        case 19:
            bits = 4, compression = 0, palette = 5;
            break;
        case 22:
            size = 48;
            break;
        case 23:
        case 40:
        case 41:
            size = 16;
            break;
        case 58:
        case 59:
            size = 32, bits = 1, compression = 0, palette = 2;
            break;
        default:
            break;
        }
        QTest::addRow("icon %d", i) << i << size << bits << compression << palette;
    }
}

void TestIconTable::storedImages()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bits);
    QFETCH(int, compression);
    QFETCH(int, paletteEntries);
    int length = -1;
    const uchar* data = nullptr;
    GetIconData(index, &length, &data);
    QVERIFY(data);
    // 54 is the 14-byte file header plus the 40-byte info header. A failed check leaves the test
    // function, so the header reads below stay inside the data.
    QVERIFY(length > 54);
    QCOMPARE(data[0], uchar('B'));
    QCOMPARE(data[1], uchar('M'));
    QCOMPARE(int(le32(data, 14)), 40);
    QCOMPARE(int(le32(data, 18)), size);
    QCOMPARE(int(le32(data, 22)), size);
    QCOMPARE(le16(data, 28), bits);
    QCOMPARE(int(le32(data, 30)), compression);
    // Offset 10 holds where the pixels start, and what lies between the headers and that point is
    // the palette, four bytes an entry. Icon 19 with 5 entries therefore starts its pixels at 74,
    // and a 24-bit icon at 54.
    const int paletteBytes = int(le32(data, 10)) - 54;
    QCOMPARE(paletteBytes / 4, paletteEntries);
    if (compression == 1) {
        // Run-length images carry the uncompressed size in the file header.
        const int rowBytes = ((size * 8 + 31) / 32) * 4;
        QCOMPARE(int(le32(data, 2)), 54 + 4 * 256 + rowBytes * size);
        QVERIFY(int(le32(data, 2)) != length);
    } else {
        QCOMPARE(int(le32(data, 2)), length);
    }
    QImage image;
    QVERIFY(image.loadFromData(data, length));
    QCOMPARE(image.size(), QSize(size, size));
}

void TestIconTable::pixmapSizesAndCaching()
{
    for (int i = 0; i < 64; ++i) {
        QPixmap* pixmap = GetPixmap(i);
        QVERIFY(pixmap);
        QVERIFY(!pixmap->isNull());
        int expected = 20;
        if (i == 22)
            expected = 48;
        else if (i == 23 || i == 40 || i == 41)
            expected = 16;
        else if (i == 58 || i == 59)
            expected = 32;
        QCOMPARE(pixmap->size(), QSize(expected, expected));
        // The same pointer must come back on a second call, so the pixmap is kept and not built
        // anew.
        QCOMPARE(GetPixmap(i), pixmap);
    }
}

void TestIconTable::outsideTheTable_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("64") << 64;
    QTest::newRow("-1") << -1;
    QTest::newRow("large") << 1000;
}

void TestIconTable::outsideTheTable()
{
    QFETCH(int, index);
    // Both start with values the call must replace: an untouched 7 or a pointer still set would
    // fail the checks below.
    int length = 7;
    const uchar* data = reinterpret_cast<const uchar*>("x");
    GetIconData(index, &length, &data);
    QCOMPARE(length, 0);
    QVERIFY(!data);
    QPixmap* pixmap = GetPixmap(index);
    // An index outside the table gives a valid pointer to a null pixmap, so a caller can use the
    // result without testing the pointer.
    QVERIFY(pixmap);
    QVERIFY(pixmap->isNull());
    QCOMPARE(GetPixmap(index), pixmap);
}

void TestIconTable::everyIconIsDrawnAndDistinct()
{
    QSet<QByteArray> seen;
    for (int i = 0; i < 64; ++i) {
        // At four bytes a pixel the rows need no padding, so comparing the raw bytes below
        // compares nothing but pixels.
        const QImage image = GetPixmap(i)->toImage().convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) > 0;
        // Something visible, and not a filled square.
        QVERIFY2(drawn >= 8, qPrintable(QString::number(i)));
        // This constructor copies the bytes, so the set's entries outlive the image of this pass.
        const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(bits), qPrintable(QStringLiteral("icon %1 repeats another").arg(i)));
        seen.insert(bits);
    }
}

void TestIconTable::dragCursorImages()
{
    auto load = [](int index) {
        int length = 0;
        const uchar* data = nullptr;
        GetIconData(index, &length, &data);
        return QImage::fromData(data, length).convertToFormat(QImage::Format_Mono);
    };
    const QBitmap bitmap = QBitmap::fromImage(load(58));
    const QBitmap mask = QBitmap::fromImage(load(59));
    QCOMPARE(bitmap.size(), QSize(32, 32));
    QCOMPARE(mask.size(), QSize(32, 32));
    // The hot spot (7, 7) lies on the cursor's shape, and the mask covers
    // every pixel the bitmap inks.
    const QImage b = load(58).convertToFormat(QImage::Format_RGB32);
    const QImage m = load(59).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(m.pixel(7, 7), qRgb(255, 255, 255));
    int inked = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (b.pixel(x, y) == qRgb(0, 0, 0)) {
                ++inked;
                QVERIFY2(m.pixel(x, y) == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }
    // Without a minimum of ink, a blank bitmap would pass the loop with nothing compared.
    QVERIFY(inked > 20);
    // A corner away from the shape must stay uncovered, which a completely white mask would fail.
    QVERIFY(m.pixel(0, 31) == qRgb(0, 0, 0));
}

QTEST_MAIN(TestIconTable)
#include "tst_icontable.moc"
