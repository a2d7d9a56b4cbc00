/*
 * Copies the part of an image that fits the pane, unscaled. SetPixmap and every resize lead to
 * UpdateView, which fits the scroll bars to the image and requests a repaint; painting then takes
 * the bar positions as the offset into the image. Only a pointer is kept, so the image must stay
 * alive while it is set.
 */
#include "pixmap/previewer.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

Previewer::Previewer(QWidget* parent) : QFrame(parent)
{
    horScrollBar = new QScrollBar(Qt::Horizontal, this);
    horScrollBar->hide();
    verScrollBar = new QScrollBar(Qt::Vertical, this);
    verScrollBar->hide();
    connect(horScrollBar, &QScrollBar::valueChanged, this, &Previewer::ScrBar);
    connect(verScrollBar, &QScrollBar::valueChanged, this, &Previewer::ScrBar);
    // Every repaint clears the pane before the image is copied.
    setAutoFillBackground(true);
}

Previewer::~Previewer() = default;

void Previewer::SetPixmap(const QImage* image)
{
    pixmap = image;
    UpdateView();
}

void Previewer::UpdateView()
{
    if (!pixmap)
        return;
    const int w = width();
    const int h = height();
    verScrollBar->setGeometry(w - 15, 0, 15, h - 15);
    horScrollBar->setGeometry(0, h - 15, w - 15, 15);
    if (pixmap->width() > w) {
        horScrollBar->show();
        // The 15 pixel strip at the right edge is taken off: a 300 pixel image in a 200 pixel pane
        // scrolls from 0 to 115, where columns 115 to 299 show.
        horScrollBar->setRange(0, pixmap->width() - (w - 15));
    } else {
        horScrollBar->hide();
        // An empty range forces the value back to 0, so drawing starts at the left edge again.
        horScrollBar->setRange(0, 0);
    }
    if (pixmap->height() > h) {
        verScrollBar->show();
        verScrollBar->setRange(0, pixmap->height() - (h - 15));
    } else {
        verScrollBar->hide();
        verScrollBar->setRange(0, 0);
    }
    update();
}

void Previewer::ScrBar(int)
{
    update();
}

void Previewer::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    UpdateView();
}

void Previewer::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    drawContents(&painter);
}

void Previewer::drawContents(QPainter* painter)
{
    if (!pixmap)
        return;
    const int w = !horScrollBar->isHidden() ? width() - 15 : pixmap->width();
    const int h = !verScrollBar->isHidden() ? height() - 15 : pixmap->height();
    painter->drawImage(0, 0, *pixmap, horScrollBar->value(), verScrollBar->value(), w, h);
}
