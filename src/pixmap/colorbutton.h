#pragma once

#include <QPushButton>

// A palette button of the colour frame; reports which mouse button pressed it.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    ColorButton(QWidget* parent, const QColor& colour);

signals:
    void ColorClicked(int button, QWidget* self);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
