/*
 * Shows an image as zoomed, scrollable cells and edits it with the mouse. A press or release is
 * turned into a cell and a colour, painted through PaintImage or FillArea, and followed by a
 * repaint, a preview refresh and the Changed signal. Lines, circles, rectangles and selections
 * exist only as an inverted overlay in paintEvent until the button is released. The image is held
 * as Indexed8 or RGB32, and ColorIndex can switch it from the first to the second, so code that
 * calls it must look at the format again afterwards. The selection is kept in image cells, while
 * dragStart and lastPoint are in screen pixels.
 */
#include "pixmap/pixmapdraw.h"

#include "pixmap/previewer.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <cmath>
#include <vector>

namespace {

// Accepts the styles from solid to dash-dot-dot; any other number, including those of Qt::NoPen
// and Qt::CustomDashLine, gives a solid line, so a figure is never drawn with an invisible pen.
Qt::PenStyle penStyleOf(int style)
{
    return style >= Qt::SolidLine && style <= Qt::DashDotDotLine ? Qt::PenStyle(style) : Qt::SolidLine;
}

// The rectangle with the two points as corners, both included, whichever
// way round they are (QRect::normalized() would drop the corners).
QRect spanned(const QPoint& a, const QPoint& b)
{
    // The points (5, 2) and (3, 7) give left 3, top 2, width 3 and height 6; two equal points give
    // a 1 x 1 rectangle, not an empty one.
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

// Leaves out the alpha byte, so a colour table entry stored with another alpha still matches an
// opaque colour.
bool sameRgb(QRgb a, QRgb b)
{
    return (a & 0xffffff) == (b & 0xffffff);
}

} // namespace

// Brings an image into one of the two formats the editing code handles, Indexed8 or RGB32. A null
// image comes out null, which SetImage takes as failure.
QImage PixmapDraw::EditableImage(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_RGB32:
        return image;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return image.convertToFormat(QImage::Format_Indexed8);
    default:
        break;
    }
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // The image has an alpha channel here, and RGB32 has none: its transparent parts are blended
    // onto white.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

// The table starts with the background as its only colour at index 0, which every pixel refers to;
// ColorIndex adds further colours as they are used. The result is null when an image of this size
// cannot be made.
QImage PixmapDraw::BlankImage(const QSize& size, const QColor& background)
{
    QImage blank(size, QImage::Format_Indexed8);
    if (blank.isNull())
        return blank;
    blank.setColorCount(1);
    blank.setColor(0, background.rgb() | 0xff000000u);
    blank.fill(0u);
    return blank;
}

PixmapDraw::PixmapDraw(QWidget* parent, const char* name) : QFrame(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    horScrollBar = new QScrollBar(Qt::Horizontal, this);
    horScrollBar->hide();
    verScrollBar = new QScrollBar(Qt::Vertical, this);
    verScrollBar->hide();
    // Until another colour is set, the right button paints in the widget's own background colour.
    rightColor = palette().color(backgroundRole());
    connect(horScrollBar, &QScrollBar::valueChanged, this, &PixmapDraw::HorScrBarChanged);
    connect(verScrollBar, &QScrollBar::valueChanged, this, &PixmapDraw::VerScrBarChanged);
    // Without tracking, moves with no button held would not arrive, and neither the reported
    // position nor the paste outline would follow the pointer.
    setMouseTracking(true);
    // Every repaint clears the canvas before the cells are painted.
    setAutoFillBackground(true);
}

PixmapDraw::~PixmapDraw() = default;

// Changed is emitted only when an existing image gets a different size; creating the first image
// or asking for the present size is no edit.
bool PixmapDraw::SetPixmapSize(const QSize& size)
{
    if (size.width() < 1 || size.height() < 1)
        return false;
    const bool resized = !pixmap.isNull() && pixmap.size() != size;
    if (!ResizeImage(size))
        return false;
    if (resized)
        emit Changed();
    return true;
}

// Keeps the old picture at the top-left, cuts off what no longer fits and fills new space with the
// background colour. On failure the present image stays as it was.
bool PixmapDraw::ResizeImage(const QSize& size)
{
    const QImage old = pixmap;
    QImage resized = old.isNull() ? BlankImage(size, pixmapBackground) : QImage(size, old.format());
    if (resized.isNull())
        return false; // too large to hold
    pixmap = resized;
    pixmapWidth = size.width();
    pixmapHeight = size.height();
    UpdateScrollBars();
    if (!old.isNull()) {
        if (pixmap.format() == QImage::Format_Indexed8) {
            // The old colour table has to be in place before ColorIndex searches it and before old
            // indices are copied in, or those indices would stand for other colours.
            pixmap.setColorTable(old.colorTable());
            const int index = ColorIndex(pixmapBackground.rgb());
            if (index >= 0)
                pixmap.fill(uint(index));
            else
                pixmap.fill(pixmapBackground);
        } else {
            // Also reached by images that were 32-bit from the start.
            pixmap.fill(pixmapBackground);
        }
        // Tested a second time because ColorIndex may just have turned the new image into RGB32
        // when the table had no room for the background. The rows can be copied as bytes only
        // while both images are indexed, one byte per pixel.
        if (pixmap.format() == QImage::Format_Indexed8) {
            const int width = qMin(old.width(), pixmap.width());
            for (int y = 0; y < qMin(old.height(), pixmap.height()); ++y)
                memcpy(pixmap.scanLine(y), old.constScanLine(y), size_t(width));
        } else {
            QPainter painter(&pixmap);
            painter.drawImage(0, 0, old);
        }
    }
    update();
    if (previewer)
        previewer->UpdateView();
    emit ZoomChanged(zoom);
    return true;
}

// Finds the table index of a colour, adding the colour when it is new. With 256 other colours in
// the table it converts the whole image to RGB32 and returns -1, after which indices mean nothing.
// To be called only while the image is indexed.
int PixmapDraw::ColorIndex(const QRgb colour)
{
    const QList<QRgb> table = pixmap.colorTable();
    for (int i = 0; i < table.size(); ++i)
        if (sameRgb(table.at(i), colour))
            return i;
    if (table.size() < 256) {
        pixmap.setColorCount(int(table.size()) + 1);
        pixmap.setColor(int(table.size()), colour | 0xff000000u);
        // The local table is a copy made before the growth, so its size is still the old count,
        // which is the index of the new entry: with 16 colours (0 to 15) the new one is 16.
        return int(table.size());
    }
    // One more colour than an index can hold: keep every colour in 32 bits.
    pixmap = pixmap.convertToFormat(QImage::Format_RGB32);
    return -1;
}

// Runs a drawing function that works in image coordinates. QPainter cannot paint on an Indexed8
// image, so there the drawing goes to a transparent layer first and its pixels are then carried
// over as table indices. The bounds must cover all that is drawn: on an indexed image anything
// outside them is lost, on a 32-bit one they are not used.
void PixmapDraw::PaintImage(const QRect& bounds, const std::function<void(QPainter&)>& draw)
{
    if (pixmap.format() != QImage::Format_Indexed8) {
        QPainter painter(&pixmap);
        draw(painter);
        return;
    }
    const QRect area = bounds.intersected(pixmap.rect());
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        // Lets the function go on using image coordinates: with the area at (40, 30), image pixel
        // (40, 30) falls on layer pixel (0, 0).
        painter.translate(-area.topLeft());
        draw(painter);
    }
    QHash<QRgb, int> indices; // colours painted so far and their table entries
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb* painted = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            // Fully transparent means the drawing did not touch this pixel.
            if (qAlpha(painted[x]) == 0)
                continue;
            const int px = area.left() + x;
            const int py = area.top() + y;
            // A pixel that keeps its colour keeps its index too.
            if (sameRgb(pixmap.color(pixmap.pixelIndex(px, py)), painted[x]))
                continue;
            // Remembering the index spares a search of the table for every pixel of the same
            // colour.
            auto known = indices.constFind(painted[x]);
            const int index = known != indices.cend() ? *known : ColorIndex(painted[x]);
            if (index < 0) {
                // The table is full and the image is 32-bit now: lay the rest on as it is.
                QPainter painter(&pixmap);
                // Pixels carried over before the conversion are simply painted again in the same
                // colour.
                painter.drawImage(area.topLeft(), layer);
                return;
            }
            indices.insert(painted[x], index);
            pixmap.setPixel(px, py, uint(index));
        }
    }
}

// Recolours the table entry that holds the old background, so every pixel with that index changes
// without being written. This needs an indexed image whose table contains the old background;
// otherwise a warning is given and nothing changes, pixmapBackground included.
void PixmapDraw::SetBackgroundColor(const QColor& colour)
{
    if (pixmap.depth() > 15) {
        qWarning("Please use fill to change background color in 16 bit images");
        return;
    }
    const QList<QRgb> table = pixmap.colorTable();
    int index = -1;
    for (int i = 0; i < table.size() && index < 0; ++i)
        if (sameRgb(table.at(i), pixmapBackground.rgb()))
            index = i;
    if (index < 0) {
        qWarning("Changing background color failed.");
        return;
    }
    pixmap.setColor(index, colour.rgb());
    update();
    RepaintPreviewer();
    pixmapBackground = colour;
    emit Changed();
}

// Replaces the image after bringing it into an editable format; on false the old one stays.
// Changed is not emitted, so a caller that means this as an edit has to report it itself.
bool PixmapDraw::SetImage(const QImage& image)
{
    const QImage editable = EditableImage(image);
    if (editable.isNull())
        return false;
    pixmap = editable;
    pixmapWidth = pixmap.width();
    pixmapHeight = pixmap.height();
    UpdateScrollBars();
    update();
    if (previewer) {
        previewer->UpdateView();
        previewer->update();
    }
    emit ZoomChanged(zoom);
    return true;
}

void PixmapDraw::SetPreviewer(Previewer* newPreviewer)
{
    previewer = newPreviewer;
    // The address of the member, not of its present content: it stays the same when SetImage or
    // ResizeImage assigns another image.
    if (previewer)
        previewer->SetPixmap(&pixmap);
}

// Drops a drag in progress without painting its figure. An x of -1 in lastPoint means there is no
// overlay position yet.
void PixmapDraw::SetMode(int newMode)
{
    mode = newMode;
    dragging = false;
    if (mode != DrawPaste)
        lastPoint = QPoint(-1, -1);
    setCursor(Qt::ArrowCursor);
    update();
}

void PixmapDraw::SetGrid(bool on)
{
    showGrid = on;
    update();
}

// Steps up by a quarter, rounded, to at most 20: from 1 the levels are 3, 4, 5, 6, 8, 10, 13, 16,
// 20. Level 1 is raised to 2 first because 1 x 1.25 + 0.5 is cut to 1 again and the zoom would
// never leave it.
void PixmapDraw::ZoomIn()
{
    if (zoom == 1)
        zoom = 2;
    if (zoom <= 19)
        zoom = int(zoom * 1.25 + 0.5);
    if (zoom > 20)
        zoom = 20;
    ZoomDone();
}

// The cut to an integer makes each step smaller than the last level: 20, 15, 11, 8, 6, 4, 3, 2, 1.
// Zoom must not fall below 1, since cell positions and scroll ranges are divided by it.
void PixmapDraw::ZoomOut()
{
    if (zoom > 1)
        zoom = int(zoom * 0.75);
    if (zoom <= 0)
        zoom = 1;
    ZoomDone();
}

void PixmapDraw::ZoomDone()
{
    // A smaller range can clamp a scroll bar's value; its valueChanged signal then brings scrollX
    // or scrollY into line before the repaint.
    UpdateScrollBars();
    UpdateVisibleCells();
    emit ZoomChanged(zoom);
    update();
}

void PixmapDraw::HorScrBarChanged(int value)
{
    // Scroll values count image cells, not screen pixels.
    scrollX = value;
    update();
}

void PixmapDraw::VerScrBarChanged(int value)
{
    scrollY = value;
    update();
}

// Sets the scroll ranges in cells from the image size, the zoom and the widget size, so
// pixmapWidth and pixmapHeight must be up to date before the call. With 100 rows at zoom 4 in a
// widget 219 pixels high, 400 - 200 pixels do not fit and the range is 0 to 50. A bar that is not
// needed gets the range 0 to 0, which also scrolls back to the start.
void PixmapDraw::UpdateScrollBars()
{
    if (pixmapWidth == 0 || pixmapHeight == 0)
        return;
    const int zoomedHeight = pixmapHeight * zoom;
    const int rows = height() - 19;
    if (zoomedHeight < rows) {
        verScrollBar->hide();
        verScrollBar->setRange(0, 0);
    } else {
        verScrollBar->show();
        verScrollBar->setRange(0, (zoomedHeight - rows) / zoom);
    }
    const int zoomedWidth = pixmapWidth * zoom;
    const int columns = width() - 19;
    if (zoomedWidth < columns) {
        horScrollBar->hide();
        horScrollBar->setRange(0, 0);
    } else {
        horScrollBar->show();
        horScrollBar->setRange(0, (zoomedWidth - columns) / zoom);
    }
}

// Counts whole cells beside the 15 pixels kept for each scroll bar: 215 pixels at zoom 8 hold 25
// columns. The counts can be zero or negative in a tiny widget, which drawContents checks.
void PixmapDraw::UpdateVisibleCells()
{
    const QRect contents = contentsRect();
    visibleColumns = (contents.width() - 15) / zoom;
    visibleRows = (contents.height() - 15) / zoom;
}

void PixmapDraw::resizeEvent(QResizeEvent* event)
{
    UpdateScrollBars();
    verScrollBar->setGeometry(width() - 15, 0, 15, height() - 15);
    horScrollBar->setGeometry(0, height() - 15, width() - 15, 15);
    QFrame::resizeEvent(event);
    UpdateVisibleCells();
}

// At zoom 8 and scrollX 10, screen x 37 gives 37 / 8 + 10 = cell 14. The cell may lie outside the
// image, so callers test it or clip.
QPoint PixmapDraw::CellAt(const QPoint& point) const
{
    return QPoint(point.x() / zoom + scrollX, point.y() / zoom + scrollY);
}

QPoint PixmapDraw::StartCell() const
{
    return QPoint(dragStart.x() / zoom + scrollX, dragStart.y() / zoom + scrollY);
}

QRect PixmapDraw::ZoomedImageRect() const
{
    return QRect(0, 0, pixmap.width() * zoom, pixmap.height() * zoom);
}

// The marquee follows the cells when the canvas is scrolled.
QRect PixmapDraw::MarqueeRect() const
{
    // A selection starting at cell 14 and 5 cells wide, with scrollX 10 and zoom 8, starts at
    // screen x 32 and is 40 pixels wide.
    return QRect((selection.left() - scrollX) * zoom, (selection.top() - scrollY) * zoom,
                 selection.width() * zoom, selection.height() * zoom);
}

void PixmapDraw::RepaintPreviewer()
{
    if (previewer)
        previewer->update();
}

// Paints the cells first and the overlays last, since the overlays invert what is already there.
// They are drawn on the widget only and never enter the image.
void PixmapDraw::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    drawContents(&painter);

    // What follows the mouse or blinks is drawn inverted over the cells.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    if (dragging && lastPoint.x() != -1)
        DrawRubberBand(painter);
    if (mode == DrawPaste && lastPoint.x() != -1 && !copyBuffer.isNull()) {
        painter.setClipRect(clipToSelection ? MarqueeRect() : ZoomedImageRect());
        // Black is the colour that inverts in this mode: NOT (0 XOR d) is NOT d, while a white pen
        // would leave the cells as they are.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        const QRect marquee = MarqueeRect();
        // With a one-pixel pen drawRect covers one pixel more than the width and height it is
        // given, hence the - 1.
        painter.drawRect(lastPoint.x(), lastPoint.y(), marquee.width() - 1, marquee.height() - 1);
        painter.setClipping(false);
    }
    if (marqueeShown) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(MarqueeRect().adjusted(0, 0, -1, -1));
    }
}

// Previews the dragged figure in screen pixels. The pen is widened by the zoom, so a pen of 2
// cells at zoom 8 is shown 16 pixels wide; the selection frame stays one pixel thin.
void PixmapDraw::DrawRubberBand(QPainter& painter)
{
    painter.setClipRect(clipToSelection ? MarqueeRect() : ZoomedImageRect());
    painter.setBrush(Qt::NoBrush);
    if (mode == DrawSelect)
        painter.setPen(QPen(Qt::black, 1));
    else
        painter.setPen(QPen(QBrush(Qt::black), penSize * zoom, penStyleOf(penStyle)));
    const QRect band = spanned(dragStart, lastPoint);
    switch (mode) {
    case DrawLine:
        painter.drawLine(dragStart, lastPoint);
        break;
    case DrawCircle:
        painter.drawEllipse(band.adjusted(0, 0, -1, -1));
        break;
    case DrawRectangle:
    case DrawSelect:
        painter.drawRect(band.adjusted(0, 0, -1, -1));
        break;
    default:
        break;
    }
    painter.setClipping(false);
}

void PixmapDraw::drawContents(QPainter* p)
{
    const QColor foreground = palette().color(QPalette::WindowText);
    if (zoom == 1) {
        p->drawImage(0, 0, pixmap, scrollX, scrollY);
    } else if (!pixmap.isNull()) {
        // The limits are the image, the cells that fit and the cells left after scrolling: with a
        // width of 100, 25 visible columns and scrollX 90, only 10 columns are drawn.
        const int columns = qMin(qMin(pixmap.width(), visibleColumns), pixmap.width() - scrollX);
        const int rows = qMin(qMin(pixmap.height(), visibleRows), pixmap.height() - scrollY);
        if (columns > 0 && rows > 0) {
            // One square of zoom x zoom screen pixels per cell.
            const QImage cells =
                pixmap.copy(scrollX, scrollY, columns, rows)
                    .scaled(columns * zoom, rows * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            p->drawImage(1, 1, cells);
            // The grid is a single dot at the top-left pixel of each cell, not a set of lines.
            if (showGrid) {
                p->setPen(foreground);
                for (int y = 0; y < rows; ++y)
                    for (int x = 0; x < columns; ++x)
                        p->drawPoint(1 + x * zoom, 1 + y * zoom);
            }
        }
    }
    p->setPen(foreground);
    p->setBrush(Qt::NoBrush);
    // The frame around the unscrolled image, image width x zoom + 2 pixels wide.
    p->drawRect(0, 0, pixmap.width() * zoom + 1, pixmap.height() * zoom + 1);
}

// Points, fills and pastes change the image right at the press. Figures and selections only note
// their start here and are completed by mouseReleaseEvent.
void PixmapDraw::mousePressEvent(QMouseEvent* event)
{
    const QPoint cell = CellAt(event->position().toPoint());
    emit MouseTracking(cell.x(), cell.y(), 0, 0);
    const QColor colour = event->button() == Qt::LeftButton    ? leftColor
                          : event->button() == Qt::RightButton ? rightColor
                                                               : QColor(Qt::black);
    // The clip is in image coordinates, which holds for PaintImage's layer too because its painter
    // is already translated.
    const auto clip = [this](QPainter& painter) {
        if (clipToSelection)
            painter.setClipRect(selection);
    };
    switch (mode) {
    case DrawPoint:
        // A pen square that hangs over the edge still paints its inner part; one wholly outside
        // leaves the image alone and emits no Changed.
        if (QRect(cell, QSize(penSize, penSize)).intersects(pixmap.rect())) {
            PaintImage(QRect(cell, QSize(penSize, penSize)), [&](QPainter& painter) {
                clip(painter);
                painter.fillRect(cell.x(), cell.y(), penSize, penSize, colour);
            });
            emit Changed();
        }
        break;
    case DrawLine:
    case DrawCircle:
    case DrawRectangle:
    case DrawSelect:
        // Stores the centre of the pressed cell in screen pixels, so that StartCell divides back
        // to the same cell: cell 14 at scrollX 10 and zoom 8 is stored as 36, and 36 / 8 + 10 is
        // 14 again.
        dragStart = QPoint((cell.x() - scrollX) * zoom + zoom / 2, (cell.y() - scrollY) * zoom + zoom / 2);
        dragging = true;
        // No band is drawn until the first move supplies its other end.
        lastPoint = QPoint(-1, -1);
        break;
    case DrawFill:
        if (pixmap.rect().contains(cell)) {
            FillArea(cell.x(), cell.y(), colour);
            emit Changed();
        }
        break;
    case DrawPaste:
        if (!copyBuffer.isNull()) {
            // While clipping, only the part of the block inside the selection arrives.
            PaintImage(QRect(cell, copyBuffer.size()), [&](QPainter& painter) {
                clip(painter);
                painter.drawImage(cell, copyBuffer);
            });
            emit Changed();
        }
        break;
    default:
        break;
    }
    update();
    RepaintPreviewer();
}

// Reports the pointer's cell while no button is held, or the start cell and the distance from it
// during a drag. Paste mode takes the second path even without a button, because its outline
// follows the free pointer.
void PixmapDraw::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const QPoint start = StartCell();
    const QPoint cell = CellAt(position);
    const bool held = event->buttons() & (Qt::LeftButton | Qt::RightButton);
    if (!held && mode != DrawPaste) {
        emit MouseTracking(cell.x(), cell.y(), 0, 0);
        return;
    }
    emit MouseTracking(start.x(), start.y(), qAbs(start.x() - cell.x()), qAbs(start.y() - cell.y()));
    switch (mode) {
    case DrawLine:
    case DrawCircle:
    case DrawRectangle:
    case DrawSelect:
        if (!dragging)
            return;
        lastPoint = position;
        // With Ctrl held the width follows the height: from a start at (36, 20), a pointer at y 60
        // puts x at 76, a square of 40 pixels.
        if (mode != DrawLine && (event->modifiers() & Qt::ControlModifier))
            lastPoint.setX(dragStart.x() - dragStart.y() + lastPoint.y());
        update();
        break;
    case DrawPaste:
        lastPoint = position;
        update();
        break;
    default:
        break;
    }
}

void PixmapDraw::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint start = StartCell();
    QPoint end = CellAt(event->position().toPoint());
    // Here the constraint works in cells: a start at (4, 2) and an end row of 7 give end column 9.
    if (event->modifiers() & Qt::ControlModifier)
        end.setX(start.x() - start.y() + end.y());
    const QColor colour = event->button() == Qt::LeftButton    ? leftColor
                          : event->button() == Qt::RightButton ? rightColor
                                                               : QColor(Qt::black);
    // The figure's cells from the start cell to the end cell, both included.
    const QRect cells = spanned(start, end);
    // Commits a figure to the image. The margin of penSize is needed because a wide pen reaches
    // beyond the outline, and PaintImage would cut that part off on an indexed image.
    const auto draw = [&](const std::function<void(QPainter&)>& figure) {
        // The figure's cells and as far around them as the pen reaches.
        PaintImage(cells.adjusted(-penSize, -penSize, penSize, penSize), [&](QPainter& painter) {
            painter.setPen(QPen(QBrush(colour), penSize, penStyleOf(penStyle)));
            painter.setBrush(Qt::NoBrush);
            if (clipToSelection)
                painter.setClipRect(selection);
            figure(painter);
        });
        emit Changed();
    };
    if (dragging) {
        switch (mode) {
        case DrawLine:
            draw([&](QPainter& painter) { painter.drawLine(start, end); });
            break;
        case DrawCircle:
            // The outline reaches one cell further than the size passed: for columns 3 to 7 the
            // width is 5, and passing 4 makes it touch exactly 3 and 7.
            draw([&](QPainter& painter) { painter.drawEllipse(cells.adjusted(0, 0, -1, -1)); });
            break;
        case DrawRectangle:
            draw([&](QPainter& painter) { painter.drawRect(cells.adjusted(0, 0, -1, -1)); });
            break;
        case DrawSelect: {
            // Dragged up or left, the selection still runs from its top-left cell.
            const QRect chosen = cells.intersected(pixmap.rect());
            // A selection dragged wholly outside the image leaves the former selection and buffer
            // in place.
            if (!chosen.isEmpty()) {
                // The buffer takes the selection's size and keeps what it held
                // at its top-left, so cells copied before stay pasteable.
                QImage buffer(chosen.size(), QImage::Format_RGB32);
                buffer.fill(pixmapBackground);
                if (!copyBuffer.isNull()) {
                    QPainter painter(&buffer);
                    painter.drawImage(0, 0, copyBuffer);
                }
                copyBuffer = buffer;
                selection = chosen;
                // The timer is created at the first selection, owned by the canvas and used again
                // for later ones.
                if (!marqueeTimer) {
                    marqueeTimer = new QTimer(this);
                    connect(marqueeTimer, &QTimer::timeout, this, &PixmapDraw::TimerEvent);
                }
                marqueeTimer->start(500);
                // The marquee first appears when the timer fires, half a second after the release.
                marqueeShown = false;
                emit CPAvailable();
            }
            break;
        }
        default:
            break;
        }
    }
    dragging = false;
    // This also hides the paste outline until the pointer moves again.
    lastPoint = QPoint(-1, -1);
    update();
    RepaintPreviewer();
}

void PixmapDraw::enterEvent(QEnterEvent* event)
{
    if (mode == DrawPaste)
        update();
    QFrame::enterEvent(event);
}

void PixmapDraw::leaveEvent(QEvent* event)
{
    if (mode == DrawPaste && lastPoint.x() != -1) {
        // Only x is cleared, as the tests for an overlay position look at x alone.
        lastPoint.setX(-1);
        update();
    }
    QFrame::leaveEvent(event);
}

// Flood fill from one pixel. It compares and writes raw pixel values, table indices or 32-bit
// colours depending on the format, and does nothing when the start pixel already has the new
// value.
void PixmapDraw::FillArea(int x, int y, const QColor& colour)
{
    if (!pixmap.rect().contains(x, y))
        return;
    uint oldValue = 0;
    uint newValue = 0;
    if (pixmap.format() == QImage::Format_Indexed8) {
        const int index = ColorIndex(colour.rgb());
        if (index >= 0) {
            newValue = uint(index);
            // The pixel's own index: a duplicate colour elsewhere in the table
            // must not make the fill miss the pixel pressed on.
            oldValue = uint(pixmap.pixelIndex(x, y));
        }
    }
    // Not an else branch: ColorIndex may have converted the image to RGB32 above, and both values
    // must then be colours instead of indices.
    if (pixmap.format() != QImage::Format_Indexed8) {
        newValue = colour.rgb();
        oldValue = pixmap.pixel(x, y);
    }
    if (oldValue == newValue)
        return;

    // The region of old-valued pixels connected to (x, y) by left, right, up
    // and down neighbours, walked with an explicit stack. While clipping, a
    // pixel outside the selection is neither written nor a step up or down,
    // but a row's run goes on through it.
    const bool indexed = pixmap.format() == QImage::Format_Indexed8;
    const int width = pixmap.width();
    const int height = pixmap.height();
    const auto value = [&](int px, int py) -> uint {
        return indexed ? pixmap.constScanLine(py)[px]
                       : reinterpret_cast<const QRgb*>(pixmap.constScanLine(py))[px];
    };
    const auto write = [&](int px, int py) {
        if (indexed)
            pixmap.scanLine(py)[px] = uchar(newValue);
        else
            reinterpret_cast<QRgb*>(pixmap.scanLine(py))[px] = newValue;
    };
    // Needed besides the value test: while clipping, pixels outside the selection keep the old
    // value and would otherwise be stepped on again without end.
    std::vector<bool> visited(size_t(width) * size_t(height), false);
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint point = stack.back();
        stack.pop_back();
        const int px = point.x();
        const int py = point.y();
        const size_t at = size_t(py) * size_t(width) + size_t(px);
        // A pixel can be pushed by several neighbours before its turn comes.
        if (visited[at])
            continue;
        visited[at] = true;
        // The bounds are tested first, since the lookups behind them would otherwise read outside
        // the row or the table of visited pixels.
        const auto pending = [&](int nx, int ny) {
            return nx >= 0 && ny >= 0 && nx < width && ny < height &&
                   !visited[size_t(ny) * size_t(width) + size_t(nx)] && value(nx, ny) == oldValue;
        };
        const bool inside = !clipToSelection || selection.contains(px, py);
        if (inside) {
            write(px, py);
            if (pending(px, py - 1))
                stack.push_back(QPoint(px, py - 1));
            if (pending(px, py + 1))
                stack.push_back(QPoint(px, py + 1));
        }
        if (pending(px - 1, py))
            stack.push_back(QPoint(px - 1, py));
        if (pending(px + 1, py))
            stack.push_back(QPoint(px + 1, py));
    }
    update();
    RepaintPreviewer();
}

void PixmapDraw::TimerEvent()
{
    marqueeShown = !marqueeShown;
    update();
}

void PixmapDraw::ClipRegion()
{
    clipToSelection = !clipToSelection;
    update();
}

// Ends clipping and blinking but keeps the selection and the copy buffer, so a block copied before
// can still be pasted.
void PixmapDraw::Deselect()
{
    if (marqueeTimer)
        marqueeTimer->stop();
    clipToSelection = false;
    marqueeShown = false;
    update();
}

bool PixmapDraw::Copy()
{
    // The buffer is set up together with a selection in mouseReleaseEvent, so a null buffer means
    // there is nothing to copy.
    if (copyBuffer.isNull())
        return false;
    copyBuffer = pixmap.copy(selection).convertToFormat(QImage::Format_RGB32);
    return true;
}

// Copies before clearing, and clears only if the copy succeeded. The cleared cells take the
// background colour, which may add an entry to the colour table.
bool PixmapDraw::Cut()
{
    if (!Copy())
        return false;
    PaintImage(selection, [this](QPainter& painter) { painter.fillRect(selection, pixmapBackground); });
    update();
    RepaintPreviewer();
    emit Changed();
    return true;
}

// Only arms paste mode; each following press places the block once more. The mode is set directly
// because SetMode would bring back the arrow cursor.
bool PixmapDraw::Paste()
{
    if (copyBuffer.isNull())
        return false;
    mode = DrawPaste;
    setCursor(Qt::CrossCursor);
    return true;
}

void PixmapDraw::RotatePixmap(float degrees)
{
    // A turn by no finite angle leaves no picture to copy back.
    if (!std::isfinite(degrees))
        return;
    // The selection is not adjusted when the image is replaced or shrunk, so it may reach beyond
    // the present one.
    const QRect area = (clipToSelection ? selection : pixmap.rect()).intersected(pixmap.rect());
    if (area.isEmpty())
        return;
    // The alpha channel keeps the corners of the turned picture transparent, which lets the
    // background fill show through.
    const QImage part = pixmap.copy(area).convertToFormat(QImage::Format_ARGB32);
    const QImage turned = part.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    // The turned picture centred on the old area and cut to its size; the
    // corners it leaves uncovered take the background colour.
    QImage result(area.size(), QImage::Format_RGB32);
    result.fill(pixmapBackground);
    {
        QPainter painter(&result);
        // A 100 x 60 area turned by 90 degrees becomes 60 x 100, so the source offset is (-20,
        // 20): the picture lands on columns 20 to 79 and only its rows 20 to 79 are kept.
        painter.drawImage(0, 0, turned, turned.width() / 2 - area.width() / 2,
                          turned.height() / 2 - area.height() / 2, area.width(), area.height());
    }
    PaintImage(area, [&](QPainter& painter) { painter.drawImage(area.topLeft(), result); });
    update();
    RepaintPreviewer();
    emit Changed();
}

// Mirrors left to right when horizontal is true, otherwise top to bottom, within the selection
// while clipping or else over the whole image.
void PixmapDraw::FlipPixmap(bool horizontal)
{
    const QRect area = (clipToSelection ? selection : pixmap.rect()).intersected(pixmap.rect());
    if (area.isEmpty())
        return;
    // Mirrored in the image's own format, so an indexed image keeps its indices.
    const QImage part = pixmap.copy(area).mirrored(horizontal, !horizontal);
    if (pixmap.format() == QImage::Format_Indexed8) {
        // One byte per pixel, so area.left() serves as the byte offset in the row; cutting the
        // area to the image keeps the copy within each row.
        for (int y = 0; y < part.height(); ++y)
            memcpy(pixmap.scanLine(area.top() + y) + area.left(), part.constScanLine(y),
                   size_t(part.width()));
    } else {
        QPainter painter(&pixmap);
        painter.drawImage(area.topLeft(), part);
    }
    update();
    RepaintPreviewer();
    emit Changed();
}
