#pragma once

#include <QFrame>

class QImage;
class QScrollBar;

// The edited image at its real size, with scroll bars when it is larger than
// the pane. Shows the canvas's image object, which it does not own.
class Previewer : public QFrame
{
    Q_OBJECT

public:
    explicit Previewer(QWidget* parent = nullptr);
    ~Previewer() override;

    void SetPixmap(const QImage* image);
    // Places, shows or hides the scroll bars for the image's size.
    void UpdateView();

    QScrollBar* GetHorScrollBar() const { return horScrollBar; }
    QScrollBar* GetVerScrollBar() const { return verScrollBar; }

public slots:
    void ScrBar(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawContents(QPainter* painter);

private:
    const QImage* pixmap = nullptr;
    QScrollBar* horScrollBar = nullptr;
    QScrollBar* verScrollBar = nullptr;
};
