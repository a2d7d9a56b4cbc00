/*
 * Colours a widget through its palette, reads that colour back, and runs Qt's own colour dialog to
 * pick one.
 */
#include "pixmap/colorchoice.h"

#include "shell/prompt.h"

#include <QColorDialog>
#include <QPalette>
#include <QWidget>

namespace ColorChoice {

void Paint(QWidget* widget, const QColor& colour)
{
    // A palette built from one colour uses it for Window too, the role Background reads.
    widget->setPalette(QPalette(colour));
    widget->setAutoFillBackground(true);
}

QColor Background(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

bool Choose(const QColor& initial, QWidget* parent, QColor* chosen)
{
    QColorDialog dialog(initial, parent);
    dialog.setWindowTitle(QStringLiteral("Color Selector"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (Prompt::exec(&dialog) != QDialog::Accepted)
        return false;
    *chosen = dialog.currentColor();
    return true;
}

} // namespace ColorChoice
