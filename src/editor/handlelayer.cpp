/*
 * Keeps a see-through overlay on top of an area and lets the registered borders draw their handles
 * on it. Borders report changed rectangles through Invalidate(), which gathers them until Flush()
 * runs from the event loop; the paint event that follows asks each border to draw itself. An event
 * filter on the area makes the layer follow its size and puts it back on top when a child is
 * added.
 */
#include "editor/handlelayer.h"

#include "editor/selectedwidgetborder.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

HandleLayer::HandleLayer(QWidget* area) : QWidget(area)
{
    setObjectName(QStringLiteral("HandleLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(area->rect());
    area->installEventFilter(this);
    raise();
    show();
}

HandleLayer* HandleLayer::For(QWidget* area)
{
    if (!area)
        return nullptr;
    auto* layer = area->findChild<HandleLayer*>(QStringLiteral("HandleLayer"), Qt::FindDirectChildrenOnly);
    return layer ? layer : new HandleLayer(area);
}

void HandleLayer::AddBorder(SelectedWidgetBorder* border)
{
    borders.append(border);
    raise();
    update();
}

void HandleLayer::RemoveBorder(SelectedWidgetBorder* border)
{
    if (borders.removeOne(border))
        update();
}

void HandleLayer::Invalidate(const QRect& area)
{
    if (area.isEmpty())
        return;
    // An empty pending rectangle means that no timer is running, so this test must come before the
    // union below. Flush() empties it again, and the next request starts a new timer.
    if (pending.isEmpty())
        QTimer::singleShot(0, this, &HandleLayer::Flush);
    pending |= area;
}

void HandleLayer::Flush()
{
    update(pending);
    pending = QRect();
}

SelectedWidgetBorder* HandleLayer::BorderAt(const QPoint& areaPoint, int* handle) const
{
    const QPoint point = mapFrom(parentWidget(), areaPoint);
    // Searched backwards because later borders are painted over earlier ones; the handles of one
    // border are searched in reverse for the same reason.
    for (int i = int(borders.size()) - 1; i >= 0; --i) {
        SelectedWidgetBorder* border = borders.at(i);
        for (int h = SelectedWidgetBorder::HandleCount - 1; h >= 0; --h) {
            if (border->HandleRect(h).contains(point)) {
                if (handle)
                    *handle = h;
                return border;
            }
        }
    }
    return nullptr;
}

void HandleLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    for (SelectedWidgetBorder* border : std::as_const(borders))
        border->PaintHandles(painter, area);
}

bool HandleLayer::eventFilter(QObject* watched, QEvent* event)
{
    // The layer covers the whole area and stays above the dialog surface.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    else if (watched == parentWidget() && event->type() == QEvent::ChildAdded)
        raise();
    return false;
}
