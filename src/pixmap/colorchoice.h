#pragma once

#include <QColor>

class QWidget;

// The pixmap editor's two uses of the colour selectors, in one place: colouring
// a button or field with one colour, and letting the user pick a colour.
namespace ColorChoice {

// Gives the widget the palette built from the one colour; its background
// colour is then `colour`.
void Paint(QWidget* widget, const QColor& colour);

// The colour a widget was painted with.
QColor Background(const QWidget* widget);

// Runs the modal colour selector started on `initial`; true and the chosen
// colour in `chosen` when the user accepted it.
bool Choose(const QColor& initial, QWidget* parent, QColor* chosen);

} // namespace ColorChoice
