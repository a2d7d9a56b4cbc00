/*
 * Answers a layout's questions about many like widgets from one live widget. Each StandInItem
 * passes them, with its own alignment, to the model its place shares; the model sets that
 * alignment on its single QWidgetItem, measures, and keeps the answer. Rectangles come back the
 * same way but end in the item and its place, so items sharing a model keep separate results.
 */
#include "layout/standinitem.h"

#include "widgets/dlgwidget.h"

// The item's initializer reads the member widget, declared first and so already holding what was
// moved out of made.
StandInModel::StandInModel(std::unique_ptr<DlgWidget> made)
    : widget(std::move(made)), item(std::make_unique<QWidgetItem>(widget->GetWidget()))
{
}

StandInModel::~StandInModel()
{
    delete widget->GetWidget();
}

QWidget* StandInModel::Live() const
{
    return widget->GetWidget();
}

QWidgetItem& StandInModel::Item(Qt::Alignment alignment)
{
    item->setAlignment(alignment);
    return *item;
}

const StandInModel::Measures& StandInModel::MeasuresFor(Qt::Alignment alignment)
{
    // Looked up before Live() is asked, so an alignment already measured keeps its answers after
    // the live widget is gone.
    auto found = measures.find(int(alignment));
    if (found != measures.end())
        return *found;
    // A live widget deleted with its container measures as nothing.
    if (!Live()) {
        static const Measures none{QSize(), QSize(), QSize(), {}, true, {}};
        return none;
    }
    QWidgetItem& aligned = Item(alignment);
    Measures taken;
    taken.hint = aligned.sizeHint();
    taken.minimum = aligned.minimumSize();
    taken.maximum = aligned.maximumSize();
    taken.expanding = aligned.expandingDirections();
    taken.empty = aligned.isEmpty();
    taken.controlTypes = aligned.controlTypes();
    // The reference points into the hash, where a later insert may move it: read it at once, as
    // StandInItem does.
    return *measures.insert(int(alignment), taken);
}

void StandInModel::Place(const QRect& rect, Qt::Alignment alignment, QRect& widgetRect, QRect& itemRect)
{
    if (!Live())
        return;
    // Where the item puts its widget moves with the rectangle, as long as it
    // is not pushed back inside the parent's top left corner: only places
    // off that edge are kept and reused.
    const QPoint corner = rect.topLeft();
    const auto key = std::make_tuple(int(alignment), rect.width(), rect.height());
    const auto found = places.find(key);
    if (found != places.end()) {
        // Kept rectangles are relative to the corner: a widget put at (10, 24) for a corner of
        // (10, 20) is kept at (0, 4), and a corner of (50, 60) gives (50, 64). With a corner of
        // (0, 60) x is 0, so the live item is asked again.
        const QRect widgetAt = found->second.first.translated(corner);
        if (widgetAt.x() > 0 && widgetAt.y() > 0) {
            widgetRect = widgetAt;
            itemRect = found->second.second.translated(corner);
            return;
        }
    }
    QWidgetItem& aligned = Item(alignment);
    aligned.setGeometry(rect);
    widgetRect = Live()->geometry();
    itemRect = aligned.geometry();
    if (found == places.end() && widgetRect.x() > 0 && widgetRect.y() > 0)
        places.emplace(key, std::make_pair(widgetRect.translated(-corner), itemRect.translated(-corner)));
}

StandInItem::StandInItem(std::shared_ptr<StandInPlace> place) : place(std::move(place)) {}

const StandInModel::Measures& StandInItem::Measured() const
{
    return place->model->MeasuresFor(alignment());
}

QSize StandInItem::sizeHint() const
{
    return Measured().hint;
}

QSize StandInItem::minimumSize() const
{
    return Measured().minimum;
}

QSize StandInItem::maximumSize() const
{
    return Measured().maximum;
}

Qt::Orientations StandInItem::expandingDirections() const
{
    return Measured().expanding;
}

bool StandInItem::isEmpty() const
{
    return Measured().empty;
}

void StandInItem::setGeometry(const QRect& rect)
{
    // The model's item places its live widget as it would place this one.
    if (Measured().empty)
        return;
    // Once the live widget is gone, Place changes neither rectangle and the last ones stay.
    place->model->Place(rect, alignment(), place->rect, itemRect);
}

QRect StandInItem::geometry() const
{
    return itemRect;
}

bool StandInItem::hasHeightForWidth() const
{
    return !Measured().empty && place->model->Live() && place->model->Item(alignment()).hasHeightForWidth();
}

int StandInItem::heightForWidth(int width) const
{
    // Heights are not kept, as they vary with the width; -1 is QLayoutItem's own answer for no
    // such height.
    return place->model->Live() ? place->model->Item(alignment()).heightForWidth(width) : -1;
}

int StandInItem::minimumHeightForWidth(int width) const
{
    return place->model->Live() ? place->model->Item(alignment()).minimumHeightForWidth(width) : -1;
}

QSizePolicy::ControlTypes StandInItem::controlTypes() const
{
    return Measured().controlTypes;
}
