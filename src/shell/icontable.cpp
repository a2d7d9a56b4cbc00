#include "shell/icontable.h"

#include "resources/bmpencoder.h"
#include "resources/icondrawing.h"

#include <QBitmap>
#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPixmap>

namespace {

// The encoded images, made once on first use and kept for the whole run.
const QList<QByteArray>& iconImages()
{
    static const QList<QByteArray> images = [] {
        QList<QByteArray> list;
        for (int i = 0; i < IconDrawing::Count; ++i) {
            const IconFormat format = IconDrawing::Format(i);
            list.append(
                EncodeBmp(IconDrawing::Draw(i), format.bitsPerPixel, format.rle8, format.paletteSize));
        }
        return list;
    }();
    return images;
}

// Callers keep pointers to the pixmaps, so they live as long as the
// application object; pixmaps cannot outlive it.
QHash<int, QPixmap*> pixmapCache;

void freePixmaps()
{
    qDeleteAll(pixmapCache);
    pixmapCache.clear();
}

} // namespace

void GetIconData(int index, int* length, const uchar** data)
{
    *length = 0;
    *data = nullptr;
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(IconDrawing::Count))
        return;
    const QByteArray& image = iconImages().at(index);
    *length = image.size();
    *data = reinterpret_cast<const uchar*>(image.constData());
}

QPixmap* GetPixmap(int index)
{
    if (QPixmap* cached = pixmapCache.value(index))
        return cached;
    int length = 0;
    const uchar* data = nullptr;
    GetIconData(index, &length, &data);
    QPixmap* pixmap = new QPixmap();
    if (data && pixmap->loadFromData(data, length)) {
        // The key colour is the background: the icons show on any surface.
        const QBitmap mask =
            pixmap->createMaskFromColor(QColor(IconDrawing::TransparentKey), Qt::MaskInColor);
        pixmap->setMask(mask);
    }
    if (pixmapCache.isEmpty())
        qAddPostRoutine(freePixmaps);
    pixmapCache.insert(index, pixmap);
    return pixmap;
}
