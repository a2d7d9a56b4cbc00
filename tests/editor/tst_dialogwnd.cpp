/*
 * Checks the dialog editor's main window from the outside: menus, tool bars, insert keys, the
 * layout manager item, closing, and the help shown for tool buttons. Static helpers flatten menus
 * and tool bars into string lists, so one comparison covers text, key and order together. The
 * tests build their own EditorWindow, drive it through keys, actions or the pointer, and read the
 * result back from the widget set, signal spies and the status bar. Configuration and modules are
 * shared state outside that window, so the checks that depend on them read the current value
 * first.
 */
#include "dialogchecks.h"
#include "editorsupport.h"

#include "config/appconf.h"
#include "shell/modulemanager.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

// Every menu item as "text|key", separators as "-".
static QStringList items(QMenu* menu)
{
    QStringList list;
    // An action without a shortcut yields an empty key, so "Grid..." is listed as "Grid...|".
    // PortableText keeps the key names the same on every platform and in every language, which the
    // literal comparisons below rely on.
    for (QAction* a : menu->actions())
        list << (a->isSeparator() ? QStringLiteral("-")
                                  : a->text() + "|" + a->shortcut().toString(QKeySequence::PortableText));
    return list;
}

// Looks only at the top level of the menu bar and compares the complete text with its ampersand:
// "&Edit" is found, "Edit" is not. The callers use the result without a null test, so the text
// passed must match exactly.
static QMenu* topMenu(DialogWnd* wnd, const QString& text)
{
    for (QAction* a : wnd->menuBar()->actions())
        if (a->text() == text)
            return a->menu();
    return nullptr;
}

// Lists the bar's own buttons in child order, which the index checks in toolBars() depend on.
// Buttons without a tool tip drop out, so the counts cover only buttons that carry help.
static QStringList tips(QToolBar* bar)
{
    QStringList list;
    for (QToolButton* b : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->toolTip().isEmpty())
            list << b->toolTip() + "|" + b->statusTip();
    return list;
}

class TestDialogWnd : public QObject
{
    Q_OBJECT

private slots:
    void windowBasics();
    void menus();
    void toolBars();
    void accelerators();
    void layoutManagerItem();
    void closingHides();
    void toolButtonsShowTheirHelp_data();
    void toolButtonsShowTheirHelp();
};

void TestDialogWnd::windowBasics()
{
    EditorWindow e;
    QCOMPARE(e.window->metaObject()->className(), "DialogWnd");
    QCOMPARE(e.window->metaObject()->superClass()->className(), "QMainWindow");
    QCOMPARE(e.frame->objectName(), QStringLiteral("WidgetFrame"));
    QCOMPARE(e.frame->frameStyle(), int(QFrame::WinPanel | QFrame::Raised));
    // The surface sits 10 pixels from the central area's top-left corner, fixed at 400 x 300.
    QCOMPARE(e.frame->pos(), QPoint(10, 10));
    QCOMPARE(e.frame->size(), QSize(400, 300));
    // Equal minimum and maximum sizes are what fix the surface, so the layout around it cannot
    // stretch or shrink it.
    QCOMPARE(e.frame->minimumSize(), QSize(400, 300));
    QCOMPARE(e.frame->maximumSize(), QSize(400, 300));
    // In a newly built editor the surface already counts as layout managed; the test adds no entry
    // for it.
    QVERIFY(e.set->IsLayoutManaged(e.frame));
    QCOMPARE(e.window->windowTitle(), QStringLiteral("Paneforge"));
    // This window is built directly, without the helper, so that its grid is the one it takes up
    // by itself at construction.
    DialogWnd fresh(nullptr, nullptr, "");
    // The path goes back to the root first, so that GridSize is looked up there. Comparing with
    // the stored entry, or 10 when there is none, lets the test pass under whatever grid is
    // configured.
    globalConfig.SetPath(QStringLiteral("/"));
    QCOMPARE(fresh.GetFrame()->Grid(), int(globalConfig.ReadEntry(QStringLiteral("GridSize"), 10)));
}

void TestDialogWnd::menus()
{
    EditorWindow e;
    QStringList bar;
    for (QAction* a : e.window->menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, (QStringList{"&Dialog", "&Edit", "&View", "&Insert", "&Module"}));
    QCOMPARE(items(topMenu(e.window.get(), "&Dialog")),
             (QStringList{"Save|Ctrl+S", "Generate Files|Ctrl+G", "-", "Close|Ctrl+Q"}));
    QCOMPARE(items(topMenu(e.window.get(), "&Edit")),
             (QStringList{"Cut|Ctrl+X", "Copy|Ctrl+C", "Paste|Ctrl+V", "Delete|Del", "-", "Raise|Ctrl+R",
                          "Lower|Ctrl+L", "Size to Fit|Ctrl+F", "Properties...|", "-", "Align|", "-",
                          "Grid...|"}));
    // Align is a submenu of Edit, out of reach for topMenu(), so it is fetched through its action.
    QMenu* align = e.window->alignMenuAction()->menu();
    QVERIFY(align);
    QCOMPARE(items(align),
             (QStringList{"Align Top|Alt+T", "Align Bottom|Alt+B", "Align Left|Alt+L", "Align Right|Alt+R",
                          "-", "Same Width|Alt+W", "Same Height|Alt+H", "Same Size|Alt+S"}));
    QCOMPARE(items(topMenu(e.window.get(), "&View")), QStringList{"&Layout Manager|"});
    QVERIFY(e.window->layoutManagerAction()->isCheckable());
    // The entries are in plain character order: "LCD Number" stands before "Label" because a
    // capital C sorts before a small a. A new widget type has to be added here at its sorted
    // place.
    QCOMPARE(items(topMenu(e.window.get(), "&Insert")), (QStringList{"Button|",
                                                                     "Button Group|Ctrl+4",
                                                                     "Check Box|Ctrl+2",
                                                                     "Combo Box|Ctrl+9",
                                                                     "Frame|Alt+4",
                                                                     "Group Box|",
                                                                     "LCD Number|Ctrl+6",
                                                                     "Label|Ctrl+5",
                                                                     "Line Edit|Ctrl+7",
                                                                     "List Box|Ctrl+0",
                                                                     "List View|Alt+0",
                                                                     "Menu Bar|Alt+5",
                                                                     "Multi Line Edit|Ctrl+8",
                                                                     "Progress Bar|Alt+3",
                                                                     "Push Button|Ctrl+1",
                                                                     "Radio Button|Ctrl+3",
                                                                     "Scroll Bar|Alt+1",
                                                                     "Scroll View|Alt+9",
                                                                     "Slider|Alt+2",
                                                                     "Spin Box|Alt+7",
                                                                     "Tab Bar|Alt+8",
                                                                     "User Widget|Alt+6"}));
    // Without modules the Module menu exists and is empty.
    if (moduleManager.GetModules().isEmpty())
        QVERIFY(topMenu(e.window.get(), "&Module")->actions().isEmpty());
}

void TestDialogWnd::toolBars()
{
    EditorWindow e;
    // QCOMPARE leaves the test function when it fails, so the at(0) to at(2) calls further down
    // are reached only with exactly these three bars in this order.
    QList<QToolBar*> bars = e.window->findChildren<QToolBar*>();
    QStringList names;
    for (QToolBar* b : bars)
        names << b->windowTitle();
    QCOMPARE(names, (QStringList{"Edit", "Align", "Widget"}));
    QCOMPARE(tips(bars.at(0)), (QStringList{"Save Dialog (Ctrl+S)|Save the Dialog",
                                            "Generate Dialog (Ctrl+G)|Generate the code for the Dialog",
                                            "Cut (Ctrl+X)|Cut Selected Widgets to Clipboard",
                                            "Copy (Ctrl+C)|Copy Selected Widgets to Clipboard",
                                            "Paste (Ctrl+V)|Paste Widgets from Clipboard"}));
    // Seven buttons match the seven commands of the Align menu: four alignments and three sizes.
    QCOMPARE(tips(bars.at(1)).size(), 7);
    QCOMPARE(tips(bars.at(1)).at(4),
             QStringLiteral("Size Horizontally (Alt+H)|Resize selected widgets horizontally"));
    const QStringList widgetTips = tips(bars.at(2));
    // The Insert menu has 22 entries and the bar 20 buttons, so the two lists cannot be compared
    // one to one.
    QCOMPARE(widgetTips.size(), 20);
    QCOMPARE(widgetTips.first(), QStringLiteral("New QPushButton (Ctrl+1)|Create a new QPushButton"));
    QCOMPARE(widgetTips.at(3), QStringLiteral("New QButtonGroup (Ctrl+4)|Create a new QButtonGroup"));
    QCOMPARE(widgetTips.last(),
             QStringLiteral("New User Widget (Alt+6)|Create a new user defineable widget"));
    QCOMPARE(e.window->toolBarArea(bars.at(2)), Qt::TopToolBarArea);
    // A break in front of the widget bar starts a new row for it, while the Align bar stays on the
    // row of the Edit bar.
    QVERIFY(e.window->toolBarBreak(bars.at(2)));
    QVERIFY(!e.window->toolBarBreak(bars.at(1)));
    // The widget tool bar inserts: its fourth button makes a button group at the bottom.
    auto buttons = bars.at(2)->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    QToolButton* groupButton = nullptr;
    for (QToolButton* b : buttons)
        if (b->toolTip().startsWith("New QButtonGroup"))
            groupButton = b;
    QVERIFY(groupButton);
    // A push button has to exist first. With the group as the only widget, finding it at the
    // bottom would prove nothing.
    e.add(PushButton);
    groupButton->click();
    QCOMPARE(e.set->GetZOrder().first()->GetType(), int(ButtonGroup));
}

void TestDialogWnd::accelerators()
{
    EditorWindow e;
    // The insert keys reach the window's slots: Ctrl+7 a line edit, Alt+6 a user widget.
    e.key(Qt::Key_7, Qt::ControlModifier);
    e.key(Qt::Key_6, Qt::AltModifier);
    // Two widgets after two keys shows that each key inserted exactly one. Both types go on top,
    // so the Z order repeats the key order.
    QCOMPARE(e.set->WidgetCount(), 2);
    QCOMPARE(e.set->GetZOrder().at(0)->GetType(), int(LineEdit));
    QCOMPARE(e.set->GetZOrder().at(1)->GetType(), int(User));
    // Return opens the properties of the selection (the surface here: nothing to accept).
    e.set->ClearSelection();
    e.set->AddToSelection(e.frame);
    // Emptied after the set-up so that only signals caused by the Return key are counted.
    e.changed.clear();
    e.key(Qt::Key_Return);
    QCOMPARE(e.changed.count(), 0);
}

// The item's check mark and the window's visibility must agree in both directions: when the item
// is triggered, and when the layout window is closed on its own.
void TestDialogWnd::layoutManagerItem()
{
    EditorWindow e;
    QAction* item = e.window->layoutManagerAction();
    QWidget* layoutWindow = &e.set->GetLayoutHelper().GetLayoutWnd();
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(layoutWindow->isVisible());
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!layoutWindow->isVisible());
    // After two triggers the layout window is hidden again, so a third one is needed before there
    // is anything to close.
    item->trigger();
    layoutWindow->close();
    QVERIFY(!item->isChecked());
}

void TestDialogWnd::closingHides()
{
    EditorWindow e;
    QSignalSpy closed(e.window.get(), &DialogWnd::Closed);
    e.window->layoutManagerAction()->trigger();
    // Opening the layout window may have taken the activation. Shortcuts reach the active window
    // only, so the editor has to be active again before Ctrl+Q is sent.
    e.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
    e.key(Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!e.window->layoutManagerAction()->isChecked());
    QVERIFY(!e.set->GetLayoutHelper().GetLayoutWnd().isVisible());
    // The close event itself hides nothing: the document does that.
    e.window->close();
    // The spy was not cleared, so the count holds the signal from Ctrl+Q and the one from close().
    QCOMPARE(closed.count(), 2);
    QVERIFY(e.window->isVisible());
}

// The rows sample buttons from all three bars. Each is named after its tool tip, so a failure
// names the button at once.
void TestDialogWnd::toolButtonsShowTheirHelp_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("help");
    const struct
    {
        const char* tip;
        const char* help;
    } buttons[] = {
        {"Save Dialog (Ctrl+S)", "Save the Dialog"},
        {"Generate Dialog (Ctrl+G)", "Generate the code for the Dialog"},
        {"Paste (Ctrl+V)", "Paste Widgets from Clipboard"},
        {"Align Top (Alt+T)", "Align selected widgets on the top"},
        {"Size Horizontally and Vertically (Alt+S)", "Resize selected widgets horizontally and vertically"},
        {"New QPushButton (Ctrl+1)", "Create a new QPushButton"},
        {"New User Widget (Alt+6)", "Create a new user defineable widget"}};
    for (const auto& button : buttons)
        QTest::newRow(button.tip) << QString(button.tip) << QString(button.help);
}

// With the pointer on a tool button its help stands in the status line, where
// the selected widget's name was, and the position and size stay in place;
// away from the button the name is back.
void TestDialogWnd::toolButtonsShowTheirHelp()
{
    QFETCH(QString, tip);
    QFETCH(QString, help);
    EditorWindow e;
    // The button covers x 20 to 119 and y 30 to 59, which leaves (300, 250) free as the place
    // where the pointer rests later.
    QWidget* pushButton = e.add(PushButton, QPoint(20, 30), QSize(100, 30));
    e.press(e.at(pushButton, QPoint(3, 3)));
    e.release(e.at(pushButton, QPoint(3, 3)));
    QStatusBar* bar = e.window->statusBar();
    QLabel* name = e.window->nameLabelWidget();
    QLabel* position = e.window->positionLabelWidget();
    QLabel* size = e.window->sizeLabelWidget();
    QCOMPARE(name->text(), pushButton->objectName());
    // Delivers pending layout requests, so the label positions recorded next are final. Otherwise
    // a late layout could shift the labels and look like an effect of the help text.
    QCoreApplication::sendPostedEvents();
    const QPoint positionAt = position->pos();
    const QPoint sizeAt = size->pos();
    QToolButton* button = DialogChecks::ToolButtonWithTip(e.window.get(), tip);
    QVERIFY(button);

    // The help arrives through enter and status tip events after the move, hence the waiting
    // comparison.
    QTest::mouseMove(button);
    QTRY_COMPARE(bar->currentMessage(), help);
    // The helper answers with a description of what is wrong, and an empty text means nothing was
    // found. QVERIFY2 prints that description on failure.
    const QString problem = DialogChecks::StatusHelpProblem(bar, help, position);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(position->pos(), positionAt);
    QCOMPARE(size->pos(), sizeAt);

    QTest::mouseMove(e.frame, QPoint(300, 250));
    QTRY_VERIFY(bar->currentMessage().isEmpty());
    // QStatusBar hides its normal widgets while a temporary message is shown, so the text alone is
    // not enough: the label must be visible again too.
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), pushButton->objectName());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(position->pos(), positionAt);
    QCOMPARE(position->text(), QStringLiteral("X: 20 Y: 30"));
}

QTEST_MAIN(TestDialogWnd)
#include "tst_dialogwnd.moc"
