#pragma once

#include <QList>
#include <QSize>

class QWidget;

// The program's forms are laid out at fixed pixel positions for the old
// toolkit's small fonts. When a text does not fit the current font, the whole
// form is scaled in proportion until every text fits. Every fixed-geometry
// form goes through here.
namespace FormFitter {

// Scales the direct children of form (their geometry and the limits that fix
// their sizes, so that layouts follow) and form's own size when any of texts
// is narrower than its size hint, or, for a word-wrapped label, lower than
// its lines. Widgets in sizedToText keep their size and are only moved.
// Returns the scale applied (1.0 when nothing changed).
qreal FitToFont(QWidget* form, const QList<QWidget*>& texts, const QList<QWidget*>& sizedToText = {});

// The same, with every label, button and check box among form's direct
// children taken as a text.
qreal FitToFont(QWidget* form);

// The smallest size at which every widget a layout places on page is
// usable within its maximum size: a label or button shows its whole text
// (its size hint), a field or combo box has its height and a list or text
// area shows a few lines. Measured on page itself, shown or not; page
// keeps the size it had.
QSize SizeForHints(QWidget* page);

} // namespace FormFitter
