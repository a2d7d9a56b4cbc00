#include "pixmap/colorbutton.h"

#include "pixmap/colorchoice.h"

#include <QMouseEvent>

ColorButton::ColorButton(QWidget* parent, const QColor& colour) : QPushButton(parent)
{
    ColorChoice::Paint(this, colour);
}

void ColorButton::mousePressEvent(QMouseEvent* event)
{
    emit ColorClicked(int(event->button()), this);
    QPushButton::mousePressEvent(event);
}
