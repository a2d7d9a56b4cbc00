/*
 * Drives the canvas widget from outside with mouse events and direct calls, then compares the
 * image, the signals sent and screenshots. QtTest runs init() before and cleanup() after every
 * test function and data row, so each starts with a fresh 400 x 300 canvas and a 32 x 32 image.
 * press() and drag() turn cell numbers into widget pixels through cellCentre(), and cellsOf()
 * turns the image back into a list of cells. A signal spy counts from the line that creates it, so
 * its place among the steps matters. Expected pixels rest on the starting zoom of 8.
 */
#include "pixmap/pixmap.h"
#include "pixmap/pixmapdraw.h"
#include "pixmap/previewer.h"

#include <QAbstractEventDispatcher>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

// The drawing canvas: zoom, scrolling, the image, and every tool driven by
// real mouse events, checked pixel by pixel.
class TestPixmapDraw : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zoomSteps_data();
    void zoomSteps();
    void scrollBars_data();
    void scrollBars();
    void resizeKeepsTopLeft();
    void sizesBelowOneAreRefused();
    void backgroundColourIsOneTableEntry();
    void paintsCellsAndFrame();

    void pointSquareCutAtEdge();
    void middleButtonDrawsBlack();
    void lineWithControlIsDiagonal();
    void rectangleDraggedUpLeft();
    void circleInscribedInCells();
    void trackingDuringDrag();
    void fillStopsAtOutline();
    void fillAddsOneTableEntry();
    void fillBeyondAFullTableConverts();
    void fillLimitedToSelection();
    void fillOutsideImageIgnored();
    void largeFillDoesNotRecurse();

    void selectionAndMarquee();
    void selectionDraggedUpLeftIsNormalised();
    void selectionWithControlIsSquare();
    void copyBeforeSelectionRefused();
    void cutPasteMovesBlock();
    void clippedPaste();
    void pasteAfterDeselect();
    void rotateAndFlip();
    void rotateSelectionOnly();
    void rotateByNoFiniteAngle();
    void everyChangeIsReported();

private:
    QPoint cellCentre(int x, int y) const;
    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers atRelease = Qt::NoModifier,
              Qt::MouseButton button = Qt::LeftButton);
    // Cells of the image that hold the colour, as "x,y" texts.
    QStringList cellsOf(const QColor& colour) const;

    PixmapDraw* canvas = nullptr;
};

// Fixes the widget size, image size and right colour. Mode, pen size, zoom and left colour stay at
// the canvas's own defaults; tests that look for black cells without choosing a colour rely on
// that.
void TestPixmapDraw::init()
{
    canvas = new PixmapDraw;
    canvas->resize(400, 300);
    canvas->SetPixmapSize(QSize(32, 32));
    canvas->SetRightColor(Qt::white);
    canvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(canvas));
}

// The canvas has no parent widget that would delete it, so it is deleted here after every test.
void TestPixmapDraw::cleanup()
{
    delete canvas;
    canvas = nullptr;
}

// Maps a cell to the widget pixel near its middle, for an unscrolled canvas. At zoom 8, cell 1
// gives 1 x 8 + 4 = 12, inside the pixels 9 to 16 that it covers behind the one-pixel frame. On a
// scrolled canvas the same point lies on a cell further along by the scroll amount.
QPoint TestPixmapDraw::cellCentre(int x, int y) const
{
    const int zoom = canvas->GetZoom();
    return QPoint(x * zoom + zoom / 2, y * zoom + zoom / 2);
}

void TestPixmapDraw::press(int x, int y, Qt::MouseButton button)
{
    QTest::mousePress(canvas, button, Qt::NoModifier, cellCentre(x, y));
    QTest::mouseRelease(canvas, button, Qt::NoModifier, cellCentre(x, y));
}

// Plays a press, a move halfway, a move to the end and a release. atRelease goes with the release
// alone, so the tests with Control show that the key held at that moment decides the shape.
void TestPixmapDraw::drag(QPoint from, QPoint to, Qt::KeyboardModifiers atRelease, Qt::MouseButton button)
{
    QTest::mousePress(canvas, button, Qt::NoModifier, cellCentre(from.x(), from.y()));
    QTest::mouseMove(canvas, (cellCentre(from.x(), from.y()) + cellCentre(to.x(), to.y())) / 2);
    QTest::mouseMove(canvas, cellCentre(to.x(), to.y()));
    QTest::mouseRelease(canvas, button, atRelease, cellCentre(to.x(), to.y()));
}

// Scans row by row, so the result is ordered by y and then by x: "3,4" comes after "2,0". Expected
// lists must keep that order, since QCOMPARE compares entry by entry.
QStringList TestPixmapDraw::cellsOf(const QColor& colour) const
{
    QStringList cells;
    const QImage& image = canvas->GetImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                cells << QStringLiteral("%1,%2").arg(x).arg(y);
    return cells;
}

// in and out hold the zoom expected after each step from start. Repeated values cover the limits,
// 20 going in and 1 going out. The two directions use different stops: 16 steps in to 20, but 20
// steps out to 15.
void TestPixmapDraw::zoomSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("in");
    QTest::addColumn<QList<int>>("out");
    QTest::newRow("from 8") << 8 << QList<int>{10, 13, 16, 20, 20} << QList<int>{6, 4, 3, 2, 1, 1};
    QTest::newRow("from 1") << 1 << QList<int>{3, 4, 5, 6, 8} << QList<int>{1};
    QTest::newRow("from 20") << 20 << QList<int>{20} << QList<int>{15, 11, 8};
}

void TestPixmapDraw::zoomSteps()
{
    QFETCH(int, start);
    QFETCH(QList<int>, in);
    QFETCH(QList<int>, out);
    while (canvas->GetZoom() < start)
        canvas->ZoomIn();
    while (canvas->GetZoom() > start)
        canvas->ZoomOut();
    QCOMPARE(canvas->GetZoom(), start);
    QSignalSpy reported(canvas, &PixmapDraw::ZoomChanged);
    for (int expected : in) {
        canvas->ZoomIn();
        QCOMPARE(canvas->GetZoom(), expected);
        // takeLast() removes the report it reads, so the step from 20 to 20 needs a report of its
        // own.
        QCOMPARE(reported.takeLast().at(0).toInt(), expected);
    }
    // Ends because 8, 1 and 20 are all stops on the way out from 20 (15, 11, 8, 6, 4, 3, 2, 1). A
    // row starting at 10, a stop going in only, would step past it and loop at 1 forever.
    while (canvas->GetZoom() != start)
        canvas->ZoomOut();
    for (int expected : out) {
        canvas->ZoomOut();
        QCOMPARE(canvas->GetZoom(), expected);
    }
}

void TestPixmapDraw::scrollBars_data()
{
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("maximum");
    // 400 wide at zoom 8: room 381.
    QTest::newRow("fits") << 32 << false << 0;
    QTest::newRow("twenty less") << 47 << false << 0; // 376 < 381
    // 381 / 8 + 1 is 48 columns, the first width past the room: 48 x 8 = 384. The bar appears, yet
    // the 3 pixels too many are less than a column, so its maximum is 0.
    QTest::newRow("exactly room") << 381 / 8 + 1 << true << (48 * 8 - 381) / 8;
    // 800 - 381 = 419 pixels are out of view, which is 52 whole columns.
    QTest::newRow("much wider") << 100 << true << (800 - 381) / 8;
}

void TestPixmapDraw::scrollBars()
{
    QFETCH(int, imageWidth);
    QFETCH(bool, shown);
    QFETCH(int, maximum);
    canvas->SetPixmapSize(QSize(imageWidth, 32));
    QCOMPARE(!canvas->GetHorScrollBar()->isHidden(), shown);
    QCOMPARE(canvas->GetHorScrollBar()->maximum(), maximum);
    QVERIFY(canvas->GetVerScrollBar()->isHidden());
    if (shown) {
        // Scrolled by columns: the cell under the mouse follows.
        canvas->GetHorScrollBar()->setValue(maximum);
        QCOMPARE(canvas->GetScroll().x(), maximum);
        QSignalSpy tracking(canvas, &PixmapDraw::MouseTracking);
        QTest::mouseMove(canvas, cellCentre(2, 3));
        QTest::mouseMove(canvas, cellCentre(1, 1));
        QVERIFY(!tracking.isEmpty());
        // Cell 1 of the view is column 1 + maximum of the image: 53 in the widest case, and still
        // 1 where the bar shows with nothing to scroll.
        QCOMPARE(tracking.last().at(0).toInt(), 1 + maximum);
    }
}

// A resize keeps the cells at the top left and fills new ones with white. Growing to 40 x 36 keeps
// 1024 red cells and adds 1440 - 1024 = 416 white ones; shrinking to 16 x 16 leaves 256.
void TestPixmapDraw::resizeKeepsTopLeft()
{
    canvas->FillArea(0, 0, Qt::red);
    QSignalSpy zoom(canvas, &PixmapDraw::ZoomChanged);
    QVERIFY(canvas->SetPixmapSize(QSize(40, 36)));
    QCOMPARE(zoom.size(), 1);
    QCOMPARE(cellsOf(Qt::red).size(), 32 * 32);
    QCOMPARE(cellsOf(Qt::white).size(), 40 * 36 - 32 * 32);
    QCOMPARE(canvas->GetImage().pixel(39, 35), QColor(Qt::white).rgb());
    QVERIFY(canvas->SetPixmapSize(QSize(16, 16)));
    QCOMPARE(cellsOf(Qt::red).size(), 16 * 16);
}

void TestPixmapDraw::sizesBelowOneAreRefused()
{
    QSignalSpy changed(canvas, &PixmapDraw::Changed);
    QVERIFY(!canvas->SetPixmapSize(QSize(0, 10)));
    QVERIFY(!canvas->SetPixmapSize(QSize(10, -3)));
    QVERIFY(!canvas->SetPixmapSize(QSize(1 << 29, 2))); // more than an image can hold
    QCOMPARE(canvas->GetPixmapSize(), QSize(32, 32));
    QCOMPARE(changed.size(), 0);
}

// In an indexed image the background is one colour table entry, so changing that entry recolours
// every cell using it and no other. The two later parts cover images where this does not work:
// they give a warning and keep the white background.
void TestPixmapDraw::backgroundColourIsOneTableEntry()
{
    canvas->SetLeftColor(Qt::white);
    // Turns the whole image red, so the white cells after the resize are exactly the 2 x 32 new
    // ones.
    canvas->FillArea(0, 0, Qt::red);
    canvas->SetPixmapSize(QSize(34, 32)); // two white columns on the right
    QSignalSpy changed(canvas, &PixmapDraw::Changed);
    canvas->SetBackgroundColor(Qt::green);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(canvas->GetBackgroundColor(), QColor(Qt::green));
    QCOMPARE(cellsOf(Qt::green).size(), 2 * 32);
    QCOMPARE(cellsOf(Qt::red).size(), 32 * 32);

    // A background colour missing from the table: a warning, nothing changes.
    QTemporaryDir dir;
    const auto load = [](PixmapDraw& canvas, const QString& file) {
        QImage image;
        QString error;
        return Pixmap::ReadImage(file, &image, &error) && canvas.SetImage(image);
    };
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexed.fill(0);
    QVERIFY(indexed.save(dir.path() + "/indexed.bmp"));
    PixmapDraw other;
    QVERIFY(load(other, dir.path() + "/indexed.bmp"));
    // Announced before the call, because QtTest matches the message as it arrives and fails the
    // test if it does not come.
    QTest::ignoreMessage(QtWarningMsg, "Changing background color failed.");
    other.SetBackgroundColor(Qt::cyan);
    QCOMPARE(other.GetBackgroundColor(), QColor(Qt::white));
    QCOMPARE(other.GetImage().pixel(0, 0), qRgb(255, 0, 0));

    // True-colour images are refused.
    PixmapDraw truecolour;
    QImage rgb(4, 4, QImage::Format_RGB32);
    rgb.fill(Qt::white);
    QVERIFY(rgb.save(dir.path() + "/rgb.png"));
    QVERIFY(load(truecolour, dir.path() + "/rgb.png"));
    QTest::ignoreMessage(QtWarningMsg, "Please use fill to change background color in 16 bit images");
    truecolour.SetBackgroundColor(Qt::red);
    QCOMPARE(truecolour.GetBackgroundColor(), QColor(Qt::white));
}

// Fixes where cells, grid and frame fall. With the frame at pixel 0, column x covers pixels 8x + 1
// to 8x + 8, so four columns end at 32 and the right frame line is at 33; three rows put the
// bottom line at 25. The numbers assume a screenshot with one image pixel per widget pixel.
void TestPixmapDraw::paintsCellsAndFrame()
{
    canvas->SetPixmapSize(QSize(4, 3));
    canvas->SetLeftColor(Qt::red);
    press(1, 0);
    canvas->SetGrid(true);
    const QImage shot = canvas->grab().toImage();
    const QRgb frame = canvas->palette().color(QPalette::WindowText).rgb();
    // Cell (1, 0) covers widget pixels 9..16 across and 1..8 down.
    QCOMPARE(shot.pixel(9 + 1, 1 + 1), QColor(Qt::red).rgb());
    QCOMPARE(shot.pixel(16, 8), QColor(Qt::red).rgb());
    // The first pixel of cell (2, 0) across, on its last row; that cell's grid dot is up on row 1.
    QCOMPARE(shot.pixel(17, 8), QColor(Qt::white).rgb());
    // Grid dot at each cell's top-left corner.
    QCOMPARE(shot.pixel(9, 1), frame);
    // The frame: image width x zoom + 2 pixels across.
    QCOMPARE(shot.pixel(0, 5), frame);
    QCOMPARE(shot.pixel(33, 5), frame);
    QCOMPARE(shot.pixel(5, 25), frame);
    QVERIFY(shot.pixel(34, 5) != frame);
}

// The pen square grows right and down from the pressed cell: size 4 at (10, 10) covers 10 to 13
// both ways. From (30, 30) the image has two columns and two rows left, so 4 of the 16 cells are
// drawn.
void TestPixmapDraw::pointSquareCutAtEdge()
{
    QSignalSpy changed(canvas, &PixmapDraw::Changed);
    canvas->SetPenSize(4);
    canvas->SetLeftColor(Qt::blue);
    press(10, 10);
    QStringList expected;
    for (int y = 10; y < 14; ++y)
        for (int x = 10; x < 14; ++x)
            expected << QStringLiteral("%1,%2").arg(x).arg(y);
    QCOMPARE(cellsOf(Qt::blue), expected);
    QCOMPARE(changed.size(), 1);
    canvas->SetLeftColor(Qt::red);
    press(30, 30);
    QCOMPARE(cellsOf(Qt::red), (QStringList{"30,30", "31,30", "30,31", "31,31"}));
}

void TestPixmapDraw::middleButtonDrawsBlack()
{
    canvas->SetLeftColor(Qt::red);
    press(3, 4, Qt::MiddleButton);
    QCOMPARE(cellsOf(Qt::black), QStringList{"3,4"});
    canvas->SetMode(DrawLine);
    drag(QPoint(0, 0), QPoint(2, 0), Qt::NoModifier, Qt::MiddleButton);
    QCOMPARE(cellsOf(Qt::black), (QStringList{"0,0", "1,0", "2,0", "3,4"}));
    // The right button draws white on white and leaves no trace. Zero red cells then shows that no
    // press here used the left colour.
    press(5, 5, Qt::RightButton);
    QCOMPARE(cellsOf(Qt::red).size(), 0);
}

// Control at release turns the line to 45 degrees, and the shorter side sets its length: (2, 3) to
// (7, 5) is 5 across and 2 down, so it runs 2 steps to (4, 5).
void TestPixmapDraw::lineWithControlIsDiagonal()
{
    canvas->SetMode(DrawLine);
    QSignalSpy changed(canvas, &PixmapDraw::Changed);
    drag(QPoint(2, 3), QPoint(7, 5), Qt::ControlModifier);
    QCOMPARE(cellsOf(Qt::black), (QStringList{"2,3", "3,4", "4,5"}));
    QCOMPARE(changed.size(), 1);
    drag(QPoint(10, 10), QPoint(14, 10));
    QCOMPARE(cellsOf(Qt::black).size(), 3 + 5);
}

void TestPixmapDraw::rectangleDraggedUpLeft()
{
    canvas->SetMode(DrawRectangle);
    drag(QPoint(5, 5), QPoint(2, 2));
    QStringList expected;
    for (int y = 2; y <= 5; ++y)
        for (int x = 2; x <= 5; ++x)
            if (x == 2 || x == 5 || y == 2 || y == 5)
                expected << QStringLiteral("%1,%2").arg(x).arg(y);
    QCOMPARE(cellsOf(Qt::black), expected);
}

// The circle fits the square that the drag spans, 2 to 12 both ways with its centre at (7, 7). It
// must touch the middle of each side, stay within the square and be hollow; the cells in between
// are left open.
void TestPixmapDraw::circleInscribedInCells()
{
    canvas->SetMode(DrawCircle);
    drag(QPoint(2, 2), QPoint(12, 12));
    const QStringList black = cellsOf(Qt::black);
    for (const char* cell : {"7,2", "2,7", "12,7", "7,12"})
        QVERIFY2(black.contains(cell), cell);
    for (const char* cell : {"7,7", "2,2", "12,12", "1,7", "13,7", "7,13"})
        QVERIFY2(!black.contains(cell), cell);
}

void TestPixmapDraw::trackingDuringDrag()
{
    canvas->SetMode(DrawRectangle);
    QSignalSpy tracking(canvas, &PixmapDraw::MouseTracking);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(2, 2));
    QCOMPARE(tracking.takeLast(), (QVariantList{2, 2, 0, 0}));
    QTest::mouseMove(canvas, cellCentre(5, 0));
    // The position stays at the cell where the drag began, although the mouse went up. The size is
    // the absolute distance, 3 and 2, not the number of cells covered, 4 and 3.
    QCOMPARE(tracking.takeLast(), (QVariantList{2, 2, 3, 2}));
    // The rubber band is drawn inverted over the cells.
    const QImage band = canvas->grab().toImage();
    // The band's upper edge runs through the mouse position at row 4, and x = 4 x 8 + 4 = 36 lies
    // between its corners at 20 and 44. White inverted is black.
    QCOMPARE(band.pixel(cellCentre(4, 0).x(), 4), qRgb(0, 0, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(5, 0));
    QTest::mouseMove(canvas, cellCentre(9, 9));
    QCOMPARE(tracking.takeLast(), (QVariantList{9, 9, 0, 0}));
    const QImage after = canvas->grab().toImage();
    QCOMPARE(after.pixel(cellCentre(4, 1).x(), cellCentre(4, 1).y()), qRgb(255, 255, 255));
}

// The fill spreads through side neighbours, not across corners. The outline leaves 5 x 5 cells
// inside, and (7, 7) touches the opened corner (8, 8) diagonally, a way the fill must not take.
void TestPixmapDraw::fillStopsAtOutline()
{
    canvas->SetMode(DrawRectangle);
    drag(QPoint(2, 2), QPoint(8, 8));
    // A diagonal gap: the corner (8, 8) removed does not let the fill through.
    canvas->SetMode(DrawPoint);
    press(8, 8, Qt::RightButton);
    canvas->SetMode(DrawFill);
    canvas->SetLeftColor(Qt::green);
    QSignalSpy changed(canvas, &PixmapDraw::Changed);
    press(5, 5);
    QCOMPARE(cellsOf(Qt::green).size(), 5 * 5);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(canvas->GetImage().pixel(0, 0), QColor(Qt::white).rgb());
    // The colour already there: nothing changes, the press still reports a change.
    const QImage before = canvas->GetImage();
    press(5, 5);
    QCOMPARE(canvas->GetImage(), before);
    QCOMPARE(changed.size(), 2);
}

void TestPixmapDraw::fillAddsOneTableEntry()
{
    const int entries = canvas->GetImage().colorCount();
    canvas->FillArea(0, 0, Qt::magenta);
    QCOMPARE(canvas->GetImage().format(), QImage::Format_Indexed8);
    QCOMPARE(canvas->GetImage().colorCount(), entries + 1);
    canvas->FillArea(0, 0, Qt::white);
    QCOMPARE(canvas->GetImage().colorCount(), entries + 1);
}

// An 8-bit table holds 256 colours: white, there from the start, and the 255 that the loop adds.
// The next colour finds no room, so the image becomes true colour, and cells already drawn must
// keep their colours.
void TestPixmapDraw::fillBeyondAFullTableConverts()
{
    canvas->SetPixmapSize(QSize(16, 17));
    // 256 colours in distinct cells, then one more.
    for (int i = 0; i < 255; ++i) {
        // Red counts up as green counts down, so no two of these colours are equal, and none is
        // white.
        canvas->SetLeftColor(QColor(i, 255 - i, 7));
        press(i % 16, i / 16);
    }
    QCOMPARE(canvas->GetImage().format(), QImage::Format_Indexed8);
    QCOMPARE(canvas->GetImage().colorCount(), 256);
    canvas->FillArea(5, 16, QColor(1, 1, 1));
    QCOMPARE(canvas->GetImage().format(), QImage::Format_RGB32);
    QCOMPARE(canvas->GetImage().pixel(0, 16), qRgb(1, 1, 1));
    // Cell (3, 2) was drawn at i = 2 x 16 + 3 = 35, hence green 255 - 35 = 220.
    QCOMPARE(canvas->GetImage().pixel(3, 2), QColor(35, 220, 7).rgb());
}

// With clipping on, a fill changes cells of the selection alone, even when it starts outside.
void TestPixmapDraw::fillLimitedToSelection()
{
    canvas->SetMode(DrawSelect);
    drag(QPoint(4, 4), QPoint(8, 8));
    canvas->ClipRegion();
    canvas->SetMode(DrawFill);
    canvas->SetLeftColor(Qt::red);
    press(4, 4);
    QCOMPARE(cellsOf(Qt::red).size(), 25);
    // A press outside the selection on a row crossing it fills the part inside.
    canvas->SetLeftColor(Qt::blue);
    press(0, 6);
    QCOMPARE(cellsOf(Qt::blue).size(), 0); // the red cells stop nothing outside, but hold another value
    canvas->ClipRegion();
    // Makes the selection white like the cells around it, so that a fill starting at (0, 6) can
    // spread into all 25 of its cells.
    canvas->FillArea(4, 4, Qt::white);
    canvas->ClipRegion();
    press(0, 6);
    QCOMPARE(cellsOf(Qt::blue).size(), 25);
}

// The 8 x 8 image ends at widget pixel 64, while the press lands at 20 x 8 + 4 = 164: on the
// widget, but off the image.
void TestPixmapDraw::fillOutsideImageIgnored()
{
    canvas->SetPixmapSize(QSize(8, 8));
    canvas->SetMode(DrawFill);
    canvas->SetLeftColor(Qt::red);
    QSignalSpy changed(canvas, &PixmapDraw::Changed);
    press(20, 20);
    QCOMPARE(cellsOf(Qt::red).size(), 0);
    QCOMPARE(changed.size(), 0);
}

// The fill covers 1500 x 1500 = 2,250,000 cells from near the middle to the corners. One nested
// call per cell would exhaust the stack long before that.
void TestPixmapDraw::largeFillDoesNotRecurse()
{
    canvas->SetPixmapSize(QSize(1500, 1500));
    canvas->FillArea(700, 700, Qt::red);
    QCOMPARE(canvas->GetImage().pixel(0, 0), QColor(Qt::red).rgb());
    QCOMPARE(canvas->GetImage().pixel(1499, 1499), QColor(Qt::red).rgb());
}

void TestPixmapDraw::selectionAndMarquee()
{
    canvas->SetMode(DrawSelect);
    QSignalSpy available(canvas, &PixmapDraw::CPAvailable);
    drag(QPoint(2, 2), QPoint(5, 4));
    QCOMPARE(available.size(), 1);
    // Both end cells count: 2 to 5 is 4 columns and 2 to 4 is 3 rows. The copy buffer takes this
    // size with the selection, before any Copy().
    QCOMPARE(canvas->GetSelection(), QRect(2, 2, 4, 3));
    QCOMPARE(canvas->GetCopyBuffer().size(), QSize(4, 3));
    QVERIFY(cellsOf(Qt::black).isEmpty());
    // The marquee blinks: drawn on one tick, gone on the next.
    QVERIFY(!canvas->IsMarqueeShown());
    QTRY_VERIFY_WITH_TIMEOUT(canvas->IsMarqueeShown(), 2000);
    QImage shot = canvas->grab().toImage();
    // The outline starts at 2 x 8 = 16 and measures 32 x 24 pixels, so its last corner is at 16 +
    // 31 and 16 + 23. The next two points are on its top edge and in its inside.
    QCOMPARE(shot.pixel(16, 16), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(16 + 31, 16 + 23), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(16 + 10, 16), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(16 + 10, 16 + 10), qRgb(255, 255, 255));
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->IsMarqueeShown(), 2000);
    shot = canvas->grab().toImage();
    QCOMPARE(shot.pixel(16 + 10, 16), qRgb(255, 255, 255));
    canvas->Deselect();
    QVERIFY(!canvas->IsMarqueeShown());
    // No timer is left running to draw it again.
    QObjectList objects{canvas};
    // A QTimer registers under itself and not under its parent, so the children have to be asked
    // as well.
    objects += canvas->findChildren<QObject*>();
    for (QObject* object : objects)
        QCOMPARE(QAbstractEventDispatcher::instance()->registeredTimers(object).size(), 0);
}

void TestPixmapDraw::selectionDraggedUpLeftIsNormalised()
{
    canvas->SetMode(DrawSelect);
    drag(QPoint(5, 4), QPoint(2, 2));
    QCOMPARE(canvas->GetSelection(), QRect(2, 2, 4, 3));
    QCOMPARE(canvas->GetCopyBuffer().size(), QSize(4, 3));
    // Dragged beyond the image: cut to it.
    canvas->SetPixmapSize(QSize(10, 10));
    drag(QPoint(8, 8), QPoint(20, 20));
    QCOMPARE(canvas->GetSelection(), QRect(8, 8, 2, 2));
}

// The shorter side decides: 4 across and 2 down becomes 2 and 2, which is 3 x 3 cells with both
// ends counted.
void TestPixmapDraw::selectionWithControlIsSquare()
{
    canvas->SetMode(DrawSelect);
    drag(QPoint(2, 2), QPoint(6, 4), Qt::ControlModifier);
    QCOMPARE(canvas->GetSelection(), QRect(2, 2, 3, 3));
}

void TestPixmapDraw::copyBeforeSelectionRefused()
{
    QVERIFY(!canvas->Copy());
    QVERIFY(!canvas->Cut());
    QVERIFY(!canvas->Paste());
    QCOMPARE(canvas->GetMode(), int(DrawPoint));
}

// Paste() places nothing itself: it switches to paste mode, and each press then puts the block
// down with its top-left corner on the pressed cell. Cut() fills the copy buffer too, so no Copy()
// is needed.
void TestPixmapDraw::cutPasteMovesBlock()
{
    canvas->SetLeftColor(Qt::red);
    press(3, 3);
    press(4, 4);
    canvas->SetMode(DrawSelect);
    drag(QPoint(3, 3), QPoint(4, 4));
    QVERIFY(canvas->Cut());
    QVERIFY(cellsOf(Qt::red).isEmpty());
    QVERIFY(canvas->Paste());
    QCOMPARE(canvas->GetMode(), int(DrawPaste));
    QCOMPARE(canvas->cursor().shape(), Qt::CrossCursor);
    // The outline follows the mouse.
    QTest::mouseMove(canvas, QPoint(40, 40));
    QImage shot = canvas->grab().toImage();
    // Two cells at zoom 8 make an outline 16 pixels wide, from 40 to 55.
    QCOMPARE(shot.pixel(40, 40), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(40 + 15, 40 + 15), qRgb(0, 0, 0));
    press(0, 0);
    QCOMPARE(cellsOf(Qt::red), (QStringList{"0,0", "1,1"}));
    press(10, 0);
    QCOMPARE(cellsOf(Qt::red), (QStringList{"0,0", "10,0", "1,1", "11,1"}));
    canvas->SetMode(DrawPoint);
    QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);
}

// With clipping on, the pasted block is cut to the selection, columns 5 to 7. Placed at (7, 5),
// its red column alone fits and covers the blue one; placed at (5, 5), the whole block fits and
// blue returns.
void TestPixmapDraw::clippedPaste()
{
    // A 3 x 2 block of red, green, blue columns.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int x = 0; x < 3; ++x) {
        canvas->SetLeftColor(colours[x]);
        press(5 + x, 5);
        press(5 + x, 6);
    }
    canvas->SetMode(DrawSelect);
    drag(QPoint(5, 5), QPoint(7, 6));
    QVERIFY(canvas->Copy());
    canvas->ClipRegion();
    QVERIFY(canvas->Paste());
    press(7, 5); // two cells right: only the first column arrives, in the last column
    QCOMPARE(cellsOf(Qt::red), (QStringList{"5,5", "7,5", "5,6", "7,6"}));
    QCOMPARE(cellsOf(Qt::blue).size(), 0);
    press(5, 5);
    QCOMPARE(cellsOf(Qt::blue), (QStringList{"7,5", "7,6"}));
    QCOMPARE(cellsOf(Qt::white).size(), 32 * 32 - 6);
}

void TestPixmapDraw::pasteAfterDeselect()
{
    canvas->SetLeftColor(Qt::red);
    press(1, 1);
    canvas->SetMode(DrawSelect);
    drag(QPoint(1, 1), QPoint(1, 1));
    QVERIFY(canvas->Copy());
    canvas->ClipRegion();
    canvas->Deselect();
    QVERIFY(!canvas->IsClipped());
    QCOMPARE(canvas->GetSelection(), QRect(1, 1, 1, 1));
    QVERIFY(canvas->Paste());
    press(20, 20);
    QCOMPARE(cellsOf(Qt::red), (QStringList{"1,1", "20,20"}));
    // A new selection keeps the copied cells at the buffer's top-left.
    canvas->SetMode(DrawSelect);
    drag(QPoint(5, 5), QPoint(6, 6));
    // A new selection resizes the buffer without a Copy(). The red cell copied earlier stays at
    // its top left, so the press at (25, 25) puts red there.
    QCOMPARE(canvas->GetCopyBuffer().size(), QSize(2, 2));
    QVERIFY(canvas->Paste());
    press(25, 25);
    QCOMPARE(cellsOf(Qt::red), (QStringList{"1,1", "20,20", "25,25"}));
}

// FlipPixmap(true) mirrors left to right and FlipPixmap(false) top to bottom, taking the red cell
// from (0, 0) to (3, 0) and on to (3, 1). Repeating both undoes them, and a half turn equals the
// two together.
void TestPixmapDraw::rotateAndFlip()
{
    canvas->SetPixmapSize(QSize(4, 2));
    canvas->SetLeftColor(Qt::red);
    press(0, 0);
    const QImage before = canvas->GetImage();
    canvas->RotatePixmap(0);
    QCOMPARE(canvas->GetImage(), before);
    canvas->FlipPixmap(true);
    QCOMPARE(cellsOf(Qt::red), QStringList{"3,0"});
    canvas->FlipPixmap(false);
    QCOMPARE(cellsOf(Qt::red), QStringList{"3,1"});
    canvas->FlipPixmap(false);
    canvas->FlipPixmap(true);
    QCOMPARE(canvas->GetImage(), before);
    canvas->RotatePixmap(180);
    QCOMPARE(cellsOf(Qt::red), QStringList{"3,1"});
    // A quarter turn of a 4 x 2 image: the 2 x 4 picture centred and cut to 4 x 2.
    canvas->RotatePixmap(90);
    QCOMPARE(canvas->GetPixmapSize(), QSize(4, 2));
}

// Turning and mirroring work about the middle of the clipped selection, (3, 3): (2, 2) goes to (4,
// 4) and then to (2, 4). Cell (10, 10) lies outside and must stay.
void TestPixmapDraw::rotateSelectionOnly()
{
    canvas->SetLeftColor(Qt::red);
    press(2, 2);
    press(10, 10);
    canvas->SetMode(DrawSelect);
    drag(QPoint(2, 2), QPoint(4, 4));
    canvas->ClipRegion();
    canvas->RotatePixmap(180);
    QCOMPARE(cellsOf(Qt::red), (QStringList{"4,4", "10,10"}));
    canvas->FlipPixmap(true);
    QCOMPARE(cellsOf(Qt::red), (QStringList{"2,4", "10,10"}));
}

void TestPixmapDraw::rotateByNoFiniteAngle()
{
    canvas->SetLeftColor(Qt::red);
    press(2, 3);
    const QImage before = canvas->GetImage();
    QSignalSpy changed(canvas, &PixmapDraw::Changed);
    for (float angle : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
        canvas->RotatePixmap(angle);
        QCOMPARE(canvas->GetImage(), before);
    }
    // Within a selection too.
    canvas->SetMode(DrawSelect);
    drag(QPoint(1, 1), QPoint(4, 4));
    canvas->ClipRegion();
    canvas->RotatePixmap(std::numeric_limits<float>::infinity());
    QCOMPARE(canvas->GetImage(), before);
    QCOMPARE(changed.size(), 0);
}

// Adds up the reports step by step. Selecting, copying and asking for the size the image already
// has report nothing; every other step adds one, with Paste() and its press counting together.
void TestPixmapDraw::everyChangeIsReported()
{
    QSignalSpy changed(canvas, &PixmapDraw::Changed);
    canvas->SetMode(DrawSelect);
    drag(QPoint(0, 0), QPoint(3, 3));
    QCOMPARE(changed.size(), 0);
    QVERIFY(canvas->Copy());
    QCOMPARE(changed.size(), 0);
    QVERIFY(canvas->Cut());
    QCOMPARE(changed.size(), 1);
    QVERIFY(canvas->Paste());
    press(10, 10);
    QCOMPARE(changed.size(), 2);
    canvas->RotatePixmap(90);
    canvas->FlipPixmap(true);
    QCOMPARE(changed.size(), 4);
    canvas->SetPixmapSize(QSize(20, 20));
    QCOMPARE(changed.size(), 5);
    canvas->SetPixmapSize(QSize(20, 20));
    QCOMPARE(changed.size(), 5);
    canvas->SetBackgroundColor(Qt::gray);
    QCOMPARE(changed.size(), 6);
}

// Supplies main() with the QApplication that widgets need. The class with Q_OBJECT stands in this
// source file, so its moc output has to be included here as well.
QTEST_MAIN(TestPixmapDraw)
#include "tst_pixmapdraw.moc"
