#include "editor/selectedwidgetborder.h"

#include "editor/widgetframe.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPalette>

namespace {

int gridOf(const QWidget* frame)
{
    const auto* widgetFrame = qobject_cast<const WidgetFrame*>(frame);
    return widgetFrame ? widgetFrame->Grid() : 1;
}

// Nearest grid line, halves going up.
int snap(int value, int grid)
{
    return ((value + grid / 2) / grid) * grid;
}

} // namespace

SelectedWidgetBorder::SelectedWidgetBorder(QWidget* widget, QWidget* frame, bool resizable)
    : QObject(nullptr), widget(widget), frame(frame), resizable(resizable)
{
    widget->installEventFilter(this);
    QWidget* handleParent = frame->parentWidget() ? frame->parentWidget() : frame;
    for (int i = 0; i < HandleCount; ++i) {
        auto* handle = new QFrame(handleParent);
        handle->installEventFilter(this);
        handles.append(handle);
        StyleHandle(i);
        handle->raise();
        handle->show();
    }
    PlaceHandles();
}

SelectedWidgetBorder::~SelectedWidgetBorder()
{
    if (widget)
        widget->removeEventFilter(this);
    for (const QPointer<QFrame>& handle : std::as_const(handles))
        delete handle.data();
}

void SelectedWidgetBorder::SetLayoutState(bool isResizable)
{
    resizable = isResizable;
    for (int i = 0; i < HandleCount; ++i)
        StyleHandle(i);
}

bool SelectedWidgetBorder::IsActive(int index) const
{
    return resizable || index == Right || index == BottomRight || index == Bottom;
}

void SelectedWidgetBorder::PlaceHandles()
{
    if (handles.isEmpty() || !widget)
        return;
    QWidget* handleParent = handles.first()->parentWidget();
    const QPoint origin = handleParent->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)));
    const int x = origin.x();
    const int y = origin.y();
    const int w = widget->width();
    const int h = widget->height();
    const int t = Thickness;
    handles[Top]->setGeometry(x, y - t, w, t);
    handles[TopRight]->setGeometry(x + w, y - t, t, t);
    handles[Right]->setGeometry(x + w, y, t, h);
    handles[BottomRight]->setGeometry(x + w, y + h, t, t);
    handles[Bottom]->setGeometry(x, y + h, w, t);
    handles[BottomLeft]->setGeometry(x - t, y + h, t, t);
    handles[Left]->setGeometry(x - t, y, t, h);
    handles[TopLeft]->setGeometry(x - t, y - t, t, t);
}

void SelectedWidgetBorder::StyleHandle(int index)
{
    QFrame* handle = handles.value(index).data();
    if (!handle)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (index) {
    case Top:
    case Bottom:
        handle->setFrameStyle(QFrame::HLine | QFrame::Raised);
        shape = Qt::SizeVerCursor;
        break;
    case Right:
    case Left:
        handle->setFrameStyle(QFrame::VLine | QFrame::Raised);
        shape = Qt::SizeHorCursor;
        break;
    case TopRight:
    case BottomLeft:
        handle->setFrameStyle(QFrame::Box | QFrame::Raised);
        shape = Qt::SizeBDiagCursor;
        break;
    default:
        handle->setFrameStyle(QFrame::Box | QFrame::Raised);
        shape = Qt::SizeFDiagCursor;
        break;
    }
    // Only the colours of the lines change; the handle keeps its background.
    const QColor background = handle->palette().color(QPalette::Window);
    QPalette palette;
    if (IsActive(index)) {
        palette = QPalette(QColor(Qt::blue));
        handle->setLineWidth(2);
    } else {
        shape = Qt::CrossCursor;
        palette = QPalette(QColor(Qt::darkBlue));
        handle->setLineWidth(1);
    }
    palette.setColor(QPalette::Window, background);
    handle->setPalette(palette);
    handle->setCursor(shape);
}

QRect SelectedWidgetBorder::ResizedRect(const QRect& rect, const QPoint& delta, int index) const
{
    const int g = gridOf(frame);
    int left = rect.left();
    int top = rect.top();
    int right = rect.right();
    int bottom = rect.bottom();
    const int dx = delta.x();
    const int dy = delta.y();
    const bool all = resizable;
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
    if (widget != frame) {
        // The rounded frame edge may lie beyond the frame itself; stop at its last pixel.
        const int lastRow = frame->height() - 1;
        const int lastColumn = frame->width() - 1;
        if (bottom > lastRow)
            bottom = qMin(snap(frame->height(), g) - 1, lastRow);
        if (right > lastColumn)
            right = qMin(snap(frame->width(), g) - 1, lastColumn);
    }
    // Never narrower or lower than one pixel.
    bottom = qMax(bottom, top);
    right = qMax(right, left);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void SelectedWidgetBorder::ResizeBy(int index, const QPoint& delta)
{
    const QRect current = widget->geometry();
    const QRect wanted = ResizedRect(current, delta, index);
    if (resizable) {
        if (wanted != current)
            widget->setGeometry(wanted);
    } else {
        if (wanted.width() != widget->width())
            widget->setFixedWidth(wanted.width());
        if (wanted.height() != widget->height())
            widget->setFixedHeight(wanted.height());
    }
    if (widget->geometry() != current && resized)
        resized();
}

bool SelectedWidgetBorder::eventFilter(QObject* watched, QEvent* event)
{
    if (!widget || !frame)
        return false;
    if (watched == widget) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            PlaceHandles();
        return false;
    }
    int index = -1;
    for (int i = 0; i < handles.size(); ++i)
        if (handles.at(i) == watched)
            index = i;
    if (index < 0)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            pressPoint = mouse->position().toPoint();
    } else if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
            ResizeBy(index, mouse->position().toPoint() - pressPoint);
    }
    return false;
}
