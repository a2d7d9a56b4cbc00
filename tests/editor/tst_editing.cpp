/*
 * Sends pointer and key input to the dialog editor and checks what becomes of the widgets on its
 * surface. A test adds widgets through EditorWindow, forms a selection by presses or directly in
 * the widget set, sends the input, then compares geometry, selection, stacking or the status
 * labels. Adding a widget also makes it the only selected one, and several tests build on that
 * instead of pressing first. Presses and moves take window coordinates, so points on the surface
 * or on a widget are mapped with e.at(). Where the number of changes matters, e.changed is cleared
 * after the set-up.
 */
#include "editorsupport.h"
#include "scriptedprompt.h"

#include "properties/propertypages.h"
#include "shell/prompt.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void pressSelects();
    void ctrlPressAddsAndRemoves();
    void plainPressOnGroupKeepsOne();
    void dragSnapsByTruncation_data();
    void dragSnapsByTruncation();
    void groupDragMovesAll();
    void groupDragCancelled();
    void layoutManagedCancelsDrag();
    void tooWideWidgetEndsOnEdge();
    void releaseOverHandleEndsDrag();
    void keyMoves_data();
    void keyMoves();
    void keyResizes_data();
    void keyResizes();
    void keyWidensSurface();
    void handleDragMarksChanged();
    void handleCursorOnHover();
    void enabledStates();
    void statusLine();
    void statusLineShowsOnlyTheSelection();
    void middlePressDeselects();
    void rightPressPopsMenu();
    void alignAndSize_data();
    void alignAndSize();
    void sizeToFitFixesLayoutWidget();
    void liveWidgetsNeverReact();
    void stackingFollowsZOrder();
    void raiseLowerDelete();
    void renameInLayoutStaysManaged();
    void renameConflictRestoresName();
};

void TestEditing::pressSelects()
{
    EditorWindow e;
    QWidget* a = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    QWidget* b = e.add(Label, QPoint(200, 100), QSize(100, 30));
    // Adding the second widget took the selection away from the first, so the press below really
    // has to change it.
    QCOMPARE(e.selected(), QList<QWidget*>{b});
    e.press(e.at(a, QPoint(5, 5)));
    e.release(e.at(a, QPoint(5, 5)));
    QCOMPARE(e.selected(), QList<QWidget*>{a});
    QCOMPARE(e.set->GetScreenFlags(), 1);
    // A press on the empty surface selects the surface itself.
    e.press(e.at(QPoint(350, 250)));
    e.release(e.at(QPoint(350, 250)));
    QCOMPARE(e.selected(), QList<QWidget*>{e.frame});
    // A press and release without a move between them selects but never shifts the widget.
    QCOMPARE(a->pos(), QPoint(20, 20));
}

void TestEditing::ctrlPressAddsAndRemoves()
{
    EditorWindow e;
    QWidget* a = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    QWidget* b = e.add(PushButton, QPoint(200, 100), QSize(100, 30));
    e.press(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    e.release(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    // The selection keeps the order in which widgets joined it: b came in when it was added, a by
    // the press. The order matters elsewhere, as the first entry is the reference for aligning and
    // sizing.
    QCOMPARE(e.selected(), (QList<QWidget*>{b, a}));
    // Taken together, this test sees the flags as 0 with nothing selected, 1 with one widget and 3
    // with two.
    QCOMPARE(e.set->GetScreenFlags(), 3);
    e.press(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    e.release(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(e.selected(), QList<QWidget*>{b});
    QCOMPARE(e.set->GetScreenFlags(), 1);
    // Removing the only selected widget empties the selection and arms no drag.
    e.press(e.at(b, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    // Checked before the release, which shows that the press itself changes the selection.
    QVERIFY(e.selected().isEmpty());
    QCOMPARE(e.set->GetScreenFlags(), 0);
    // The button is still held here. Had the press armed a drag, this move would carry b along, so
    // its unchanged position is the proof.
    e.move(e.at(b, QPoint(60, 60)));
    e.release(e.at(b, QPoint(60, 60)), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(b->pos(), QPoint(200, 100));
}

// Without Ctrl, a press and release on one member of a group reduces the selection to that member.
// To drag a group, the tests therefore use a Ctrl press that adds the last member.
void TestEditing::plainPressOnGroupKeepsOne()
{
    EditorWindow e;
    QWidget* a = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    QWidget* b = e.add(PushButton, QPoint(200, 100), QSize(100, 30));
    e.press(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    e.release(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    e.press(e.at(b, QPoint(5, 5)));
    e.release(e.at(b, QPoint(5, 5)));
    QCOMPARE(e.selected(), QList<QWidget*>{b});
}

// The new corner is start plus moveTo minus pressAt, cut down to the grid and then kept on the 400
// x 300 surface. In the second row (20, 30) moves by (19, 29) to (39, 59), which becomes (30, 50).
// In the last row the limit for a 100 x 30 widget is 400 - 100 = 300 and 300 - 30 = 270.
void TestEditing::dragSnapsByTruncation_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("moveTo"); // in the widget's coordinates at the press
    QTest::addColumn<QPoint>("result");
    // 17 -> 10, 57 -> 50 at grid 10, with the press point at the widget's corner.
    QTest::newRow("truncates") << 10 << QPoint(20, 30) << QPoint(0, 0) << QPoint(-3, 27) << QPoint(10, 50);
    QTest::newRow("truncates up to the next line")
        << 10 << QPoint(20, 30) << QPoint(5, 5) << QPoint(24, 34) << QPoint(30, 50);
    QTest::newRow("no grid follows pixels")
        << 1 << QPoint(20, 30) << QPoint(5, 5) << QPoint(8, 9) << QPoint(23, 34);
    QTest::newRow("kept inside left and top")
        << 10 << QPoint(20, 30) << QPoint(5, 5) << QPoint(-60, -80) << QPoint(0, 0);
    QTest::newRow("kept inside right and bottom")
        << 10 << QPoint(20, 30) << QPoint(5, 5) << QPoint(900, 900) << QPoint(300, 270);
}

void TestEditing::dragSnapsByTruncation()
{
    QFETCH(int, grid);
    QFETCH(QPoint, start);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, moveTo);
    QFETCH(QPoint, result);
    EditorWindow e;
    e.frame->SetGrid(grid);
    QWidget* w = e.add(PushButton, start, QSize(100, 30));
    // The origin is mapped once, before the press. Mapping again after a move would follow the
    // widget and add its displacement a second time.
    const QPoint origin = e.at(w, QPoint(0, 0));
    e.changed.clear();
    e.press(origin + pressAt);
    e.move(origin + moveTo);
    e.release(origin + moveTo);
    QCOMPARE(w->pos(), result);
    // A finished drag gives one change signal, and a row that ended at its start would expect
    // none.
    QCOMPARE(e.changed.count(), result == start ? 0 : 1);
}

void TestEditing::groupDragMovesAll()
{
    EditorWindow e;
    QWidget* a = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    QWidget* b = e.add(PushButton, QPoint(200, 100), QSize(100, 30));
    // This press adds a to the selection and also starts the drag, so no release follows until the
    // group has moved.
    e.press(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier); // b, a
    const QPoint start = e.at(a, QPoint(5, 5));
    // At grid 10, a would reach (53, 67) and is cut down to (50, 60). That is a shift of (30, 40),
    // and b ends the same distance further on.
    e.move(start + QPoint(33, 47));
    e.release(start + QPoint(33, 47));
    QCOMPARE(a->pos(), QPoint(50, 60));
    QCOMPARE(b->pos(), QPoint(230, 140));
    QCOMPARE(e.selected().size(), 2);
}

void TestEditing::groupDragCancelled()
{
    EditorWindow e;
    QWidget* a = e.add(PushButton, QPoint(100, 100), QSize(100, 30));
    QWidget* b = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    e.press(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    e.changed.clear();
    // b would leave the frame at the top; neither moves.
    const QPoint start = e.at(a, QPoint(5, 5));
    // The move would put a at (100, 50), which is allowed, but b at (20, -30). A single widget is
    // held at the edge in such a case; a group is refused as a whole, since holding back only b
    // would change the distance between the two.
    e.move(start + QPoint(0, -50));
    e.release(start + QPoint(0, -50));
    QCOMPARE(a->pos(), QPoint(100, 100));
    QCOMPARE(b->pos(), QPoint(20, 20));
    QCOMPARE(e.changed.count(), 0);
}

// One layout-managed member is enough to block the drag for the whole selection, including members
// that could move alone. The positions would otherwise drift apart from what the layout dictates.
void TestEditing::layoutManagedCancelsDrag()
{
    EditorWindow e;
    QWidget* a = e.add(PushButton, QPoint(100, 100), QSize(100, 30));
    QWidget* b = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    // b is still selected from being added, so the Ctrl press below makes a group of one managed
    // and one free widget.
    e.set->AddLayoutManagedWidget(b);
    e.press(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    const QPoint start = e.at(a, QPoint(5, 5));
    e.move(start + QPoint(40, 40));
    e.release(start + QPoint(40, 40));
    QCOMPARE(a->pos(), QPoint(100, 100));
    QCOMPARE(b->pos(), QPoint(20, 20));
    // Dragging the surface itself moves nothing either.
    const QPoint framePos = e.frame->pos();
    // The press on an empty spot replaces the group with the surface as the only selected item,
    // and then tries to drag it.
    e.drag(e.at(QPoint(350, 250)), e.at(QPoint(380, 280)));
    QCOMPARE(e.frame->pos(), framePos);
}

// A widget wider than the surface cannot respect both side edges. The right one wins: at x 40 it
// would end at 540, so x becomes 400 - 500 = -100, although that leaves the left side outside.
void TestEditing::tooWideWidgetEndsOnEdge()
{
    EditorWindow e;
    QWidget* w = e.add(Label, QPoint(0, 100), QSize(500, 30));
    const QPoint start = e.at(w, QPoint(50, 5));
    e.press(start);
    e.move(start + QPoint(40, 0));
    e.release(start + QPoint(40, 0));
    QCOMPARE(w->pos(), QPoint(-100, 100));
}

void TestEditing::releaseOverHandleEndsDrag()
{
    EditorWindow e;
    QWidget* a = e.add(PushButton, QPoint(0, 0), QSize(100, 30));
    QWidget* area = e.frame->parentWidget();
    e.press(e.at(a, QPoint(50, 15)));
    e.move(e.at(a, QPoint(40, 15)));
    // The widget stays in the corner while the pointer goes on to its top-left handle.
    const QPoint overHandle = area->mapTo(e.window.get(), QPoint(5, 5));
    // The surface starts at (10, 10) in its area, so (5, 5) lies just outside it. The pointer is
    // then over a different widget than the one where the drag began, and the release there must
    // still end the drag.
    e.move(overHandle);
    e.release(overHandle);
    QCOMPARE(a->pos(), QPoint(0, 0));
    // Hovering afterwards, no button held, moves nothing.
    e.changed.clear();
    // If the drag had survived the release, these moves would pull the widget away from the
    // corner.
    e.move(e.at(QPoint(200, 150)));
    e.move(e.at(QPoint(250, 200)));
    QCOMPARE(a->pos(), QPoint(0, 0));
    QCOMPARE(e.changed.count(), 0);
}

// Starting at (13, 37), a key adds or subtracts 10 on its axis and then both axes are cut down to
// the grid. Right gives (23, 37), which becomes (20, 30); Left gives (3, 37), which becomes (0,
// 30); Down gives (13, 47), which becomes (10, 40).
void TestEditing::keyMoves_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("result");
    QTest::newRow("right") << int(Qt::Key_Right) << QPoint(20, 30);
    QTest::newRow("left") << int(Qt::Key_Left) << QPoint(0, 30);
    QTest::newRow("up") << int(Qt::Key_Up) << QPoint(10, 20);
    QTest::newRow("down") << int(Qt::Key_Down) << QPoint(10, 40);
}

// Both coordinates snap: a widget at (13, 37) goes to the grid lines.
void TestEditing::keyMoves()
{
    QFETCH(int, key);
    QFETCH(QPoint, result);
    EditorWindow e;
    QWidget* other = e.add(Label, QPoint(200, 200), QSize(50, 20));
    QWidget* w = e.add(PushButton, QPoint(13, 37), QSize(100, 30));
    // Adding w made it the first of the selection, and the other widget joins behind it.
    e.set->AddToSelection(other);
    e.changed.clear();
    e.key(key);
    QCOMPARE(w->pos(), result);
    // Only the first widget is snapped; the other is shifted by the same amount. For Right that is
    // (7, -7), which takes it to (207, 193), off the grid, with the spacing kept.
    QCOMPARE(other->pos(), QPoint(200, 200) + result - QPoint(13, 37));
    // One key press gives one change signal, although two widgets moved.
    QCOMPARE(e.changed.count(), 1);
}

// Each key changes one dimension by 10 and leaves the top-left corner alone. The size is limited
// by the surface and by one pixel: at y 265 only 35 of the wanted 40 fit above 300, and a width of
// 6 would fall to -4 and stays at 1.
void TestEditing::keyResizes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QRect>("result");
    QTest::newRow("wider") << int(Qt::Key_Right) << QRect(20, 20, 100, 30) << QRect(20, 20, 110, 30);
    QTest::newRow("narrower") << int(Qt::Key_Left) << QRect(20, 20, 100, 30) << QRect(20, 20, 90, 30);
    QTest::newRow("taller") << int(Qt::Key_Down) << QRect(20, 20, 100, 30) << QRect(20, 20, 100, 40);
    QTest::newRow("shorter") << int(Qt::Key_Up) << QRect(20, 20, 100, 30) << QRect(20, 20, 100, 20);
    QTest::newRow("wider at the edge")
        << int(Qt::Key_Right) << QRect(300, 20, 100, 30) << QRect(300, 20, 100, 30);
    QTest::newRow("taller near the edge")
        << int(Qt::Key_Down) << QRect(20, 265, 100, 30) << QRect(20, 265, 100, 35);
    QTest::newRow("narrower keeps a pixel")
        << int(Qt::Key_Left) << QRect(20, 20, 6, 30) << QRect(20, 20, 1, 30);
    QTest::newRow("shorter keeps a pixel")
        << int(Qt::Key_Up) << QRect(20, 20, 100, 4) << QRect(20, 20, 100, 1);
}

void TestEditing::keyResizes()
{
    QFETCH(int, key);
    QFETCH(QRect, start);
    QFETCH(QRect, result);
    EditorWindow e;
    QWidget* w = e.add(Label, start.topLeft(), start.size());
    e.changed.clear();
    // Shift turns the arrow keys from moving to resizing.
    e.key(key, Qt::ShiftModifier);
    QCOMPARE(w->geometry(), result);
    QCOMPARE(e.changed.count(), 1); // also when nothing could change
}

// The surface is grown with the same key as a widget, but its fixed size has to change with it. If
// the minimum and maximum stayed at 400, the layout would hold the old width.
void TestEditing::keyWidensSurface()
{
    EditorWindow e;
    e.press(e.at(QPoint(350, 250)));
    e.release(e.at(QPoint(350, 250)));
    QCOMPARE(e.selected(), QList<QWidget*>{e.frame});
    e.key(Qt::Key_Right, Qt::ShiftModifier);
    // The new width takes effect only once events have been processed, so this first check waits.
    // The limits can be compared directly afterwards.
    QTRY_COMPARE(e.frame->width(), 410);
    QCOMPARE(e.frame->minimumWidth(), 410);
    QCOMPARE(e.frame->maximumWidth(), 410);
    QCOMPARE(e.frame->height(), 300);
}

// A resize by a handle marks the document changed like every other command.
void TestEditing::handleDragMarksChanged()
{
    EditorWindow e;
    QWidget* w = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    SelectedWidgetBorder* border = e.set->GetSelection().first()->border;
    QVERIFY(border);
    // Works out the point on each call, because a handle moves with the edge it belongs to and an
    // earlier point would miss it after a resize. The offset of 5 pixels puts the press inside the
    // handle and not on its corner.
    auto handlePoint = [&e, border](int handle) {
        return border->GetLayer()->mapTo(e.window.get(), border->HandleRect(handle).topLeft() + QPoint(5, 5));
    };
    const QPoint start = handlePoint(SelectedWidgetBorder::Right);
    e.changed.clear();
    e.press(start);
    e.move(start + QPoint(7, 0));
    e.release(start + QPoint(7, 0));
    QCOMPARE(w->geometry(), QRect(20, 20, 110, 30));
    QCOMPARE(e.changed.count(), 1);
    // Far beyond the frame: the edge stops on its last column.
    const QPoint again = handlePoint(SelectedWidgetBorder::Right);
    e.press(again);
    e.move(again + QPoint(600, 0));
    e.release(again + QPoint(600, 0));
    // With the left edge at 20 on a surface 400 wide, 380 is the most that fits.
    QCOMPARE(w->geometry(), QRect(20, 20, 380, 30));
    // The bottom-left handle at grid 10 puts the left edge on a grid line.
    const QPoint corner = handlePoint(SelectedWidgetBorder::BottomLeft);
    e.press(corner);
    e.move(corner + QPoint(-7, 0));
    e.release(corner + QPoint(-7, 0));
    // The left edge goes from 20 to 13 and lands on 10, while the right edge stays at 400, so the
    // width grows to 390. The pointer did not move vertically, so the height is kept.
    QCOMPARE(w->geometry(), QRect(10, 20, 390, 30));
}

// Hovering a handle shows its resize cursor, also where it lies outside the surface.
void TestEditing::handleCursorOnHover()
{
    EditorWindow e;
    e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    SelectedWidgetBorder* border = e.set->GetSelection().first()->border;
    QWidget* area = e.frame->parentWidget();
    // This handle lies over the surface, so the cursor has to be set there. For the handle further
    // down it is the surrounding area that must show it.
    e.move(
        border->GetLayer()->mapTo(e.window.get(), border->HandleRect(SelectedWidgetBorder::Right).center()));
    QCOMPARE(e.frame->cursor().shape(), Qt::SizeHorCursor);
    // The surface's own bottom-right handle lies in the area around it.
    e.set->ClearSelection();
    e.set->AddToSelection(e.frame);
    // The border belongs to its selection entry. The entry it came from has just been cleared, so
    // it must be fetched again before use.
    border = e.set->GetSelection().first()->border;
    e.move(border->GetLayer()->mapTo(e.window.get(),
                                     border->HandleRect(SelectedWidgetBorder::BottomRight).center()));
    QCOMPARE(area->cursor().shape(), Qt::SizeFDiagCursor);
    // A point well away from the handles must bring the arrow back, or the resize cursor would
    // stick to the area.
    e.move(border->GetLayer()->mapTo(e.window.get(), QPoint(600, 400)));
    QCOMPARE(area->cursor().shape(), Qt::ArrowCursor);
}

void TestEditing::enabledStates()
{
    EditorWindow e;
    DialogWnd* wnd = e.window.get();
    // Collects the enabled flags in a fixed order: four single-widget actions, the Align menu,
    // then the align actions and the align buttons. expect() builds its list in the same order, so
    // the two have to be changed together.
    auto state = [wnd] {
        QList<bool> s{wnd->raiseAction()->isEnabled(), wnd->lowerAction()->isEnabled(),
                      wnd->deleteAction()->isEnabled(), wnd->sizeToFitAction()->isEnabled(),
                      wnd->alignMenuAction()->isEnabled()};
        for (QAction* a : wnd->alignActions())
            s << a->isEnabled();
        for (QToolButton* b : wnd->alignButtonWidgets())
            s << b->isEnabled();
        return s;
    };
    // The first flag stands for at least one selected widget, the second for two or more, because
    // aligning needs a reference and something to adapt to it.
    auto expect = [](bool one, bool several) {
        QList<bool> s{one, one, one, one, several};
        // Fourteen are the seven align commands twice, as actions and as tool buttons. Lists of
        // different length never compare equal, so an added command fails here until the number is
        // raised.
        for (int i = 0; i < 14; ++i)
            s << several;
        return s;
    };
    QCOMPARE(state(), expect(false, false));
    // Properties and Grid stay available with no widget selected, and they are checked apart from
    // the lists for that reason.
    QVERIFY(wnd->propertiesAction()->isEnabled());
    QVERIFY(wnd->gridAction()->isEnabled());
    QVERIFY(!wnd->cutAction()->isEnabled());
    QVERIFY(!wnd->copyAction()->isEnabled());
    QVERIFY(!wnd->pasteAction()->isEnabled());

    QWidget* a = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    QCOMPARE(state(), expect(true, false));
    // Without a main window nothing can go onto the clipboard.
    QVERIFY(!wnd->cutAction()->isEnabled());
    e.add(PushButton, QPoint(200, 20), QSize(100, 30));
    e.press(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    e.release(e.at(a, QPoint(5, 5)), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(state(), expect(true, true));
    // Both selected widgets go with one key press, and the actions must fall back to the state of
    // an empty selection.
    e.key(Qt::Key_Delete);
    QCOMPARE(state(), expect(false, false));
    QCOMPARE(e.set->WidgetCount(), 0);
    QVERIFY(wnd->propertiesAction()->isEnabled());

    // Paste does not follow the selection but this call, which has to switch the menu action and
    // the tool button together.
    wnd->EnablePaste(true);
    QVERIFY(wnd->pasteAction()->isEnabled());
    QVERIFY(wnd->pasteButtonWidget()->isEnabled());
    wnd->EnablePaste(false);
    QVERIFY(!wnd->pasteButtonWidget()->isEnabled());
}

void TestEditing::statusLine()
{
    EditorWindow e;
    QWidget* w = e.add(PushButton, QPoint(5, 40), QSize(100, 30));
    e.press(e.at(w, QPoint(3, 3)));
    e.release(e.at(w, QPoint(3, 3)));
    QCOMPARE(e.window->nameLabelWidget()->text(), w->objectName());
    // Numbers are padded to three places, so 5 is shown with two spaces before it and 100 with
    // none.
    QCOMPARE(e.window->positionLabelWidget()->text(), QStringLiteral("X:  5 Y: 40"));
    QCOMPARE(e.window->sizeLabelWidget()->text(), QStringLiteral("W:100 H: 30"));
    // Once the widget is selected again, its variable stands in brackets after the name. The
    // surface is selected in between so that the second press on w is a real change of selection.
    e.model(w)->SetVariable(QStringLiteral("okButton"));
    e.press(e.at(QPoint(350, 250)));
    e.release(e.at(QPoint(350, 250)));
    // The surface is reported at 0, 0, not at the 10, 10 it has inside its parent.
    QCOMPARE(e.window->positionLabelWidget()->text(), QStringLiteral("X:  0 Y:  0"));
    QCOMPARE(e.window->sizeLabelWidget()->text(), QStringLiteral("W:400 H:300"));
    e.press(e.at(w, QPoint(3, 3)));
    e.release(e.at(w, QPoint(3, 3)));
    QCOMPARE(e.window->nameLabelWidget()->text(), w->objectName() + QStringLiteral(" (okButton)"));
    // The status line follows a key move.
    e.key(Qt::Key_Right);
    // The key takes x from 5 to 15, and cutting down to the grid leaves 10.
    QCOMPARE(e.window->positionLabelWidget()->text(), QStringLiteral("X: 10 Y: 40"));
}

void TestEditing::statusLineShowsOnlyTheSelection()
{
    // Widgets moved or resized by something else than the user's editing of
    // them (a live layout, another widget's page) leave the status line alone.
    EditorWindow e;
    QWidget* other = e.add(Label, QPoint(150, 100), QSize(80, 20));
    QWidget* w = e.add(PushButton, QPoint(5, 40), QSize(100, 30));
    e.press(e.at(w, QPoint(3, 3)));
    e.release(e.at(w, QPoint(3, 3)));
    // Changing the model directly stands for an edit that did not come from the user. The labels
    // must go on describing w, which is the selected one.
    e.model(other)->Move(QPoint(160, 120));
    e.model(other)->Resize(QSize(90, 25));
    QCOMPARE(e.window->nameLabelWidget()->text(), w->objectName());
    QCOMPARE(e.window->positionLabelWidget()->text(), QStringLiteral("X:  5 Y: 40"));
    QCOMPARE(e.window->sizeLabelWidget()->text(), QStringLiteral("W:100 H: 30"));

    // With nothing selected, the status line stays empty.
    e.press(e.at(w, QPoint(3, 3)), Qt::MiddleButton);
    e.release(e.at(w, QPoint(3, 3)), Qt::MiddleButton);
    e.model(other)->Move(QPoint(150, 100));
    // w was the last widget shown, so this would fail if the status line still remembered it after
    // the selection was emptied.
    e.model(w)->Resize(QSize(110, 30));
    QCOMPARE(e.window->positionLabelWidget()->text(), QString());
    QCOMPARE(e.window->sizeLabelWidget()->text(), QString());

    // The selected widget moved from outside is still followed.
    e.press(e.at(other, QPoint(3, 3)));
    e.release(e.at(other, QPoint(3, 3)));
    // What counts is whether the widget is selected, not who moved it: the same kind of call was
    // ignored above and must show now.
    e.model(other)->Move(QPoint(170, 130));
    QCOMPARE(e.window->nameLabelWidget()->text(), other->objectName());
    QCOMPARE(e.window->positionLabelWidget()->text(), QStringLiteral("X:170 Y:130"));
}

void TestEditing::middlePressDeselects()
{
    EditorWindow e;
    QWidget* w = e.add(PushButton, QPoint(5, 40), QSize(100, 30));
    QSignalSpy deselected(e.set, &WidgetLayout::WidgetDeselected);
    e.press(e.at(w, QPoint(3, 3)), Qt::MiddleButton);
    e.release(e.at(w, QPoint(3, 3)), Qt::MiddleButton);
    QVERIFY(e.selected().isEmpty());
    // One signal for the press and release together, so listeners are not told twice.
    QCOMPARE(deselected.count(), 1);
    QCOMPARE(e.window->nameLabelWidget()->text(), QString());
    QCOMPARE(e.window->positionLabelWidget()->text(), QString());
}

void TestEditing::rightPressPopsMenu()
{
    EditorWindow e;
    QWidget* w = e.add(LineEdit, QPoint(5, 40), QSize(100, 30));
    e.press(e.at(w, QPoint(3, 3)), Qt::RightButton);
    e.release(e.at(w, QPoint(3, 3)), Qt::RightButton);
    // The press returns while the menu is still open, which is what allows the test to look at it
    // and trigger an entry.
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(texts, (QStringList{"Raise", "Lower", "-", "Delete", "-", "Properties"}));
    // Choosing Delete from the pop-up deletes the widget.
    menu->actions().at(3)->trigger();
    // Triggering an action from code does not close the menu. Left open, it would take the next
    // press instead of the surface.
    menu->close();
    QCOMPARE(e.set->WidgetCount(), 0);
    // The widget set drops its entry at once, but the line edit itself may go only when events are
    // processed, hence the wait.
    QTRY_VERIFY(e.frame->findChildren<QLineEdit*>().isEmpty());

    e.press(e.at(QPoint(300, 200)), Qt::RightButton);
    e.release(e.at(QPoint(300, 200)), Qt::RightButton);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Properties"));
    menu->close();
    // A right press selects what it hits before the menu opens, so the entries apply to the thing
    // under the pointer.
    QCOMPARE(e.selected(), QList<QWidget*>{e.frame});
}

void TestEditing::alignAndSize_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QRect>("second");
    QTest::addColumn<QRect>("third");
    QTest::addColumn<int>("changes");
    // Reference (20, 20, 100, 30); others (200, 100, 50, 20) and (60, 150, 80, 60).
    QTest::newRow("top") << "AlignTop" << QRect(200, 20, 50, 20) << QRect(60, 20, 80, 60) << 2;
    // The reference ends at 20 + 30 = 50, so the tops become 50 - 20 = 30 and 50 - 60 = -10.
    // Unlike a drag, aligning does not keep widgets on the surface.
    QTest::newRow("bottom") << "AlignBottom" << QRect(200, 30, 50, 20) << QRect(60, -10, 80, 60) << 2;
    QTest::newRow("left") << "AlignLeft" << QRect(20, 100, 50, 20) << QRect(20, 150, 80, 60) << 2;
    // The reference ends at 20 + 100 = 120, which gives 120 - 50 = 70 and 120 - 80 = 40.
    QTest::newRow("right") << "AlignRight" << QRect(70, 100, 50, 20) << QRect(40, 150, 80, 60) << 2;
    QTest::newRow("width") << "SizeHorizontal" << QRect(200, 100, 100, 20) << QRect(60, 150, 100, 60) << 2;
    QTest::newRow("height") << "SizeVertical" << QRect(200, 100, 50, 30) << QRect(60, 150, 80, 30) << 2;
    // Width and height are counted as separate changes, so two widgets give four signals.
    QTest::newRow("both") << "SizeBothHV" << QRect(200, 100, 100, 30) << QRect(60, 150, 100, 30) << 4;
}

void TestEditing::alignAndSize()
{
    QFETCH(QString, command);
    QFETCH(QRect, second);
    QFETCH(QRect, third);
    QFETCH(int, changes);
    EditorWindow e;
    QWidget* ref = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    QWidget* b = e.add(Label, QPoint(200, 100), QSize(50, 20));
    QWidget* c = e.add(Label, QPoint(60, 150), QSize(80, 60));
    e.set->ClearSelection();
    // The first widget selected is the reference. Without the clearing above, c would still be
    // selected from being added and would take that place.
    for (QWidget* w : {ref, b, c})
        e.set->AddToSelection(w);
    e.changed.clear();
    // The command is called by its name from the data row. invokeMethod returns false for an
    // unknown name, so a misspelt row fails here and does not pass as a command without effect.
    QVERIFY(QMetaObject::invokeMethod(e.set, command.toLatin1().constData()));
    QCOMPARE(ref->geometry(), QRect(20, 20, 100, 30));
    QCOMPARE(b->geometry(), second);
    QCOMPARE(c->geometry(), third);
    QCOMPARE(e.changed.count(), changes);
    // With one widget selected the commands change nothing.
    e.set->ClearSelection();
    e.set->AddToSelection(b);
    e.changed.clear();
    QVERIFY(QMetaObject::invokeMethod(e.set, command.toLatin1().constData()));
    // b still has the geometry from the group command, so any further change by the single-widget
    // call would show.
    QCOMPARE(b->geometry(), second);
    QCOMPARE(e.changed.count(), 0);
}

void TestEditing::sizeToFitFixesLayoutWidget()
{
    EditorWindow e;
    QWidget* w = e.add(PushButton, QPoint(20, 20), QSize(3, 3));
    e.set->AddLayoutManagedWidget(w);
    const QSize hint = w->sizeHint();
    // Makes sure the size hint differs from 3 in both directions; otherwise the checks below could
    // pass without any resize.
    QVERIFY(hint.width() != 3 && hint.height() != 3);
    e.changed.clear();
    e.key(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(w->size(), hint);
    // Setting the size alone would not last for a layout-managed widget, as the layout may stretch
    // it again. Equal minimum and maximum sizes hold it at the hint.
    QCOMPARE(w->minimumSize(), hint);
    QCOMPARE(w->maximumSize(), hint);
    QCOMPARE(e.changed.count(), 1);
}

// Wheel, right press and typing on the surface change nothing that is saved.
void TestEditing::liveWidgetsNeverReact()
{
    EditorWindow e;
    QWidget* sliderLive = e.add(Slider, QPoint(20, 20), QSize(150, 30));
    QWidget* editLive = e.add(LineEdit, QPoint(20, 100), QSize(150, 30));
    auto* slider = qobject_cast<QSlider*>(sliderLive);
    auto* edit = qobject_cast<QLineEdit*>(editLive);
    QVERIFY(slider && edit);
    const int value = slider->value();
    const QPoint center = e.at(slider, QPoint(75, 15));
    // One wheel notch sent straight to the slider, as if nothing stood between the pointer and the
    // widget.
    QWheelEvent wheel(QPointF(75, 15), QPointF(slider->mapToGlobal(QPoint(75, 15))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    // The same through the window, which routes it to the widget under the pointer.
    QWheelEvent routed(QPointF(center), QPointF(e.window->mapToGlobal(center)), QPoint(), QPoint(0, -120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sending to the window handle takes the route of real input, where Qt itself picks the widget
    // under the pointer. This notch turns the other way.
    QCoreApplication::sendEvent(e.window->windowHandle(), &routed);
    QCOMPARE(slider->value(), value);
    // Pressing on the slider's groove moves nothing either.
    e.press(e.at(slider, QPoint(140, 15)));
    e.release(e.at(slider, QPoint(140, 15)));
    QCOMPARE(slider->value(), value);

    const QString text = edit->text();
    e.press(e.at(edit, QPoint(10, 10)), Qt::RightButton);
    e.release(e.at(edit, QPoint(10, 10)), Qt::RightButton);
    // A context menu may or may not have opened. If one did, it has to go, or it would hold the
    // keyboard and pointer for the rest of the test.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QVERIFY(!edit->hasFocus());
    // Even a live widget that somehow got the focus takes no typing.
    edit->setFocusPolicy(Qt::StrongFocus);
    // The focus is forced on purpose. The check before showed that a press gives none, and this
    // one tests that typing is stopped even so.
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("typed"));
    QCOMPARE(edit->text(), text);
    // The press and the typing must not have moved or resized the widget either, since its
    // geometry is part of what is edited.
    QCOMPARE(edit->geometry(), QRect(20, 100, 150, 30));
}

// A group box inserted at the bottom lies below the widgets on screen too.
void TestEditing::stackingFollowsZOrder()
{
    EditorWindow e;
    QWidget* button = e.add(PushButton, QPoint(40, 40), QSize(80, 30));
    // The group box is added second yet must come first in the Z order. It covers the button
    // completely, so on top it would hide it from presses.
    QWidget* group = e.add(GroupBox, QPoint(20, 20), QSize(200, 150));
    QCOMPARE(e.set->GetZOrder().first()->GetWidget(), group);
    // (50, 50) lies inside both widgets, so the answer depends on the stacking alone.
    QCOMPARE(e.frame->childAt(QPoint(50, 50)), button);
    e.press(e.at(QPoint(50, 50)));
    e.release(e.at(QPoint(50, 50)));
    QCOMPARE(e.selected(), QList<QWidget*>{button});
    // Raising the group box puts it above the button on screen as well.
    e.set->ClearSelection();
    e.set->AddToSelection(group);
    e.set->RaiseSelectedWidget();
    QCOMPARE(e.set->GetZOrder().last()->GetWidget(), group);
    QWidget* hit = e.frame->childAt(QPoint(50, 50));
    // A child of the group box may be the one hit at that point, and that counts as the group box
    // being on top as well.
    QVERIFY(hit == group || group->isAncestorOf(hit));
}

void TestEditing::raiseLowerDelete()
{
    EditorWindow e;
    QWidget* a = e.add(PushButton);
    QWidget* b = e.add(Label);
    QWidget* c = e.add(CheckBox);
    // Reads the stacking from bottom to top, since first() is the lowest widget.
    auto order = [&e] {
        QList<QWidget*> list;
        for (DlgWidget* w : e.set->GetZOrder())
            list << w->GetWidget();
        return list;
    };
    QCOMPARE(order(), (QList<QWidget*>{a, b, c}));
    e.set->ClearSelection();
    e.set->AddToSelection(c);
    e.changed.clear();
    e.set->RaiseSelectedWidget(); // already on top
    QCOMPARE(order(), (QList<QWidget*>{a, b, c}));
    // Raising the topmost widget leaves the order alone but is still reported as a change.
    QCOMPARE(e.changed.count(), 1);
    e.set->AddToSelection(b);
    e.changed.clear();
    e.key(Qt::Key_L, Qt::ControlModifier);
    // The selection is worked through in its own order, c and then b, each going to the bottom.
    // From a, b, c this gives c, a, b and then b, c, a, with one change signal for each widget.
    QCOMPARE(order(), (QList<QWidget*>{b, c, a}));
    QCOMPARE(e.changed.count(), 2);
    e.set->ClearSelection();
    e.set->AddToSelection(b);
    e.key(Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(order(), (QList<QWidget*>{c, a, b}));
    // Deleting with only the surface selected deletes nothing.
    e.set->ClearSelection();
    e.set->AddToSelection(e.frame);
    // The selection is emptied even though nothing was deleted, and the single UpdateScreen
    // carries 0, the value the flags have with no selection.
    QSignalSpy screen(e.set, &WidgetLayout::UpdateScreen);
    e.set->DeleteSelectedWidget();
    QCOMPARE(e.set->WidgetCount(), 3);
    QVERIFY(e.selected().isEmpty());
    QCOMPARE(screen.count(), 1);
    QCOMPARE(screen.first().first().toInt(), 0);
    // Taken before the deletion, because the widget may no longer exist when the name is looked
    // up.
    const QString name = a->objectName();
    e.set->AddToSelection(a);
    e.changed.clear();
    e.set->DeleteSelectedWidget();
    QCOMPARE(e.changed.count(), 1);
    QVERIFY(!e.set->FindWidget(name));
    QCOMPARE(order(), (QList<QWidget*>{c, b}));
}

// A renamed widget keeps its entry among the layout-managed widgets.
void TestEditing::renameInLayoutStaysManaged()
{
    EditorWindow e;
    QWidget* w = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    // The widget is entered under its first name. The rename below must not lose that entry, or
    // the layout would let go of the widget.
    e.set->AddLayoutManagedWidget(w);
    // The runner takes the place of the property dialog, which would otherwise wait for a user. It
    // renames the widget and returns 1, as an accepted QDialog does.
    auto previous = PropertyPages::SetDialogRunner([](DlgWidget* widget) {
        widget->SetName(QStringLiteral("okButton"));
        return 1;
    });
    e.changed.clear();
    e.key(Qt::Key_Return);
    // The runner is shared by the whole program, so the former one is put back as soon as the
    // dialog has run. Return opens it within the key call, so no waiting is needed here.
    PropertyPages::SetDialogRunner(previous);
    QCOMPARE(w->objectName(), QStringLiteral("okButton"));
    QCOMPARE(e.set->FindWidget(QStringLiteral("okButton"))->GetWidget(), w);
    QVERIFY(e.set->IsLayoutManaged(w));
    QCOMPARE(e.changed.count(), 1);
    // Still held by the layout: a key move moves nothing.
    e.key(Qt::Key_Right);
    // The widget is still selected, so a lost entry would show as a move to x 30.
    QCOMPARE(w->pos(), QPoint(20, 20));
}

void TestEditing::renameConflictRestoresName()
{
    // Stands in for the message box and records each request, so the conflict message can be read
    // without anyone having to close it.
    ScriptedPrompt prompt;
    EditorWindow e;
    QWidget* a = e.add(PushButton, QPoint(20, 20), QSize(100, 30));
    QWidget* b = e.add(PushButton, QPoint(200, 20), QSize(100, 30));
    const QString taken = a->objectName();
    const QString own = b->objectName();
    // The dialog is made to give b the name that a already has. The name is captured as a copy,
    // because the call comes later from the event loop.
    auto previous = PropertyPages::SetDialogRunner([taken](DlgWidget* widget) {
        widget->SetName(taken);
        return 1;
    });
    e.changed.clear();
    // A double click opens the property dialog (queued out of the event filter).
    QTest::mouseDClick(e.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, e.at(b, QPoint(5, 5)));
    // The dialog is queued, so the runner must stay in place until the message has arrived.
    // Restored earlier, it would no longer be there when the dialog opens.
    QTRY_COMPARE(prompt.requests.size(), 1);
    PropertyPages::SetDialogRunner(previous);
    QCOMPARE(prompt.requests.first().caption, QStringLiteral("Name conflict..."));
    QCOMPARE(prompt.requests.first().text,
             QStringLiteral("The new widget name is already in use\nThe old name is restored !"));
    QCOMPARE(b->objectName(), own);
    // Both names must still lead to their own widgets. A conflict that was only half undone could
    // leave a pointing nowhere or b listed under the wrong name.
    QCOMPARE(e.set->FindWidget(own)->GetWidget(), b);
    QCOMPARE(e.set->FindWidget(taken)->GetWidget(), a);
    QCOMPARE(e.window->nameLabelWidget()->text(), own);
    // Only a lower limit is checked: the accepted dialog counts as a change although the name went
    // back, and the exact number is left open.
    QVERIFY(e.changed.count() >= 1);
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
