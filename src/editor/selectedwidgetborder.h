#pragma once

#include <QFrame>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>

class QWidget;

// The eight resize handles around a selected object. The handles are children
// of the frame's parent, so they are drawn above the dialog and outside it.
class SelectedWidgetBorder : public QObject
{
    Q_OBJECT

public:
    enum Handle { Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft, HandleCount };
    static constexpr int Thickness = 10;

    SelectedWidgetBorder(QWidget* widget, QWidget* frame, bool resizable);
    ~SelectedWidgetBorder() override;

    // A widget that enters a layout can only be made wider or taller.
    void SetLayoutState(bool isResizable);
    bool IsResizable() const { return resizable; }

    void PlaceHandles();
    void StyleHandle(int index);
    // Where the object goes when handle `index` is dragged by `delta`.
    QRect ResizedRect(const QRect& rect, const QPoint& delta, int index) const;

    QFrame* HandleAt(int index) const { return handles.value(index).data(); }
    QWidget* GetWidget() const { return widget; }

    // Called after a handle drag changed the object's geometry.
    void SetResizeNotifier(std::function<void()> notifier) { resized = std::move(notifier); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsActive(int index) const;
    void ResizeBy(int index, const QPoint& delta);

    QPointer<QWidget> widget;
    QPointer<QWidget> frame;
    QList<QPointer<QFrame>> handles; // owned; they die with the central area at the end
    bool resizable;
    QPoint pressPoint;
    std::function<void()> resized;
};
