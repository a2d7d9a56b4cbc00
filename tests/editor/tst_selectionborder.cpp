/*
 * Checks the eight resize handles around a selected widget: where they stand, how a drag on one
 * turns into a new rectangle, and how selection records and lists hold the border that carries
 * them. Surface supplies a real window with a frame and a button, and each test puts a border or
 * record on it. Rectangles are computed in the frame's coordinates by ResizedRect and applied by a
 * drag, while handle places are in the coordinates of the window area, 10 pixels further on both
 * ways. S below means rounding to the nearest grid line, halves upwards.
 */
#include "editor/handlelayer.h"
#include "editor/selectedwidgetborder.h"
#include "editor/selectionrecord.h"
#include "editor/widgetframe.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>

// A central area with the frame at (10, 10) and one button on it, as in the editing window.
struct Surface
{
    Surface()
    {
        area.resize(600, 500);
        frame = new WidgetFrame(&area, "WidgetFrame");
        frame->setGeometry(10, 10, 400, 300);
        // Pins the size with limits as well, so a test that wants another frame size has to change
        // the limits and not just resize.
        frame->setFixedSize(400, 300);
        frame->SetGrid(10);
        button = new QPushButton(frame);
        button->setGeometry(20, 20, 100, 30);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
    }
    // Owns the frame, and through it the button, as Qt children. Tests declare the Surface before
    // their borders and records, so those are destroyed while the widgets still exist.
    QWidget area;
    WidgetFrame* frame;
    QPushButton* button;
};

// Presses and moves without a release, so the checks see what the move alone did. The start point
// is arbitrary: the resize depends on the difference between the two points.
static void drag(SelectedWidgetBorder& border, int handle, const QPoint& delta)
{
    const QPoint start(5, 5);
    border.HandlePress(handle, start);
    border.HandleMove(handle, start + delta);
}

class TestSelectionBorder : public QObject
{
    Q_OBJECT

private slots:
    void handlePlaces();
    void handlesFollow();
    void resizedRect_data();
    void resizedRect();
    void dragHandles_data();
    void dragHandles();
    void pastUnevenFrame_data();
    void pastUnevenFrame();
    void layoutWidgetHandles();
    void frameHandles();
    void cursors();
    void recordOwnsBorder();
    void listFindsByWidget();
};

void TestSelectionBorder::handlePlaces()
{
    Surface s;
    SelectedWidgetBorder border(s.button, s.frame, true);
    QCOMPARE(border.GetLayer()->parentWidget(), &s.area);
    QCOMPARE(border.GetLayer()->geometry(), s.area.rect());
    // Clockwise from the top: edge, corner, edge and so on. The button at 20, 20 in the frame is
    // at 30, 30 in the area and covers 30 to 129 across and 30 to 59 down; the 10-pixel handles
    // lie directly outside it, so the right one starts at x 130.
    const QList<QRect> expected = {QRect(30, 20, 100, 10), QRect(130, 20, 10, 10), QRect(130, 30, 10, 30),
                                   QRect(130, 60, 10, 10), QRect(30, 60, 100, 10), QRect(20, 60, 10, 10),
                                   QRect(20, 30, 10, 30),  QRect(20, 20, 10, 10)};
    for (int i = 0; i < SelectedWidgetBorder::HandleCount; ++i)
        QCOMPARE(border.HandleRect(i), expected.at(i));
    int index = -1;
    QCOMPARE(border.GetLayer()->BorderAt(QPoint(135, 40), &index), &border);
    QCOMPARE(index, int(SelectedWidgetBorder::Right));
    // This point is on the button itself, where no handle lies, so the lookup must give null.
    QVERIFY(!border.GetLayer()->BorderAt(QPoint(60, 40), &index));
}

void TestSelectionBorder::handlesFollow()
{
    Surface s;
    SelectedWidgetBorder border(s.button, s.frame, true);
    // Nothing tells the border about the change; it has to notice the new geometry itself. The
    // button now ends at 99, 89 in the area, which puts the bottom-right handle at 100, 90.
    s.button->setGeometry(50, 60, 40, 20);
    QCOMPARE(border.HandleRect(SelectedWidgetBorder::BottomRight), QRect(100, 90, 10, 10));
    QCOMPARE(border.HandleRect(SelectedWidgetBorder::TopLeft), QRect(50, 60, 10, 10));
}

void TestSelectionBorder::resizedRect_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("result");
    // QRect's right and bottom are the last pixels inside, so those edges go to S(edge + delta) -
    // 1, while left and top go to S(edge + delta). For +7: S(126) - 1 = 129, width 110. For +5:
    // S(124) - 1 = 119, no change.
    const QRect r(20, 20, 100, 30); // right 119, bottom 49
    QTest::newRow("right +7 rounds up")
        << int(SelectedWidgetBorder::Right) << QPoint(7, 0) << QRect(20, 20, 110, 30);
    QTest::newRow("right +4 rounds down") << int(SelectedWidgetBorder::Right) << QPoint(4, 0) << r;
    QTest::newRow("right +6 reaches the half")
        << int(SelectedWidgetBorder::Right) << QPoint(6, 0) << QRect(20, 20, 110, 30);
    QTest::newRow("right +5 short of the half") << int(SelectedWidgetBorder::Right) << QPoint(5, 0) << r;
    // S(20 - 13) = 10, and the bottom stays at 49, so the height is 49 - 10 + 1 = 40.
    QTest::newRow("top -13") << int(SelectedWidgetBorder::Top) << QPoint(0, -13) << QRect(20, 10, 100, 40);
    // The moving edge stops on the opposite one, here y 49, so the rectangle never becomes empty
    // or turns over.
    QTest::newRow("top far down keeps 1")
        << int(SelectedWidgetBorder::Top) << QPoint(0, 200) << QRect(20, 49, 100, 1);
    QTest::newRow("bottom-left -7") << int(SelectedWidgetBorder::BottomLeft) << QPoint(-7, 0)
                                    << QRect(10, 20, 110, 30);
    QTest::newRow("left -7") << int(SelectedWidgetBorder::Left) << QPoint(-7, 0) << QRect(10, 20, 110, 30);
    QTest::newRow("left far right keeps 1")
        << int(SelectedWidgetBorder::Left) << QPoint(300, 0) << QRect(119, 20, 1, 30);
    // Both edges would land at -30 and are held at 0; the far edges 119 and 49 stay, giving 120 x
    // 50.
    QTest::newRow("top-left beyond origin")
        << int(SelectedWidgetBorder::TopLeft) << QPoint(-50, -50) << QRect(0, 0, 120, 50);
    QTest::newRow("bottom-right") << int(SelectedWidgetBorder::BottomRight) << QPoint(16, 24)
                                  << QRect(20, 20, 120, 50);
    // The edge is held to the frame's extent: S(400) - 1 = 399, width 380.
    QTest::newRow("right beyond frame")
        << int(SelectedWidgetBorder::Right) << QPoint(900, 0) << QRect(20, 20, 380, 30);
    QTest::newRow("bottom beyond frame")
        << int(SelectedWidgetBorder::Bottom) << QPoint(0, 900) << QRect(20, 20, 100, 280);
    // The edges may be dragged past the opposite one; the widget keeps one pixel.
    QTest::newRow("right past left") << int(SelectedWidgetBorder::Right) << QPoint(-300, 0)
                                     << QRect(20, 20, 1, 30);
    QTest::newRow("bottom past top") << int(SelectedWidgetBorder::Bottom) << QPoint(0, -300)
                                     << QRect(20, 20, 100, 1);
    // A corner moves two edges by their own rules: right S(131) - 1 = 129, top S(28) = 30.
    QTest::newRow("top-right") << int(SelectedWidgetBorder::TopRight) << QPoint(12, 8)
                               << QRect(20, 30, 110, 20);
}

void TestSelectionBorder::resizedRect()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(QRect, result);
    Surface s;
    SelectedWidgetBorder border(s.button, s.frame, true);
    QCOMPARE(border.ResizedRect(QRect(20, 20, 100, 30), delta, handle), result);
}

void TestSelectionBorder::dragHandles_data()
{
    // The shared rows start from 20, 20, 100 x 30, so the button in Surface must keep that
    // geometry.
    resizedRect_data();
}

// The same numbers through real mouse events on the handles.
void TestSelectionBorder::dragHandles()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(QRect, result);
    Surface s;
    SelectedWidgetBorder border(s.button, s.frame, true);
    int notified = 0;
    border.SetResizeNotifier([&] { ++notified; });
    drag(border, handle, delta);
    QCOMPARE(s.button->geometry(), result);
    // The notifier reports real changes: rows that round back to the start, such as right +4, must
    // not call it.
    QCOMPARE(notified, result == QRect(20, 20, 100, 30) ? 0 : 1);
    // The handles followed the widget.
    QCOMPARE(border.HandleRect(SelectedWidgetBorder::BottomRight).topLeft(),
             QPoint(10, 10) + result.bottomRight() + QPoint(1, 1));
}

// An edge dragged past the frame goes to S(frame extent) - 1, the line nearest
// the frame's edge, also when that lies beyond it; only an edge beyond the
// extent itself is held back.
void TestSelectionBorder::pastUnevenFrame_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("result");
    const int right = SelectedWidgetBorder::Right, bottom = SelectedWidgetBorder::Bottom;
    // From (150, 20, 100, 30): right 249, bottom 49.
    QTest::newRow("right past 405") << QSize(405, 300) << 10 << right << QPoint(500, 0)
                                    << QRect(150, 20, 260, 30);
    QTest::newRow("bottom past 305") << QSize(400, 305) << 10 << bottom << QPoint(0, 500)
                                     << QRect(150, 20, 100, 290);
    QTest::newRow("corner past 405 x 305") << QSize(405, 305) << 10 << int(SelectedWidgetBorder::BottomRight)
                                           << QPoint(500, 500) << QRect(150, 20, 260, 290);
    // Here the nearest line lies inside the frame: S(404) - 1 = 399, width 250. One pixel more,
    // 405, rounds up to 410 and gives 260.
    QTest::newRow("right past 404") << QSize(404, 300) << 10 << right << QPoint(500, 0)
                                    << QRect(150, 20, 250, 30);
    // A grid of 1 rounds nothing, so the edge stops on the frame's last column, 404: width 255.
    QTest::newRow("right past 405, no grid")
        << QSize(405, 300) << 1 << right << QPoint(500, 0) << QRect(150, 20, 255, 30);
    // S(249 + 157) - 1 = 405, the frame's width itself: not beyond it.
    QTest::newRow("right onto the width, no grid")
        << QSize(405, 300) << 1 << right << QPoint(157, 0) << QRect(150, 20, 256, 30);
}

void TestSelectionBorder::pastUnevenFrame()
{
    QFETCH(QSize, frame);
    QFETCH(int, grid);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(QRect, result);
    Surface s;
    s.frame->setFixedSize(frame);
    s.frame->SetGrid(grid);
    s.button->setGeometry(150, 20, 100, 30);
    SelectedWidgetBorder border(s.button, s.frame, true);
    // Has to come before the drag, which changes the geometry that both calculations start from.
    QCOMPARE(border.ResizedRect(s.button->geometry(), delta, handle), result);
    drag(border, handle, delta);
    QCOMPARE(s.button->geometry(), result);
}

void TestSelectionBorder::layoutWidgetHandles()
{
    Surface s;
    SelectedWidgetBorder border(s.button, s.frame, false);
    // With false as the third argument, the handles that would move the top or left edge do
    // nothing and show it by a cross cursor and a thin line. These indexes are the top, top-right,
    // bottom-left, left and top-left ones.
    for (int i : {0, 1, 5, 6, 7}) {
        drag(border, i, QPoint(-20, -20));
        QCOMPARE(s.button->geometry(), QRect(20, 20, 100, 30));
        QCOMPARE(border.HandleCursor(i), Qt::CrossCursor);
        QCOMPARE(border.HandleLineWidth(i), 1);
    }
    // S(119 + 17) - 1 = 139, width 120. The new width also becomes the minimum and maximum, so it
    // is fixed; the position is left alone.
    drag(border, SelectedWidgetBorder::Right, QPoint(17, 0));
    QCOMPARE(s.button->width(), 120);
    QCOMPARE(s.button->minimumWidth(), 120);
    QCOMPARE(s.button->maximumWidth(), 120);
    QCOMPARE(s.button->pos(), QPoint(20, 20));
    drag(border, SelectedWidgetBorder::Bottom, QPoint(0, 10));
    QCOMPARE(s.button->height(), 40);
    QCOMPARE(s.button->minimumHeight(), 40);
    QCOMPARE(s.button->maximumHeight(), 40);

    // The state can change on a live border: the left handle gets its resize cursor and thick line
    // back.
    border.SetLayoutState(true);
    QCOMPARE(border.HandleCursor(SelectedWidgetBorder::Left), Qt::SizeHorCursor);
    QCOMPARE(border.HandleLineWidth(SelectedWidgetBorder::Left), 2);
}

void TestSelectionBorder::frameHandles()
{
    Surface s;
    // The frame is both the selected widget and the frame passed along. Its left and top must stay
    // put, but its size is not held to its own old extent, so it can grow.
    SelectedWidgetBorder border(s.frame, s.frame, false);
    QCOMPARE(border.HandleRect(SelectedWidgetBorder::Right), QRect(410, 10, 10, 300));
    drag(border, SelectedWidgetBorder::Left, QPoint(50, 0));
    QCOMPARE(s.frame->geometry(), QRect(10, 10, 400, 300));
    // The grid rounds 28 to 30 and 13 to 10, so 400 x 300 becomes 430 x 310. The limits set by
    // Surface would block this growth unless they move along.
    drag(border, SelectedWidgetBorder::BottomRight, QPoint(28, 13));
    QCOMPARE(s.frame->size(), QSize(430, 310));
    QCOMPARE(s.frame->minimumSize(), QSize(430, 310));
    QCOMPARE(s.frame->maximumSize(), QSize(430, 310));
    // Far to the left: the right edge stops on the left one.
    drag(border, SelectedWidgetBorder::Right, QPoint(-1000, 0));
    QCOMPARE(s.frame->width(), 1);
}

void TestSelectionBorder::cursors()
{
    Surface s;
    SelectedWidgetBorder border(s.button, s.frame, true);
    // In the order of the handle indexes; opposite handles, four apart, share a shape.
    const QList<Qt::CursorShape> shapes = {Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                           Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                           Qt::SizeHorCursor,   Qt::SizeFDiagCursor};
    for (int i = 0; i < SelectedWidgetBorder::HandleCount; ++i) {
        QCOMPARE(border.HandleCursor(i), shapes.at(i));
        QCOMPARE(border.HandleLineWidth(i), 2);
    }
    QCOMPARE(border.HandleShape(SelectedWidgetBorder::Top), int(QFrame::HLine));
    QCOMPARE(border.HandleShape(SelectedWidgetBorder::Left), int(QFrame::VLine));
    QCOMPARE(border.HandleShape(SelectedWidgetBorder::TopRight), int(QFrame::Box));
}

void TestSelectionBorder::recordOwnsBorder()
{
    Surface s;
    // The layer is fetched before any border exists, and the record's border must register with
    // this same one for the lookup below to find it.
    HandleLayer* layer = HandleLayer::For(&s.area);
    int index = -1;
    {
        SelectionRecord record(s.button, s.frame, true);
        QVERIFY(record.border);
        QCOMPARE(layer->BorderAt(QPoint(135, 40), &index), record.border);
    }
    // The record has gone out of scope and must have taken its border along, or the layer would
    // still find a handle here.
    QVERIFY(!layer->BorderAt(QPoint(135, 40), &index));
    // Without a frame a record makes no border, which lets it serve as a plain key for
    // comparisons.
    SelectionRecord key(s.button, nullptr, true);
    QVERIFY(!key.border);
}

void TestSelectionBorder::listFindsByWidget()
{
    Surface s;
    auto* second = new QPushButton(s.frame);
    SelectionList list;
    list.append(new SelectionRecord(s.button, s.frame, true));
    list.append(new SelectionRecord(second, s.frame, true));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.first()->widget, s.button);
    SelectionRecord key(second, nullptr, true);
    // The listed record has a border and the key has none, so equality must rest on the widget.
    QVERIFY(*list.find(second) == key);
    QVERIFY(list.contains(second));
    QVERIFY(list.remove(s.button));
    // The second removal finds nothing and has to report that with false.
    QVERIFY(!list.remove(s.button));
    QCOMPARE(list.first()->widget, second);
    list.clear();
    QVERIFY(list.isEmpty());
}

QTEST_MAIN(TestSelectionBorder)
#include "tst_selectionborder.moc"
