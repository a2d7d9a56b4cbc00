/*
 * Draws the grid as single points over the normal frame painting, limited to the part that needs
 * repainting.
 */
#include "editor/widgetframe.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

WidgetFrame::WidgetFrame(QWidget* parent, const char* name) : QFrame(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

WidgetFrame::~WidgetFrame() = default;

void WidgetFrame::SetGrid(int newGrid)
{
    grid = newGrid > 0 ? newGrid : 1;
    repaint();
}

void WidgetFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (grid <= 1)
        return;
    // Only the points inside the exposed area; the first row and column (0) carry none.
    const QRect area = event->rect();
    // Rounds the exposed edge up to a grid line: with grid 10, 23 gives (23 + 9) / 10 * 10 = 30,
    // and 30 stays 30. Starting on a multiple keeps partial repaints in line with points already
    // drawn.
    const int firstX = qMax(grid, ((area.left() + grid - 1) / grid) * grid);
    const int firstY = qMax(grid, ((area.top() + grid - 1) / grid) * grid);
    const int lastX = qMin(width() - 1, area.right());
    const int lastY = qMin(height() - 1, area.bottom());
    QPolygon points;
    for (int y = firstY; y <= lastY; y += grid)
        for (int x = firstX; x <= lastX; x += grid)
            points.append(QPoint(x, y));
    if (points.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPoints(points);
}
