#pragma once

#include <QList>
#include <QWidget>

class SelectedWidgetBorder;

// Draws the resize handles of every selected object of one editing window.
// One layer above the dialog surface instead of eight small widgets per
// selected object keeps large selections fast; it takes no mouse events
// itself: the widget set hands presses on handles to their border.
class HandleLayer : public QWidget
{
    Q_OBJECT

public:
    // The layer of an area (the editing window's central widget), made on first use.
    static HandleLayer* For(QWidget* area);

    void AddBorder(SelectedWidgetBorder* border);
    void RemoveBorder(SelectedWidgetBorder* border);
    // The border whose handle lies under a point of the area, the topmost one; null for none.
    SelectedWidgetBorder* BorderAt(const QPoint& areaPoint, int* handle) const;
    // Repaints a part of the layer soon; many requests become one repaint.
    void Invalidate(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HandleLayer(QWidget* area);

    void Flush();

    QList<SelectedWidgetBorder*> borders; // in selection order; later ones are drawn above
    QRect pending;                        // what waits to be repainted
};
