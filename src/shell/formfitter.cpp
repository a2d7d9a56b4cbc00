#include "shell/formfitter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace FormFitter {

namespace {

const int NoLimit = 32767;

// The scale at which a text shows whole: a single line needs its width, a
// wrapped one the height its lines take at the scaled width.
qreal neededScale(const QWidget* w)
{
    if (w->width() <= 0 || w->height() <= 0)
        return 1.0;
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || !label->wordWrap())
        return qreal(w->sizeHint().width()) / w->width();
    qreal scale = 1.0;
    while (scale < 4.0 && label->heightForWidth(qRound(w->width() * scale)) > qRound(w->height() * scale))
        scale += 0.05;
    return scale;
}

} // namespace

qreal FitToFont(QWidget* form, const QList<QWidget*>& texts, const QList<QWidget*>& sizedToText)
{
    qreal scale = 1.0;
    for (const QWidget* w : texts)
        scale = qMax(scale, neededScale(w));
    if (scale <= 1.0)
        return 1.0;
    const auto scaled = [scale](int v) { return qRound(v * scale); };
    // Limits that fix a size are scaled too, so that a layout places the
    // children at their scaled sizes.
    const auto scaledLimit = [&scaled](int v, bool maximum) {
        return (maximum ? v >= NoLimit : v <= 0) ? v : qMin(scaled(v), NoLimit);
    };
    for (QWidget* w : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        const QRect r = w->geometry();
        if (sizedToText.contains(w)) {
            w->move(scaled(r.x()), scaled(r.y()));
            continue;
        }
        const QSize min = w->minimumSize();
        const QSize max = w->maximumSize();
        w->setMinimumSize(scaledLimit(min.width(), false), scaledLimit(min.height(), false));
        w->setMaximumSize(scaledLimit(max.width(), true), scaledLimit(max.height(), true));
        w->setGeometry(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()));
    }
    const QSize min = form->minimumSize();
    if (!min.isEmpty())
        form->setMinimumSize(scaled(min.width()), scaled(min.height()));
    if (form->width() > 0 && form->height() > 0)
        form->resize(scaled(form->width()), scaled(form->height()));
    return scale;
}

qreal FitToFont(QWidget* form)
{
    QList<QWidget*> texts;
    for (QWidget* w : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty() && label->pixmap().isNull())
                texts << w;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().isEmpty())
                texts << w;
        }
    }
    return FitToFont(form, texts);
}

} // namespace FormFitter
