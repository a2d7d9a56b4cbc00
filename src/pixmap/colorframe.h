#pragma once

#include <QColor>
#include <QFrame>

class EditButton;
class QLabel;

// The colour palette of the pixmap editor: the "Left" and "Right" drawing
// colours, eighteen colour buttons and "Edit...". A press with the left or
// right mouse button on a colour button chooses that button's colour.
class ColorFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ColorFrame(QWidget* parent);

    void SetLeftColor(const QColor& colour);
    void SetRightColor(const QColor& colour);

    QLabel* GetLeftField() const { return leftField; }
    QLabel* GetRightField() const { return rightField; }
    EditButton* GetEditButton() const { return editButton; }

public slots:
    void ColorClicked(int button, QWidget* w);
    void EditColor(int button);

signals:
    void ColorChanged(int button, const QColor& colour);

private:
    EditButton* editButton = nullptr;
    QWidget* lastClicked = nullptr;
    QLabel* leftField = nullptr;
    QLabel* rightField = nullptr;
};
