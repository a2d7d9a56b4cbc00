#pragma once

#include <QFrame>

// The dialog surface of an editing window: parent of every top-level live
// widget of the dialog, sized like the dialog, carrying the editor's grid.
class WidgetFrame : public QFrame
{
    Q_OBJECT

public:
    WidgetFrame(QWidget* parent = nullptr, const char* name = nullptr);
    ~WidgetFrame() override;

    // Distance between grid lines in pixels; 1 means no grid.
    int Grid() const { return grid; }
    // Values below 1 become 1; repaints at once.
    void SetGrid(int newGrid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int grid = 1;
};
