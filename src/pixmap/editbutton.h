#pragma once

#include <QPushButton>

// The colour frame's "Edit..." button; reports which mouse button pressed it.
class EditButton : public QPushButton
{
    Q_OBJECT

public:
    EditButton(const QString& text, QWidget* parent);

signals:
    void Clicked(int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
