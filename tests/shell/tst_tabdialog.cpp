#include "shell/tabdialog.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// A tab dialog shows every tab's label: it grows wider than the size it was
// given rather than hide tabs behind the tab bar's scroll arrows.
class TestTabDialog : public QObject
{
    Q_OBJECT

private slots:
    void everyTabShown_data();
    void everyTabShown();
};

void TestTabDialog::everyTabShown_data()
{
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("two tabs") << QStringList{"Mapping", "Geometry"};
    QTest::newRow("list view") << QStringList{"Mapping",       "Geometry",  "Widget",
                                              "Colors & Font", "Bitmap",    "Frame",
                                              "Scroll View",   "List View", "List View Columns"};
}

void TestTabDialog::everyTabShown()
{
    QFETCH(QStringList, tabs);
    TabDialog dialog(nullptr, QStringLiteral("Properties"), true);
    dialog.resize(400, 350);
    for (const QString& tab : tabs)
        dialog.AddTab(new QLabel(tab), tab);
    dialog.setApplyButton();
    dialog.setCancelButton();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.height(), 350);
    QVERIFY(dialog.width() >= 400);
    QTabBar* bar = dialog.GetTabWidget()->tabBar();
    for (QToolButton* arrow : bar->findChildren<QToolButton*>())
        QVERIFY(!arrow->isVisible());
    for (int i = 0; i < bar->count(); ++i) {
        QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
        QCOMPARE(bar->tabText(i), tabs[i]);
    }
    // The first tab is current, scrolled into view from the start.
    QCOMPARE(bar->currentIndex(), 0);
}

QTEST_MAIN(TestTabDialog)
#include "tst_tabdialog.moc"
