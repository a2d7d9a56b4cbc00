#include "shell/formfitter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTreeView>
#include <QWidget>

#include <functional>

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

// The widgets the layouts of a form and of its placed children place.
void collectPlaced(const QLayout* layout, QList<QWidget*>& placed)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget()) {
            if (w->isHidden())
                continue;
            placed << w;
            if (w->layout())
                collectPlaced(w->layout(), placed);
        } else if (const QLayout* nested = item->layout()) {
            collectPlaced(nested, placed);
        }
    }
}

// Lays the form out at its current size at once, the nested forms after
// the ones that place them: a hidden widget gets no resize event to do it.
void layOut(QWidget* form)
{
    form->layout()->invalidate();
    form->layout()->activate();
    QList<QWidget*> placed;
    collectPlaced(form->layout(), placed);
    for (QWidget* w : placed)
        if (QLayout* layout = w->layout()) {
            layout->invalidate();
            layout->activate();
        }
}

// Lines a list or text area shows at least.
const int AreaLines = 5;

// What a placed widget needs to be usable: a text its size hint; a field
// its height, its width scrolls; a list or text area a few lines; a
// word-wrapped label the height its lines take at the width it has; any
// other widget its minimum size hint.
QSize required(const QWidget* w)
{
    const QSize minimum = w->minimumSizeHint().expandedTo(QSize(0, 0));
    QSize need = minimum;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        need = label->wordWrap() ? QSize(minimum.width(), label->heightForWidth(w->width())) : w->sizeHint();
    } else if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)) {
        need = w->sizeHint();
    } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) {
        need.setHeight(w->sizeHint().height());
    } else if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
        int line = w->fontMetrics().lineSpacing();
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
            line = qMax(line, view->sizeHintForRow(0));
        int header = 0;
        if (const auto* tree = qobject_cast<const QTreeView*>(w); tree && !tree->isHeaderHidden())
            header = tree->header()->sizeHint().height();
        need.setHeight(qMax(minimum.height(), AreaLines * line + 2 * area->frameWidth() + header));
    }
    return need.expandedTo(QSize(0, 0)).boundedTo(w->maximumSize());
}

// How far the widgets placed on form fall short of what they need at size.
QSize shortfall(QWidget* form, const QSize& size)
{
    form->resize(size);
    layOut(form);
    QList<QWidget*> placed;
    collectPlaced(form->layout(), placed);
    QSize worst(0, 0);
    for (const QWidget* w : placed)
        worst = worst.expandedTo(required(w) - w->size());
    return worst;
}

// The smallest value from `from` up for which enough holds, taking it to
// hold for every larger value.
int smallest(int from, const std::function<bool(int)>& enough)
{
    if (enough(from))
        return from;
    int low = from;
    int step = qMax(16, from / 4);
    int high = low + step;
    while (!enough(high)) {
        if (high >= NoLimit)
            return NoLimit;
        low = high;
        step *= 2;
        high = qMin(low + step, NoLimit);
    }
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (enough(middle) ? high : low) = middle;
    }
    return high;
}

} // namespace

QSize SizeForHints(QWidget* page)
{
    if (!page->layout())
        return required(page);
    const QSize original = page->size();
    const QSize start = page->minimumSizeHint().expandedTo(QSize(1, 1));
    // Widths first, at a height that squeezes nothing; then the heights at that width.
    const int tall = qMin(NoLimit, 4 * qMax(original.height(), page->sizeHint().height()));
    const int width =
        smallest(start.width(), [&](int w) { return shortfall(page, QSize(w, tall)).width() <= 0; });
    const int height =
        smallest(start.height(), [&](int h) { return shortfall(page, QSize(width, h)).height() <= 0; });
    page->resize(original);
    layOut(page);
    return QSize(width, height);
}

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
