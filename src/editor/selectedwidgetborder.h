#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>

#include "editor/handlelayer.h"
class DlgWidget;
class QPainter;
class QWidget;

// The eight resize handles around a selected object. They lie in the
// coordinates of the frame's parent (the editing window's central area) and
// are drawn by its handle layer above the dialog and outside it.
class SelectedWidgetBorder : public QObject
{
    Q_OBJECT

public:
    enum Handle { Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft, HandleCount };
    static constexpr int Thickness = 10;

    SelectedWidgetBorder(QWidget* widget, QWidget* frame, bool resizable);
    // A placed widget's border changes its geometry through the model.
    void SetModel(DlgWidget* placed);
    ~SelectedWidgetBorder() override;

    // A widget that enters a layout can only be made wider or taller.
    void SetLayoutState(bool isResizable);

    void PlaceHandles();
    void StyleHandle(int index);
    // Where the object goes when handle `index` is dragged by `delta`.
    QRect ResizedRect(const QRect& rect, const QPoint& delta, int index) const;

    // A handle's place in the central area, and how it looks.
    QRect HandleRect(int index) const { return handles[index].rect; }
    Qt::CursorShape HandleCursor(int index) const { return handles[index].cursor; }
    int HandleLineWidth(int index) const { return handles[index].lineWidth; }
    int HandleShape(int index) const { return handles[index].shape; } // a QFrame::Shape
    HandleLayer* GetLayer() const { return layer; }
    QWidget* GetWidget() const { return widget; }

    // The left button went down on a handle, or moved while held; positions
    // are in the handle's own coordinates.
    void HandlePress(int index, const QPoint& position);
    void HandleMove(int index, const QPoint& position);

    void PaintHandles(QPainter& painter, const QRect& area) const;

    // Called after a handle drag changed the object's geometry.
    void SetResizeNotifier(std::function<void()> notifier) { resized = std::move(notifier); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HandleState
    {
        QRect rect;
        int shape = 0;
        Qt::CursorShape cursor = Qt::ArrowCursor;
        int lineWidth = 1;
        QColor color;
    };

    bool IsActive(int index) const;
    void Repaint(const QRect& area) const;

    QPointer<QWidget> widget;
    QPointer<DlgWidget> model;
    QPointer<QWidget> frame;
    HandleState handles[HandleCount];
    bool resizable;
    QPoint pressPoint;
    QPointer<HandleLayer> layer;
    std::function<void()> resized;
};
