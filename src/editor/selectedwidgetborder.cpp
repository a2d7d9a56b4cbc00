/*
 * Keeps eight handle rectangles around a widget, styles them and turns drags on them into new
 * geometry. The constructor watches the widget, gets the handle layer of the frame's parent and
 * registers there. A drag starts with HandlePress(); after that HandleMove() computes a snapped
 * rectangle in ResizedRect() and applies it through the model if one is set, otherwise directly to
 * the widget. The handles are not moved by the drag code: the widget's own move and resize events
 * reach the event filter, which places them anew and has the layer repaint.
 */
#include "editor/selectedwidgetborder.h"

#include "editor/handlelayer.h"
#include "editor/widgetframe.h"
#include "widgets/dlgwidget.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace {

// A null frame or one of another class counts as grid 1, with which snap() returns its value
// unchanged. WidgetFrame keeps its grid at 1 or more, so snap() does not divide by zero.
int gridOf(const QWidget* frame)
{
    const auto* widgetFrame = qobject_cast<const WidgetFrame*>(frame);
    return widgetFrame ? widgetFrame->Grid() : 1;
}

// Nearest grid line, halves going up.
int snap(int value, int grid)
{
    // With grid 10, 14 gives (14 + 5) / 10 * 10 = 10 and 15 gives 20. The division cuts toward
    // zero, so a slightly negative value such as -12 gives 0.
    return ((value + grid / 2) / grid) * grid;
}

// Callers pass the top left and bottom right corner handles, whose union encloses all eight.
QRect ringBounds(const QRect& handle, const QRect& other)
{
    return handle.united(other);
}

} // namespace

SelectedWidgetBorder::SelectedWidgetBorder(QWidget* widget, QWidget* frame, bool resizable)
    : QObject(nullptr), widget(widget), frame(frame), resizable(resizable)
{
    widget->installEventFilter(this);
    // The layer must be known before PlaceHandles(), which maps into its coordinates and returns
    // early without it.
    layer = HandleLayer::For(frame->parentWidget() ? frame->parentWidget() : frame);
    for (int i = 0; i < HandleCount; ++i)
        StyleHandle(i);
    PlaceHandles();
    if (layer)
        layer->AddBorder(this);
}

SelectedWidgetBorder::~SelectedWidgetBorder()
{
    // The widget may be destroyed before its border; the QPointer is null then.
    if (widget)
        widget->removeEventFilter(this);
    if (layer) {
        // The repaint is only queued here and runs after the border has left the layer, so it
        // wipes the handles away.
        Repaint(ringBounds(handles[TopLeft].rect, handles[BottomRight].rect));
        layer->RemoveBorder(this);
    }
}

void SelectedWidgetBorder::SetLayoutState(bool isResizable)
{
    resizable = isResizable;
    for (int i = 0; i < HandleCount; ++i)
        StyleHandle(i);
    Repaint(ringBounds(handles[TopLeft].rect, handles[BottomRight].rect));
}

bool SelectedWidgetBorder::IsActive(int index) const
{
    // Without free resizing only the handles that make the widget wider or taller from its fixed
    // top left corner stay active.
    return resizable || index == Right || index == BottomRight || index == Bottom;
}

void SelectedWidgetBorder::Repaint(const QRect& area) const
{
    if (layer)
        layer->Invalidate(area);
}

void SelectedWidgetBorder::PlaceHandles()
{
    if (!widget || !layer)
        return;
    const QRect before = ringBounds(handles[TopLeft].rect, handles[BottomRight].rect);
    // Goes through global coordinates because the widget need not be a descendant of the layer.
    // For a widget at (100, 50) of size 80 x 20, Top becomes (100, 40, 80, 10) and BottomRight
    // (180, 70, 10, 10).
    const QPoint origin = layer->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)));
    const int x = origin.x();
    const int y = origin.y();
    const int w = widget->width();
    const int h = widget->height();
    const int t = Thickness;
    handles[Top].rect = QRect(x, y - t, w, t);
    handles[TopRight].rect = QRect(x + w, y - t, t, t);
    handles[Right].rect = QRect(x + w, y, t, h);
    handles[BottomRight].rect = QRect(x + w, y + h, t, t);
    handles[Bottom].rect = QRect(x, y + h, w, t);
    handles[BottomLeft].rect = QRect(x - t, y + h, t, t);
    handles[Left].rect = QRect(x - t, y, t, h);
    handles[TopLeft].rect = QRect(x - t, y - t, t, t);
    const QRect after = ringBounds(handles[TopLeft].rect, handles[BottomRight].rect);
    // Both the old and the new place need a repaint, the first to erase and the second to draw; an
    // unchanged ring costs nothing.
    if (before != after) {
        Repaint(before);
        Repaint(after);
    }
}

void SelectedWidgetBorder::StyleHandle(int index)
{
    if (index < 0 || index >= HandleCount)
        return;
    HandleState& handle = handles[index];
    switch (index) {
    case Top:
    case Bottom:
        handle.shape = QFrame::HLine;
        handle.cursor = Qt::SizeVerCursor;
        break;
    case Right:
    case Left:
        handle.shape = QFrame::VLine;
        handle.cursor = Qt::SizeHorCursor;
        break;
    case TopRight:
    case BottomLeft:
        handle.shape = QFrame::Box;
        handle.cursor = Qt::SizeBDiagCursor;
        break;
    // Covers the remaining corners, top left and bottom right.
    default:
        handle.shape = QFrame::Box;
        handle.cursor = Qt::SizeFDiagCursor;
        break;
    }
    // Active handles in blue with thick lines; the others in dark blue, thin, with a cross.
    if (IsActive(index)) {
        handle.color = QColor(Qt::blue);
        handle.lineWidth = 2;
    } else {
        // Replaces the cursor chosen in the switch, so this step must stay after it.
        handle.cursor = Qt::CrossCursor;
        handle.color = QColor(Qt::darkBlue);
        handle.lineWidth = 1;
    }
}

void SelectedWidgetBorder::PaintHandles(QPainter& painter, const QRect& area) const
{
    for (const HandleState& handle : handles) {
        if (!handle.rect.intersects(area))
            continue;
        // Raised lines and boxes as a frame of that style draws them.
        static const QPalette active{QColor(Qt::blue)};
        static const QPalette inactive{QColor(Qt::darkBlue)};
        const QPalette& palette = handle.color == QColor(Qt::blue) ? active : inactive;
        const QRect& r = handle.rect;
        if (handle.shape == QFrame::HLine) {
            // The handle is a strip of the full thickness, but only a line along its middle is
            // drawn; the whole strip still counts for hit tests.
            const int y = r.top() + r.height() / 2;
            qDrawShadeLine(&painter, r.left(), y, r.right(), y, palette, false, handle.lineWidth, 0);
        } else if (handle.shape == QFrame::VLine) {
            const int x = r.left() + r.width() / 2;
            qDrawShadeLine(&painter, x, r.top(), x, r.bottom(), palette, false, handle.lineWidth, 0);
        } else {
            qDrawShadeRect(&painter, r, palette, false, handle.lineWidth, 0);
        }
    }
}

QRect SelectedWidgetBorder::ResizedRect(const QRect& rect, const QPoint& delta, int index) const
{
    const int g = gridOf(frame);
    // The right and bottom of a QRect are inclusive, so left and top edges land on a grid line
    // while right and bottom edges end one pixel before one. With grid 10, left 20 and width 50,
    // right is 69; dragged by 8 it becomes snap(77) - 1 = 79, a width of 60.
    int left = rect.left();
    int top = rect.top();
    int right = rect.right();
    int bottom = rect.bottom();
    const int dx = delta.x();
    const int dy = delta.y();
    const bool all = resizable;
    // When resizing is not free, the five handles that touch the top or left edge leave the
    // rectangle as it is. A top or left edge stops at the opposite edge instead of crossing it.
    switch (index) {
    case Top:
        if (all)
            top = qMin(bottom, snap(top + dy, g));
        break;
    case TopRight:
        if (all) {
            top = qMin(bottom, snap(top + dy, g));
            right = snap(right + dx, g) - 1;
        }
        break;
    case Right:
        right = snap(right + dx, g) - 1;
        break;
    case BottomRight:
        bottom = snap(bottom + dy, g) - 1;
        right = snap(right + dx, g) - 1;
        break;
    case Bottom:
        bottom = snap(bottom + dy, g) - 1;
        break;
    case BottomLeft:
        if (all) {
            bottom = snap(bottom + dy, g) - 1;
            left = qMin(right, snap(left + dx, g));
        }
        break;
    case Left:
        if (all)
            left = qMin(right, snap(left + dx, g));
        break;
    case TopLeft:
        if (all) {
            top = qMin(bottom, snap(top + dy, g));
            left = qMin(right, snap(left + dx, g));
        }
        break;
    default:
        break;
    }
    top = qMax(top, 0);
    left = qMax(left, 0);
    // The surface itself, where widget and frame are the same, may grow without this limit. With
    // grid 10 and a frame height of 205, a bottom edge beyond 205 becomes snap(205) - 1 = 209.
    if (widget != frame && frame) {
        // An edge dragged past the frame ends one pixel before the grid line
        // nearest the frame's edge, as every dragged right or bottom edge
        // does, also where that line lies beyond the frame.
        if (bottom > frame->height())
            bottom = snap(frame->height(), g) - 1;
        if (right > frame->width())
            right = snap(frame->width(), g) - 1;
    }
    // Never narrower or lower than one pixel.
    bottom = qMax(bottom, top);
    right = qMax(right, left);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void SelectedWidgetBorder::SetModel(DlgWidget* placed)
{
    model = placed;
}

void SelectedWidgetBorder::HandlePress(int index, const QPoint& position)
{
    if (index >= 0 && index < HandleCount)
        pressPoint = position;
}

void SelectedWidgetBorder::HandleMove(int index, const QPoint& position)
{
    if (!widget || index < 0 || index >= HandleCount)
        return;
    const QRect current = widget->geometry();
    // The press point stays the same for the whole drag. Positions are relative to the handle,
    // which follows the object, so the difference is the distance still to go and not the total
    // since the press.
    const QRect wanted = ResizedRect(current, position - pressPoint, index);
    if (resizable) {
        if (wanted != current) {
            // The model gets the corner converted by DialogPoint(), while the size needs no
            // conversion.
            if (model)
                model->SetGeometry(QRect(model->DialogPoint(wanted.topLeft()), wanted.size()));
            else
                widget->setGeometry(wanted);
        }
    } else if (model) {
        // Each dimension is fixed only when it differs, so a drag that alters just the width
        // leaves the height free. The position is not touched here.
        if (wanted.width() != widget->width())
            model->SetFixedWidth(wanted.width());
        if (wanted.height() != widget->height())
            model->SetFixedHeight(wanted.height());
    } else {
        if (wanted.width() != widget->width())
            widget->setFixedWidth(wanted.width());
        if (wanted.height() != widget->height())
            widget->setFixedHeight(wanted.height());
    }
    // Compares with the geometry from before this step, so a mouse move that snaps back to the
    // same rectangle does not notify.
    if (widget->geometry() != current && resized)
        resized();
}

bool SelectedWidgetBorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        PlaceHandles();
    // The events are only observed; the widget still has to handle them itself.
    return false;
}
