#include "layout/standins.h"

#include "layout/standinitem.h"
#include "widgets/dlgwidget.h"

#include <QWidget>

StandIns::StandIns(QWidget* surface) : surface(surface) {}

StandIns::~StandIns() = default;

std::shared_ptr<StandInModel> StandIns::ModelFor(DlgWidget* widget, QWidget* container)
{
    // Only widgets still as read are known to measure as those read alike.
    if (widget->GetReadLook() < 0)
        return nullptr;
    const QString look = QString::number(quintptr(container), 16) + QLatin1Char(' ') +
                         QString::number(widget->GetType()) + QLatin1Char(' ') +
                         QString::number(widget->GetReadLook());
    std::shared_ptr<StandInModel>& model = models[look];
    if (model && model->Live())
        return model;
    std::unique_ptr<DlgWidget> made = widget->NewLiveTwin(surface);
    QWidget* live = made ? made->GetWidget() : nullptr;
    if (!live)
        return nullptr;
    // As a widget a layout places is made on the editor's frame: its size
    // kept, shown, in its container, and ready to be measured.
    if (!live->testAttribute(Qt::WA_Resized))
        live->resize(live->size());
    live->show();
    made->EnterLayout(container);
    made->PrepareForLayout();
    model = std::make_shared<StandInModel>(std::move(made));
    return model;
}

std::shared_ptr<StandInPlace> StandIns::PlaceFor(DlgWidget* widget, QWidget* container)
{
    if (!enabled || !widget || widget->GetWidget())
        return nullptr;
    std::shared_ptr<StandInModel> model = ModelFor(widget, container);
    if (!model)
        return nullptr;
    auto place = std::make_shared<StandInPlace>();
    place->model = model;
    place->parent = container ? container : surface;
    const QRect& rect = widget->GetGeometry();
    place->rect = QRect(place->parent->mapFrom(surface, rect.topLeft()), rect.size());
    return place;
}
