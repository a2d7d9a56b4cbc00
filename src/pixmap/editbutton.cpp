/*
 * Announces each press with its mouse button before QPushButton handles the press itself.
 */
#include "pixmap/editbutton.h"

#include <QMouseEvent>

EditButton::EditButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void EditButton::mousePressEvent(QMouseEvent* event)
{
    emit Clicked(int(event->button()));
    QPushButton::mousePressEvent(event);
}
