#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class Previewer;
class QScrollBar;
class QTimer;

// The tools of the canvas; the Draw menu and the tool buttons use 1 to 5 as ids.
enum PixmapDrawMode {
    DrawPoint = 1,
    DrawLine = 2,
    DrawCircle = 3,
    DrawRectangle = 4,
    DrawFill = 5,
    DrawSelect = 6,
    DrawPaste = 7
};

// The drawing canvas of the pixmap editor: holds the edited image and shows
// it enlarged, one square cell of `zoom` screen pixels per image pixel. An
// indexed image stays indexed (so a background colour is one colour-table
// entry); other images are kept as 32-bit RGB.
class PixmapDraw : public QFrame
{
    Q_OBJECT

public:
    explicit PixmapDraw(QWidget* parent = nullptr, const char* name = nullptr);
    ~PixmapDraw() override;

    // Sizes below 1 x 1, and sizes too large to hold, are refused (false).
    // New areas take the background colour.
    bool SetPixmapSize(const QSize& size);
    QSize GetPixmapSize() const { return pixmap.size(); }
    void SetBackgroundColor(const QColor& colour);
    // Shows the image instead of the one there was, at the same zoom; false
    // (nothing changed) when the canvas cannot hold it in its form. The
    // document reads and writes the image files (Pixmap).
    bool SetImage(const QImage& image);
    // The image in the form the canvas keeps it in: indexed images stay
    // indexed, others become 32-bit RGB (transparency laid on white). Null
    // when it cannot be held.
    static QImage EditableImage(const QImage& image);
    // An indexed image of the size in the colour, the only entry of its
    // table: what a canvas without an image starts with. Null when an image
    // that large cannot be held.
    static QImage BlankImage(const QSize& size, const QColor& background);
    void SetPreviewer(Previewer* previewer);

    void SetLeftColor(const QColor& colour) { leftColor = colour; }
    void SetRightColor(const QColor& colour) { rightColor = colour; }
    const QColor& GetLeftColor() const { return leftColor; }
    const QColor& GetRightColor() const { return rightColor; }
    const QColor& GetBackgroundColor() const { return pixmapBackground; }
    void SetPenSize(int size) { penSize = size; }
    void SetPenStyle(int style) { penStyle = style; }
    int GetPenSize() const { return penSize; }
    int GetPenStyle() const { return penStyle; }
    void SetMode(int newMode);
    int GetMode() const { return mode; }
    void SetGrid(bool on);
    bool GetGrid() const { return showGrid; }

    // Ends the selection display; the selection and the copy buffer stay.
    void Deselect();
    // Rotation and mirroring work on the selection while drawing is clipped to
    // it. An angle that is no finite number changes nothing.
    void RotatePixmap(float degrees);
    void FlipPixmap(bool horizontal);

    const QImage& GetImage() const { return pixmap; }
    int GetZoom() const { return zoom; }
    QRect GetSelection() const { return selection; }
    bool IsClipped() const { return clipToSelection; }
    bool IsMarqueeShown() const { return marqueeShown; }
    const QImage& GetCopyBuffer() const { return copyBuffer; }
    QPoint GetScroll() const { return QPoint(scrollX, scrollY); }
    QScrollBar* GetHorScrollBar() const { return horScrollBar; }
    QScrollBar* GetVerScrollBar() const { return verScrollBar; }

    // Fills the region of the cell (x, y); a cell outside the image is ignored.
    void FillArea(int x, int y, const QColor& colour);

public slots:
    void ZoomIn();
    void ZoomOut();
    bool Copy();
    bool Cut();
    bool Paste();
    void ClipRegion();
    void TimerEvent();
    void HorScrBarChanged(int value);
    void VerScrBarChanged(int value);

signals:
    // The image was changed by the user (drawing, cut, paste, rotate, flip,
    // resize or a new background colour).
    void Changed();
    void MouseTracking(int x, int y, int w, int h);
    void ZoomChanged(int zoom);
    void CPAvailable();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawContents(QPainter* p);

private:
    void UpdateScrollBars();
    void UpdateVisibleCells();
    // Gives the image the size, keeping its top-left content; no change
    // report. False (nothing changed) when an image that large cannot be held.
    bool ResizeImage(const QSize& size);
    // Draws into the image with a painter in image pixels, within `bounds`.
    // Into an indexed image only the painted pixels arrive, through its colour table.
    void PaintImage(const QRect& bounds, const std::function<void(QPainter&)>& draw);
    // The index of the colour in an indexed image's table, added when missing;
    // a full table turns the image into 32-bit RGB and gives -1.
    int ColorIndex(const QRgb colour);
    QPoint CellAt(const QPoint& widgetPoint) const;
    QPoint StartCell() const;
    QRect ZoomedImageRect() const;
    QRect MarqueeRect() const;
    void RepaintPreviewer();
    void DrawRubberBand(QPainter& painter);
    void ZoomDone();

    int zoom = 8;
    int pixmapWidth = 0;
    int pixmapHeight = 0;
    QImage pixmap;
    QImage copyBuffer;
    QRect selection = QRect(QPoint(0, 0), QPoint(-1, -1));
    bool marqueeShown = false;
    bool clipToSelection = false;
    QColor leftColor = Qt::black;
    QColor rightColor;
    QColor pixmapBackground = Qt::white;
    int mode = DrawPoint;
    QPoint dragStart = QPoint(0, 0);
    QPoint lastPoint = QPoint(-1, -1);
    QScrollBar* horScrollBar = nullptr;
    QScrollBar* verScrollBar = nullptr;
    int scrollX = 0;
    int scrollY = 0;
    int visibleColumns = 0;
    int visibleRows = 0;
    Previewer* previewer = nullptr;
    int penSize = 1;
    int penStyle = 1;
    bool showGrid = false;
    QTimer* marqueeTimer = nullptr;
    bool dragging = false; // a rubber band of modes 2, 3, 4 or 6 follows the mouse
};
