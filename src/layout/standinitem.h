#pragma once

#include <QHash>
#include <QLayoutItem>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <map>
#include <memory>
#include <tuple>

class DlgWidget;

// A live widget made from the first of the widgets of a dialog that measure
// alike (one type, the same keys, one container): it answers a layout for
// all of them. Its measures are taken once for each alignment asked for.
struct StandInModel
{
    struct Measures
    {
        QSize hint;
        QSize minimum;
        QSize maximum;
        Qt::Orientations expanding;
        bool empty = false;
        QSizePolicy::ControlTypes controlTypes;
    };

    explicit StandInModel(std::unique_ptr<DlgWidget> widget);
    ~StandInModel();
    QWidget* Live() const;
    // The live widget's own layout item, with the alignment given.
    QWidgetItem& Item(Qt::Alignment alignment);
    const Measures& MeasuresFor(Qt::Alignment alignment);
    // Where the live item puts its widget, and its own rectangle, when a
    // layout gives it rect; measured once for each size and alignment.
    void Place(const QRect& rect, Qt::Alignment alignment, QRect& widgetRect, QRect& itemRect);

    std::unique_ptr<DlgWidget> widget;
    std::unique_ptr<QWidgetItem> item;
    QHash<int, Measures> measures;
    std::map<std::tuple<int, int, int>, std::pair<QRect, QRect>> places;
};

// The place a layout gives one widget of the model standing in for itself:
// the rectangle its live widget would have, in the coordinates of parent,
// the live widget it would stand in.
struct StandInPlace
{
    std::shared_ptr<StandInModel> model;
    QPointer<QWidget> parent;
    QRect rect;
};

// What a layout holds for a widget of the model without a live widget of
// its own: it measures as that widget's live item would, by its model's
// live item, and takes the rectangle that item would give the widget.
class StandInItem : public QLayoutItem
{
public:
    explicit StandInItem(std::shared_ptr<StandInPlace> place);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool isEmpty() const override;
    void setGeometry(const QRect& rect) override;
    QRect geometry() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;
    QSizePolicy::ControlTypes controlTypes() const override;

private:
    const StandInModel::Measures& Measured() const;

    std::shared_ptr<StandInPlace> place;
    QRect itemRect;
};
