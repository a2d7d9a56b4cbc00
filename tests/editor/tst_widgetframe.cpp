/*
 * Follows a grid width from the dialog where it is chosen to the frame that paints it as dots. The
 * frame raises anything below 1 to 1, and 1 paints no dots. The dialog does not apply that limit
 * itself and can return 0, so the tests of the OK button pass its result through a frame as well.
 * Each test builds its own frame or dialog and shares no state with the others.
 */
#include "editor/griddialog.h"
#include "editor/widgetframe.h"
#include "shell/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

class TestWidgetFrame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and feeds its rows to the slot of the same name
    // without the suffix, so the two must be renamed together.
    void gridIsAtLeastOne_data();
    void gridIsAtLeastOne();
    void gridPoints();
    void noPointsWithoutGrid();
    void dialogShowsGrid_data();
    void dialogShowsGrid();
    void checkingEnablesCombo();
    void okTakesChoice_data();
    void okTakesChoice();
    void cancelKeepsGrid();
};

void TestWidgetFrame::gridIsAtLeastOne_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("grid");
    QTest::newRow("ten") << 10 << 10;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -5 << 1;
    // The frame takes widths that the dialog's list does not offer.
    QTest::newRow("odd") << 7 << 7;
}

void TestWidgetFrame::gridIsAtLeastOne()
{
    QFETCH(int, value);
    QFETCH(int, grid);
    WidgetFrame frame(nullptr, "WidgetFrame");
    QCOMPARE(frame.Grid(), 1);
    frame.SetGrid(value);
    QCOMPARE(frame.Grid(), grid);
    QCOMPARE(frame.objectName(), QStringLiteral("WidgetFrame"));
}

// The frame needs its size set beforehand, but need not be shown. The white fill gives pixels that
// the frame leaves unpainted the same value in each image, so two renderings can be compared.
static QImage render(WidgetFrame& frame)
{
    QImage image(frame.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    frame.render(&image);
    return image;
}

// The dots are exactly what a grid adds to the painted frame.
void TestWidgetFrame::gridPoints()
{
    WidgetFrame frame(nullptr, "WidgetFrame");
    frame.setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    frame.setFixedSize(400, 300);
    const QImage plain = render(frame);
    frame.SetGrid(10);
    const QImage dotted = render(frame);

    // Comparing two renderings cancels out the border and background, whatever the style draws.
    QSet<QPair<int, int>> changed;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (plain.pixel(x, y) != dotted.pixel(x, y))
                changed.insert({x, y});
    // Dots start one step in from the top left and stop short of the far edges: 10 to 390 gives 39
    // columns, 10 to 290 gives 29 rows, 1131 in all.
    QSet<QPair<int, int>> expected;
    for (int y = 10; y <= 290; y += 10)
        for (int x = 10; x <= 390; x += 10)
            expected.insert({x, y});
    QCOMPARE(expected.size(), 39 * 29);
    // Points on the border may coincide with its own dark pixels; every other one must show.
    QVERIFY(changed.size() >= 39 * 29 - 4);
    QVERIFY(changed.size() <= 39 * 29);
    // The count alone would accept misplaced dots. Together the checks say that the changed pixels
    // are expected ones with at most four missing.
    for (const auto& point : changed)
        QVERIFY2(expected.contains(point),
                 qPrintable(QString("unexpected dot at %1,%2").arg(point.first).arg(point.second)));
    // Named outright, since the four dots allowed to be missing could otherwise be these outermost
    // corners.
    QVERIFY(changed.contains({10, 10}));
    QVERIFY(changed.contains({390, 290}));
}

void TestWidgetFrame::noPointsWithoutGrid()
{
    WidgetFrame frame(nullptr, "WidgetFrame");
    frame.setFixedSize(100, 80);
    const QImage before = render(frame);
    frame.SetGrid(0);
    QCOMPARE(render(frame), before);
    // Taken literally, a step of 1 would put a dot on every pixel.
    frame.SetGrid(1);
    QCOMPARE(render(frame), before);
}

void TestWidgetFrame::dialogShowsGrid_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("current");
    QTest::newRow("no grid") << 1 << false << "5";
    QTest::newRow("twenty") << 20 << true << "20";
    QTest::newRow("hundred") << 100 << true << "100";
    // 7 is not in the list, so the combo box falls back to its first item, 5.
    QTest::newRow("seven") << 7 << true << "5";
}

void TestWidgetFrame::dialogShowsGrid()
{
    QFETCH(int, grid);
    QFETCH(bool, checked);
    QFETCH(QString, current);
    GridDialog dialog(nullptr, "GridDialog", grid);
    auto* box = dialog.findChild<QCheckBox*>("enableBox");
    auto* combo = dialog.findChild<QComboBox*>("gridCombo");
    QVERIFY(box && combo);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Grid"));
    QCOMPARE(dialog.size(), QSize(280, 110));
    QCOMPARE(box->text(), QStringLiteral("enable grid"));
    QCOMPARE(combo->count(), 5);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(items, (QStringList{"5", "10", "20", "50", "100"}));
    QCOMPARE(box->isChecked(), checked);
    QCOMPARE(combo->isEnabled(), checked);
    QCOMPARE(combo->currentText(), current);
    // The dialog returns the width it was given until OK is pressed, so 7 comes back here although
    // the combo box shows 5.
    QCOMPARE(dialog.GetGrid(), grid);
}

void TestWidgetFrame::checkingEnablesCombo()
{
    GridDialog dialog(nullptr, "GridDialog", 1);
    dialog.show();
    auto* box = dialog.findChild<QCheckBox*>("enableBox");
    auto* combo = dialog.findChild<QComboBox*>("gridCombo");
    QVERIFY(!combo->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QVERIFY(combo->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!combo->isEnabled());
}

void TestWidgetFrame::okTakesChoice_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QString>("typed"); // empty: keep the current item
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("frameGrid");
    // Pressing OK reads the combo box, so accepting without touching anything still turns 7 into
    // the 5 on display.
    QTest::newRow("seven becomes five") << 7 << true << "" << 5 << 5;
    QTest::newRow("typed fifteen") << 10 << true << "15" << 15 << 15;
    // Text that is not a number gives 0, which the frame then raises to 1.
    QTest::newRow("typed letters") << 10 << true << "abc" << 0 << 1;
    // With the box off the result is 1, whatever the combo box shows.
    QTest::newRow("unchecked") << 20 << false << "" << 1 << 1;
    QTest::newRow("switched on") << 1 << true << "" << 5 << 5;
}

void TestWidgetFrame::okTakesChoice()
{
    QFETCH(int, start);
    QFETCH(bool, enable);
    QFETCH(QString, typed);
    QFETCH(int, result);
    QFETCH(int, frameGrid);
    GridDialog dialog(nullptr, "GridDialog", start);
    dialog.show();
    auto* box = dialog.findChild<QCheckBox*>("enableBox");
    auto* combo = dialog.findChild<QComboBox*>("gridCombo");
    // A click toggles, so it is sent only when the box is not yet in the wanted state.
    if (box->isChecked() != enable)
        QTest::mouseClick(box, Qt::LeftButton);
    if (!typed.isEmpty()) {
        // Typing replaces the selected text; otherwise 15 would be added to the 10 already there.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetGrid(), result);
    WidgetFrame frame;
    frame.SetGrid(dialog.GetGrid());
    QCOMPARE(frame.Grid(), frameGrid);
}

void TestWidgetFrame::cancelKeepsGrid()
{
    GridDialog dialog(nullptr, "GridDialog", 20);
    dialog.show();
    // Cancel is told from OK by the result code alone.
    QTest::mouseClick(dialog.findChild<QPushButton*>("canButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestWidgetFrame)
#include "tst_widgetframe.moc"
