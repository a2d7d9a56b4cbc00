#include "shell/formfitter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace FormFitter {

qreal FitToFont(QWidget* form, const QList<QWidget*>& texts, const QList<QWidget*>& sizedToText)
{
    qreal scale = 1.0;
    for (const QWidget* w : texts)
        if (w->width() > 0)
            scale = qMax(scale, qreal(w->sizeHint().width()) / w->width());
    if (scale <= 1.0)
        return 1.0;
    const auto scaled = [scale](int v) { return qRound(v * scale); };
    for (QWidget* w : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        const QRect r = w->geometry();
        if (sizedToText.contains(w))
            w->move(scaled(r.x()), scaled(r.y()));
        else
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
            if (!label->text().isEmpty() && !label->wordWrap() && label->pixmap().isNull())
                texts << w;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().isEmpty())
                texts << w;
        }
    }
    return FitToFont(form, texts);
}

} // namespace FormFitter
