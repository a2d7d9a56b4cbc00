/*
 * Gives editor tests a live editing window and the means to work it as a user would. Widgets are
 * added through the layout object and come back as live widgets, from which model() leads to their
 * editing counterpart. The mouse helpers take window coordinates, so points in the frame or in a
 * widget go through at() first.
 */
#pragma once

#include "editor/dialogwnd.h"
#include "editor/selectedwidgetborder.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

// An editing window without a document, shown and active, with grid 10.
struct EditorWindow
{
    // The signal spy records from construction on, so its count can include more than the action a
    // test is about.
    EditorWindow()
        : window(std::make_unique<DialogWnd>(nullptr, nullptr, "")), set(window->GetWidgetLayout()),
          frame(window->GetFrame()), changed(set, &WidgetLayout::Changed)
    {
        frame->SetGrid(10);
        window->resize(700, 550);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Inserts a widget by type code and puts it at pos; returns its live widget.
    QWidget* add(int type, const QPoint& pos = QPoint(), const QSize& size = QSize())
    {
        set->AddWidget(type);
        // Relies on AddWidget() leaving the new widget first in the selection.
        QWidget* live = set->GetSelection().first()->widget;
        DlgWidget* placed = set->FindDlgWidget(live);
        // A null point means "leave it where it is", and QPoint(0, 0) is null too. The size is
        // tested with isValid(), so just a negative extent, as in the default, is skipped.
        if (!pos.isNull())
            placed->Move(pos);
        if (size.isValid())
            placed->Resize(size);
        return live;
    }

    DlgWidget* model(QWidget* live) const { return set->FindDlgWidget(live); }

    // A point of the frame in the window's coordinates.
    QPoint at(const QPoint& framePoint) const { return frame->mapTo(window.get(), framePoint); }
    QPoint at(QWidget* live, const QPoint& point) const { return live->mapTo(window.get(), point); }

    // Mouse events go to the window and are routed by Qt as a user's would be.
    void press(const QPoint& windowPoint, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(window->windowHandle(), button, modifiers, windowPoint);
    }
    void release(const QPoint& windowPoint, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(window->windowHandle(), button, modifiers, windowPoint);
    }
    void move(const QPoint& windowPoint) { QTest::mouseMove(window->windowHandle(), windowPoint); }
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The pointer jumps to the target in one move. The modifiers go with the press and the
        // release.
        press(from, Qt::LeftButton, modifiers);
        move(to);
        release(to, Qt::LeftButton, modifiers);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    }

    QList<QWidget*> selected() const
    {
        // A copy of the live widgets in selection order, which later selection changes do not
        // alter.
        QList<QWidget*> list;
        for (SelectionRecord* record : set->GetSelection())
            list.append(record->widget);
        return list;
    }

    // The order of these members is the order of their initialisation: set and frame are fetched
    // from window, and changed listens to set.
    std::unique_ptr<DialogWnd> window;
    WidgetLayout* set;
    WidgetFrame* frame;
    QSignalSpy changed;
};
