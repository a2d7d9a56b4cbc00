/*
 * Clears only the minimized bit, keeping others such as maximized, then shows, raises and
 * activates the window.
 */
#include "shell/showinfront.h"

#include <QWidget>

void ShowInFront(QWidget* window)
{
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
