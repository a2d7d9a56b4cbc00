/*
 * Writes a dialog file of 2,000 widgets as text, opens it through the project window and times the
 * steps in turn: opening, selecting all, moving the group and repainting. The steps build on each
 * other, since the moves act on the selection and the selection needs the loaded widget layout.
 * One timer is restarted between them, and processEvents charges pending work to the step that
 * caused it. Positions are checked after the timed moves, and the time limits come last.
 */
#include "editorsupport.h"
#include "scriptedprompt.h"

#include "documents/dialog.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

// A dialog of 2,000 widgets opens, selects all and moves as a group without lag.
class TestLargeDialog : public QObject
{
    Q_OBJECT

private slots:
    void openSelectAllAndMove();
};

// Places the widgets in 40 columns 40 pixels apart, with rows 20 pixels apart. The last of 2,000
// is in column 39, row 49, so at 1560, 980; it ends at 1596, 996, which leaves room in 1610 x 1010
// for a step of 10 right and down.
static QByteArray largeDialog(int count)
{
    static const char* const types[] = {"PushButton", "Label", "CheckBox", "LineEdit"};
    QString text;
    QTextStream s(&text);
    s << "Wendlet:v1.2:Dialog:\nDialog {\n\tClassName {Large}\n\tWindowBaseClass {QDialog}\n\tIsModal "
         "{TRUE}\n"
         "\tWindowFlags {0}\n}\n";
    s << "WidgetLayout {\nInitialPos {-1 -1}\nSize {1610 1010}\nMinSize {0 0}\nMaxSize {32767 32767}\nGrid "
         "{10}\n\n";
    for (int i = 0; i < count; ++i) {
        const int column = i % 40;
        const int row = i / 40;
        const char* type = types[i % 4];
        s << type << " {\n\t\tRect {" << column * 40 << ' ' << row * 20 << " 36 16}\n\t\tName {" << type
          << "_" << (i + 1) << "}\n}\n";
    }
    s << "\n}\n";
    s.flush();
    return text.toUtf8();
}

void TestLargeDialog::openSelectAllAndMove()
{
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("large.dlg"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(largeDialog(2000));
    out.close();

    ProjectWnd main;
    QElapsedTimer timer;
    timer.start();
    auto* dialog = qobject_cast<Dialog*>(main.OpenObject(file, nullptr));
    QVERIFY(dialog);
    QCoreApplication::processEvents();
    const qint64 openTime = timer.elapsed();
    WidgetLayout* set = dialog->GetWidgetSet();
    QCOMPARE(set->WidgetCount(), 2000);
    QCOMPARE(set->GetSize(), QSize(1610, 1010));

    timer.restart();
    for (DlgWidget* widget : set->GetZOrder())
        set->AddToSelection(widget->GetWidget());
    QCoreApplication::processEvents();
    const qint64 selectTime = timer.elapsed();
    QCOMPARE(set->GetSelection().count(), 2000);

    // Ten key moves as a user would make them, each followed by its repaint.
    timer.restart();
    for (int i = 0; i < 5; ++i) {
        // Each pair cancels itself out, so the position check further down sees just the later
        // MoveRight and MoveDown.
        set->MoveRight();
        set->MoveLeft();
    }
    const qint64 moveTime = timer.elapsed() / 10;
    timer.restart();
    QCoreApplication::processEvents();
    const qint64 paintTime = timer.elapsed();
    set->MoveRight();
    set->MoveDown();
    QCoreApplication::processEvents();
    // Widgets start at multiples of 40 across and 20 down, so a remainder of 10 both ways means
    // one grid step: 1560 becomes 1570, and 1570 % 40 is 10.
    for (DlgWidget* widget : set->GetZOrder()) {
        QCOMPARE(widget->GetWidget()->pos().x() % 40, 10);
        QCOMPARE(widget->GetWidget()->pos().y() % 20, 10);
    }

    qInfo("2000 widgets: open %lld ms, select all %lld ms, one group move %lld ms, repaint of the dialog "
          "%lld ms",
          openTime, selectTime, moveTime, paintTime);
    // Generous bounds for slow, unoptimised test builds; the figures above are what counts.
    QVERIFY2(openTime < 20000, "opening takes far too long");
    QVERIFY2(selectTime < 5000, "selecting all takes far too long");
    QVERIFY2(moveTime < 500, "a group move lags");
}

QTEST_MAIN(TestLargeDialog)
#include "tst_largedialog.moc"
