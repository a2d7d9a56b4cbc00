#include "pixmap/colorbutton.h"

#include "selectors/colorselectdialog.h"

#include <QMouseEvent>

ColorButton::ColorButton(QWidget* parent, const QColor& colour) : QPushButton(parent)
{
    SetWidgetColor(this, colour);
    // A flat button shows its background colour itself rather than a styled
    // shade of it, so that neighbouring greys stay apart.
    setFlat(true);
}

void ColorButton::mousePressEvent(QMouseEvent* event)
{
    emit ColorClicked(int(event->button()), this);
    QPushButton::mousePressEvent(event);
}
