#include "shell/icontable.h"

#include "resources/bmpencoder.h"
#include "resources/icondrawing.h"

#include <QBitmap>
#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QPixmap>

namespace {

// The encoded images, each made on its first use (drawing them all would
// load fonts and cost a batch run that shows none) and kept for the whole run.
const QByteArray& iconImage(int index)
{
    static QByteArray images[IconDrawing::Count];
    QByteArray& image = images[index];
    if (image.isNull()) {
        const IconFormat format = IconDrawing::Format(index);
        image = EncodeBmp(IconDrawing::Draw(index), format.bitsPerPixel, format.rle8, format.paletteSize);
    }
    return image;
}

// Callers keep pointers to the pixmaps, so they live as long as the
// application object; pixmaps cannot outlive it. A batch run keeps its
// application object to the end of the process, and the cache with it.
QHash<int, QPixmap*>& pixmapCache()
{
    static auto* cache = new QHash<int, QPixmap*>;
    return *cache;
}

void freePixmaps()
{
    qDeleteAll(pixmapCache());
    pixmapCache().clear();
}

} // namespace

void GetIconData(int index, int* length, const uchar** data)
{
    *length = 0;
    *data = nullptr;
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(IconDrawing::Count))
        return;
    const QByteArray& image = iconImage(index);
    *length = image.size();
    *data = reinterpret_cast<const uchar*>(image.constData());
}

int DecodedPixmapCount()
{
    return int(pixmapCache().size());
}

QPixmap* GetPixmap(int index)
{
    if (QPixmap* cached = pixmapCache().value(index))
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
    if (pixmapCache().isEmpty())
        qAddPostRoutine(freePixmaps);
    pixmapCache().insert(index, pixmap);
    return pixmap;
}
