/*
 * Runs one continuous editing session on a live dialog window, sending its input as window events
 * and menu triggers instead of calling the editor directly. The helpers work through three
 * pointers that the test fills in before the first event. Steps build on one another: names,
 * positions, stacking and selection left by one are what the next clicks on, so a changed
 * coordinate or a reordered step shifts what follows. The saved result is compared with a fixture,
 * then reopened and saved again to show that reading loses nothing.
 */
#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/griddialog.h"
#include "editor/selectedwidgetborder.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// A whole editing session through the window's menus, keys and mouse, saved
// and compared with the file it must give.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void scriptedSession();

private:
    DialogWnd* wnd = nullptr;
    WidgetFrame* frame = nullptr;
    WidgetLayout* set = nullptr;

    // Events go to the top-level window, so every point must first be mapped to its coordinates.
    // Qt then finds the widget under the point, which puts the on-screen stacking under test too.
    QPoint at(QWidget* w, const QPoint& p) const { return w->mapTo(wnd, p); }
    void press(const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(wnd->windowHandle(), Qt::LeftButton, m, p);
    }
    void release(const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseRelease(wnd->windowHandle(), Qt::LeftButton, m, p);
    }
    void click(const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        press(p, m);
        release(p, m);
    }
    // The pointer jumps to the target in a single move, with no points in between.
    void drag(const QPoint& from, const QPoint& to)
    {
        press(from);
        QTest::mouseMove(wnd->windowHandle(), to);
        release(to);
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(wnd->windowHandle(), Qt::Key(k), m);
    }
    // Null when nothing or more than one widget is selected, so a comparison with it also checks
    // that the selection holds exactly one.
    QWidget* only() const
    {
        return set->GetSelection().count() == 1 ? set->GetSelection().first()->widget : nullptr;
    }
    // Matches the exact text, ampersand included, and looks only at direct entries of a top-level
    // menu; null when none fits.
    QAction* menuItem(const QString& menu, const QString& item) const
    {
        for (QAction* top : wnd->menuBar()->actions())
            if (top->text() == menu && top->menu())
                for (QAction* a : top->menu()->actions())
                    if (a->text() == item)
                        return a;
        return nullptr;
    }
};

void TestSession::scriptedSession()
{
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("session.dlg"));
    ProjectWnd main;
    main.SetClipboardFile(dir.filePath(QStringLiteral("transfer")));
    auto* dialog = qobject_cast<Dialog*>(main.NewObject(0));
    QVERIFY(dialog);
    // This is the path that Ctrl+S writes to at the end.
    dialog->SetName(file, false);
    wnd = dialog->GetWindow();
    set = wnd->GetWidgetLayout();
    frame = wnd->GetFrame();
    dialog->Show();
    wnd->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wnd));

    // Grid 20 through the grid dialog.
    prompt.dialogAnswers << [](QDialog* d) {
        auto* grid = qobject_cast<GridDialog*>(d);
        // Any other dialog is answered with 0, which is QDialog::Rejected, and the grid check
        // below then fails.
        if (!grid)
            return 0;
        auto* box = grid->findChild<QCheckBox*>("enableBox");
        box->setChecked(true);
        grid->findChild<QComboBox*>("gridCombo")->setCurrentText(QStringLiteral("20"));
        grid->OKFunc();
        return grid->result();
    };
    menuItem("&Edit", "Grid...")->trigger();
    QCOMPARE(frame->Grid(), 20);

    // A push button, dragged: its corner lands on (45, 47), snapped to (40, 40).
    key(Qt::Key_1, Qt::ControlModifier);
    QWidget* push1 = only();
    QVERIFY(push1);
    QCOMPARE(push1->objectName(), QStringLiteral("PushButton_1"));
    QCOMPARE(push1->geometry(), QRect(0, 0, 100, 30));
    // Held at (50, 15) and let go at (95, 62), the corner comes to 95 - 50 = 45 and 62 - 15 = 47.
    drag(at(push1, QPoint(50, 15)), at(frame, QPoint(95, 62)));
    QCOMPARE(push1->pos(), QPoint(40, 40));

    // A label, moved and widened by the keys.
    key(Qt::Key_5, Qt::ControlModifier);
    QWidget* label1 = only();
    QCOMPARE(label1->objectName(), QStringLiteral("Label_1"));
    // An arrow key moves by one grid step: 3 * 20 = 60 and 5 * 20 = 100. With Shift it resizes by
    // one step, from 100 to 120 wide.
    key(Qt::Key_Right, Qt::NoModifier, 3);
    key(Qt::Key_Down, Qt::NoModifier, 5);
    key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(label1->geometry(), QRect(60, 100, 120, 30));

    // A check box, made taller by its bottom handle and dragged away.
    key(Qt::Key_2, Qt::ControlModifier);
    QWidget* check1 = only();
    SelectedWidgetBorder* border = set->GetSelection().first()->border;
    // The handle's rectangle is in the coordinates of the border's layer, so both ends of the drag
    // are mapped from there.
    const QPoint bottom = border->HandleRect(SelectedWidgetBorder::Bottom).topLeft();
    drag(at(border->GetLayer(), bottom + QPoint(50, 5)), at(border->GetLayer(), bottom + QPoint(50, 17)));
    QCOMPARE(check1->size(), QSize(100, 40));
    drag(at(check1, QPoint(5, 5)), at(frame, QPoint(212, 214)));
    QCOMPARE(check1->pos(), QPoint(200, 200));

    // Button and label aligned on the left.
    click(at(push1, QPoint(5, 5)));
    click(at(label1, QPoint(5, 5)), Qt::ControlModifier);
    key(Qt::Key_L, Qt::AltModifier);
    QCOMPARE(label1->pos(), QPoint(40, 100));

    // Copied and pasted: the copies lie over the originals under new names.
    key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(wnd->pasteAction()->isEnabled());
    key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(set->WidgetCount(), 5);
    // The two originals stay selected beside their two copies.
    QCOMPARE(set->GetSelection().count(), 4);
    QWidget* push2 = set->FindWidget(QStringLiteral("PushButton_2"))->GetWidget();
    QCOMPARE(push2->geometry(), push1->geometry());
    click(at(frame, QPoint(300, 20)));
    click(at(frame, QPoint(45, 45)));
    QCOMPARE(only(), push2);
    // The corner would land on (190, 40); the grid takes it to (180, 40).
    drag(at(push2, QPoint(5, 5)), at(frame, QPoint(195, 45)));
    QCOMPARE(push2->pos(), QPoint(180, 40));

    // A group box goes to the bottom, also on screen: the button above it stays clickable.
    menuItem("&Insert", "Group Box")->trigger();
    QWidget* group = only();
    key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(group->geometry(), QRect(0, 0, 100, 50));
    // The point lies in both the group box (0 to 100 by 0 to 50) and the button at (40, 40), so
    // the click tells which is on top.
    click(at(frame, QPoint(50, 45)));
    QCOMPARE(only(), push1);

    // The pasted label (on top of the original) is lowered; the check box deleted.
    click(at(frame, QPoint(45, 105)));
    QCOMPARE(only()->objectName(), QStringLiteral("Label_2"));
    // The lowering is not checked on screen; it shows in the block order of the saved file.
    key(Qt::Key_L, Qt::ControlModifier);
    click(at(frame, QPoint(210, 210)));
    QCOMPARE(only(), check1);
    key(Qt::Key_Delete);
    // Five before, plus the group box, minus the check box.
    QCOMPARE(set->WidgetCount(), 5);
    QCOMPARE(dialog->GetStatus(), int(StatusChanged));

    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialog->GetStatus(), int(StatusSaved));
    const QByteArray expected =
        TestSupport::readFile(TestSupport::fixture(QStringLiteral("editor/session.dlg")));
    // An empty fixture would make the comparison below worthless.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(file)), QString::fromUtf8(expected));

    // Reopened, the dialog is as it was.
    auto* again = qobject_cast<Dialog*>(main.OpenObject(file, nullptr));
    QVERIFY(again);
    const QString copy = dir.filePath(QStringLiteral("copy.dlg"));
    // A second name keeps the first file untouched while the reopened dialog is written out.
    again->SetName(copy, false);
    QVERIFY(again->Save());
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(copy)), QString::fromUtf8(expected));
    QCOMPARE(again->GetWindow()->GetFrame()->Grid(), 20);
}

// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestSession)
#include "tst_session.moc"
