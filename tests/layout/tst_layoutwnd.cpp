/*
 * Operates the layout window through its actions, buttons and property pages and checks the tree,
 * the current item, the page and the change signals after each step. Most tests restore the same
 * sample tree and address its items by paths of child numbers. Commands act on the current item,
 * so a test selects an item first; selecting another one applies the page being left. Signal spies
 * are created after the tree is restored, so they count only what the test itself causes.
 */
#include "layouttest.h"

#include "layout/boxlayoutitem.h"
#include "layout/boxlayoutproppage.h"
#include "layout/layoutpropframe.h"
#include "layout/layoutwnd.h"
#include "shell/prompt.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// The layout window: what it allows, what its commands do to the tree, the
// current item and its page, and that it reports every change once.
class TestLayoutWnd : public QObject
{
    Q_OBJECT

    static QString widgets()
    {
        // The frame comes last here, yet treeBuiltInTheWindow() sees it offered first as a free
        // widget. The order in the file is therefore not the order in which widgets are offered.
        return widgetBlock("PushButton", "PushButton_1") + widgetBlock("PushButton", "PushButton_2") +
               widgetBlock("Frame", "Frame_1", "120 10 150 100");
    }

    // Box root: box, spacing, stretch, grid (row: spacer, widget with a box, empty widget), widget.
    static QString tree()
    {
        using namespace Block;
        return box("1") + box("1.1") + spacing("1.2") + stretch("1.3") + grid("1.4", {"5 1", "5 1", "5 1"}) +
               row("1.4.1") + spacer("1.4.1.1") + widget("1.4.1.2", "Frame_1") + box("1.4.1.2.1") +
               widget("1.4.1.3") + widget("1.5", "PushButton_1");
    }

    // The item at a path of child numbers from the root, as in the file.
    static LayoutItem* at(LayoutDialog& d, const QList<int>& path)
    {
        // The path leaves out the root's own number: {4, 1, 2, 1} is block 1.4.1.2.1 of tree(),
        // the box carried by Frame_1. An empty path is the root.
        LayoutItem* item = d.root();
        for (int n : path)
            item = item->ChildItem(n - 1);
        return item;
    }

    static QString enabledInserts(LayoutWnd& w)
    {
        // Gives one letter for each insert command in action order: box, spacing, stretch, grid,
        // row, spacer, widget, with a dash where it is disabled. "B--G---" thus means that only a
        // box or a grid may go in. If menu and tool bar disagree, the returned sentence makes the
        // caller's comparison fail and says why.
        QString text;
        for (int i = 0; i < 7; ++i) {
            if (w.GetInsertAction(i)->isEnabled() != w.GetInsertButton(i)->isEnabled())
                return "menu and tool bar differ";
            text += w.GetInsertAction(i)->isEnabled() ? "BPTGRSW"[i] : '-';
        }
        return text;
    }

    static QString enabledMoves(LayoutWnd& w)
    {
        // Letters stand for up, down, left and right, at the indexes of the window's Move
        // constants.
        QString text;
        for (int i = 0; i < 4; ++i) {
            if (w.GetMoveButton(i)->isEnabled() != w.GetMoveShortcut(i)->isEnabled())
                return "tool bar and accelerator differ";
            text += w.GetMoveButton(i)->isEnabled() ? "UDLR"[i] : '-';
        }
        return text;
    }

private slots:
    void newWindow()
    {
        LayoutDialog d;
        LayoutWnd& w = d.helper.GetLayoutWnd();
        QCOMPARE(w.objectName(), QString("LayoutWnd"));
        QCOMPARE(w.GetTreeView()->topLevelItemCount(), 1);
        QCOMPARE(d.root()->text(0), QString("No Layout"));
        QCOMPARE(w.CurrentItem(), d.root());
        QVERIFY(!w.GetPropFrame()->GetPage());
        // An empty tree accepts only a layout as its top item, and with no siblings or parent
        // there is nowhere to move.
        QCOMPARE(enabledInserts(w), QString("B--G---"));
        QCOMPARE(enabledMoves(w), QString("----"));
        QCOMPARE(w.size(), QSize(600, 400));
    }

    void enabledActions_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<QString>("inserts");
        QTest::addColumn<QString>("moves");
        QTest::newRow("root box") << QList<int>{} << "BPTG--W"
                                  << "----";
        // The first child has nothing above it, so it can move neither up nor right into a
        // preceding item.
        QTest::newRow("first box") << QList<int>{1} << "BPTG--W"
                                   << "-D--";
        // Right is possible because the item just above is a box. The stretch in the next row has
        // a spacing above it and so cannot go right.
        QTest::newRow("spacing") << QList<int>{2} << "-------"
                                 << "UD-R";
        QTest::newRow("stretch") << QList<int>{3} << "-------"
                                 << "UD--";
        // A grid takes rows and nothing else; cells go into a row.
        QTest::newRow("grid") << QList<int>{4} << "----R--"
                              << "UD--";
        QTest::newRow("row") << QList<int>{4, 1} << "B--G-SW"
                             << "----";
        QTest::newRow("spacer") << QList<int>{4, 1, 1} << "-------"
                                << "-D--";
        // A widget item carries at most one layout, so with a box already below it both layout
        // commands are off. The empty widget further down still accepts either.
        QTest::newRow("widget with a layout") << QList<int>{4, 1, 2} << "-------"
                                              << "UD--";
        // As an only child the box cannot go up or down, but it can leave the widget for the row
        // around it.
        QTest::newRow("widget's box") << QList<int>{4, 1, 2, 1} << "BPTG--W"
                                      << "--L-";
        QTest::newRow("empty widget") << QList<int>{4, 1, 3} << "B--G---"
                                      << "U---";
        QTest::newRow("last widget") << QList<int>{5} << "B--G---"
                                     << "U---";
    }
    void enabledActions()
    {
        QFETCH(QList<int>, path);
        QFETCH(QString, inserts);
        QFETCH(QString, moves);
        LayoutDialog d;
        d.restore(widgetSet(widgets(), tree()));
        LayoutWnd& w = d.helper.GetLayoutWnd();
        // Selecting the item is what updates the actions and buttons compared below.
        w.GetTreeView()->setCurrentItem(at(d, path));
        QCOMPARE(enabledInserts(w), inserts);
        QCOMPARE(enabledMoves(w), moves);
    }

    void insertOnEmptyTree()
    {
        LayoutDialog d;
        LayoutWnd& w = d.helper.GetLayoutWnd();
        QSignalSpy contents(&w, &LayoutWnd::ContentsChanged);
        QSignalSpy changed(d.set, &WidgetLayout::Changed);
        w.InsertBoxLayout();
        // One command gives one signal from the window and one from the widget set, although the
        // tree, the page and the preview all change.
        QCOMPARE(contents.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(d.root()->GetType(), int(Box_Layout));
        QCOMPARE(w.CurrentItem(), d.root());
        QVERIFY(qobject_cast<BoxLayoutPropPage*>(w.GetPropFrame()->GetPage()));
        QVERIFY(d.helper.GetLiveLayout());
        // A second box goes below the current item, which stays current with its page.
        LayoutItemPropPage* page = w.GetPropFrame()->GetPage();
        w.InsertBoxLayout();
        w.InsertGridSpacer(); // not allowed in a box: nothing happens, nothing is reported
        QCOMPARE(contents.count(), 2);
        QCOMPARE(d.root()->childCount(), 1);
        QCOMPARE(w.CurrentItem(), d.root());
        // The same page object is still there, so an insert below the current item does not
        // rebuild the page.
        QCOMPARE(w.GetPropFrame()->GetPage(), page);
        // Every new item is shown expanded: the new box under the root as the root.
        QVERIFY(d.root()->isExpanded());
        QVERIFY(d.root()->ChildItem(0)->isExpanded());
    }

    void deleteItems()
    {
        LayoutDialog d;
        d.restore(widgetSet(widgets(), tree()));
        LayoutWnd& w = d.helper.GetLayoutWnd();
        QSignalSpy contents(&w, &LayoutWnd::ContentsChanged);
        // Deleting the grid releases the widget inside it; nothing is current afterwards.
        w.GetTreeView()->setCurrentItem(at(d, {4}));
        // The grid holds a row, and that row holds Frame_1 with a box of its own, so the delete
        // has to reach widgets several levels down.
        w.EditDeleteItem();
        QCOMPARE(contents.count(), 1);
        QVERIFY(!d.widget("Frame_1")->IsInLayout());
        // The live widget is handed back to the editing frame. Left under a parent that goes away,
        // it would be destroyed too.
        QCOMPARE(d.live("Frame_1")->parentWidget(), d.frame);
        QVERIFY(!w.CurrentItem());
        QVERIFY(!w.GetPropFrame()->GetPage());
        // Without a current item no command has a target, so everything is disabled.
        QCOMPARE(enabledInserts(w), QString("-------"));
        QCOMPARE(enabledMoves(w), QString("----"));
        QCOMPARE(d.root()->childCount(), 4);
        // Deleting the top item leaves an empty tree and every widget free.
        w.GetTreeView()->setCurrentItem(d.root());
        w.EditDeleteItem();
        QCOMPARE(contents.count(), 2);
        QCOMPARE(d.root()->GetType(), int(No_Layout));
        QVERIFY(!d.widget("PushButton_1")->IsInLayout());
        // With no layout in the tree there is no preview layout left, and nothing is written to
        // the file.
        QVERIFY(!d.helper.GetLiveLayout());
        QCOMPARE(d.layoutBlocks(), QString());
    }

    void deleteLosesUnappliedEdits()
    {
        LayoutDialog d;
        d.restore(widgetSet(widgets(), tree()));
        LayoutWnd& w = d.helper.GetLayoutWnd();
        w.GetTreeView()->setCurrentItem(at(d, {2}));
        auto* field = w.GetPropFrame()->GetPage()->findChild<QLineEdit*>("LineEdit_1");
        QVERIFY(field);
        field->setText("99");
        w.GetTreeView()->setCurrentItem(at(d, {1}));
        // Control case: leaving the page by selecting another item does apply the edit.
        QVERIFY(d.layoutBlocks().contains("Spacing {99}"));
        field = w.GetPropFrame()->GetPage()->findChild<QLineEdit*>("LineEdit_3");
        field->setText("lost");
        // Deleting is the one way off a page here that must not apply it, since the edit belongs
        // to the item being removed.
        w.EditDeleteItem();
        QVERIFY(!d.layoutBlocks().contains("lost"));
    }

    void moves_data()
    {
        QTest::addColumn<QList<int>>("from");
        QTest::addColumn<int>("move");
        QTest::addColumn<QList<int>>("to");
        QTest::newRow("up") << QList<int>{3} << int(LayoutWnd::MoveUp) << QList<int>{2};
        QTest::newRow("down") << QList<int>{1} << int(LayoutWnd::MoveDown) << QList<int>{2};
        // The item becomes a child of the box just above it. Box 1 is empty, so {2} ends up as {1,
        // 1}.
        QTest::newRow("right into a box") << QList<int>{2} << int(LayoutWnd::MoveRight) << QList<int>{1, 1};
        // Moving left puts the item directly behind its former parent: out of {4, 1, 2} it lands
        // at {4, 1, 3}, and the empty widget there shifts to 4.
        QTest::newRow("left out of the widget's box")
            << QList<int>{4, 1, 2, 1} << int(LayoutWnd::MoveLeft) << QList<int>{4, 1, 3};
        // Where a move is not allowed, "to" repeats "from", and moves() then expects no signal at
        // all.
        QTest::newRow("up, not allowed") << QList<int>{1} << int(LayoutWnd::MoveUp) << QList<int>{1};
        QTest::newRow("down, not allowed") << QList<int>{5} << int(LayoutWnd::MoveDown) << QList<int>{5};
        QTest::newRow("left out of a row into a grid, not allowed")
            << QList<int>{4, 1, 3} << int(LayoutWnd::MoveLeft) << QList<int>{4, 1, 3};
    }
    void moves()
    {
        QFETCH(QList<int>, from);
        QFETCH(int, move);
        QFETCH(QList<int>, to);
        LayoutDialog d;
        d.restore(widgetSet(widgets(), tree()));
        LayoutWnd& w = d.helper.GetLayoutWnd();
        LayoutItem* item = at(d, from);
        const int children = item->childCount();
        w.GetTreeView()->setCurrentItem(item);
        LayoutItemPropPage* page = w.GetPropFrame()->GetPage();
        QSignalSpy contents(&w, &LayoutWnd::ContentsChanged);
        // Taking the current item out of a QTreeWidget normally makes another item current, which
        // would swap the page. The count of 0 below shows that a move hides this from listeners.
        QSignalSpy current(w.GetTreeView(), &QTreeWidget::currentItemChanged);
        using Slot = void (LayoutWnd::*)();
        // The order must match the Move constants, because the row's value is used as the index.
        const Slot moveSlots[] = {&LayoutWnd::MoveItemUp, &LayoutWnd::MoveItemDown, &LayoutWnd::MoveItemLeft,
                                  &LayoutWnd::MoveItemRight};
        (w.*moveSlots[move])();
        // Compares pointers: the very same item must now stand at the new path, with its children,
        // not a copy of it.
        QCOMPARE(at(d, to), item);
        QCOMPARE(item->childCount(), children);
        QCOMPARE(w.CurrentItem(), item);
        QVERIFY(item->isSelected());
        QCOMPARE(w.GetPropFrame()->GetPage(), page);
        QCOMPARE(current.count(), 0);
        QCOMPARE(contents.count(), from == to ? 0 : 1);
        QVERIFY(item->isExpanded());
        QVERIFY(item->parent()->isExpanded());
        // The moved tree saves and reads back as it stands.
        LayoutDialog again;
        QCOMPARE(again.restore(widgetSet(widgets(), d.layoutBlocks())), QByteArray());
        QCOMPARE(again.layoutBlocks(), d.layoutBlocks());
    }

    // A box that has MenuBar_1 as its menu bar cannot move into the item
    // holding that bar; a tree that has it there all the same is laid out
    // without the bar in that box, which would put the bar inside itself.
    void menuBarAroundItsLayout()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgetBlock("MenuBar", "MenuBar_1") + widgetBlock("PushButton", "PushButton_1"),
                            box("1") + widget("1.1", "MenuBar_1") +
                                box("1.2", "TopToBottom", 5, 5, QString(), 0, 1, "MenuBar_1") +
                                widget("1.2.1", "PushButton_1")));
        LayoutWnd& w = d.helper.GetLayoutWnd();
        LayoutItem* inner = at(d, {2});
        w.GetTreeView()->setCurrentItem(inner);
        // An empty widget item above would normally accept the box, so right is off only because
        // that item holds the box's own menu bar.
        QCOMPARE(enabledMoves(w), QString("U---"));

        // Goes round the window's check by moving the item directly in the tree. takeChild()
        // passes ownership to the caller and addChild() takes it over. Nothing is notified this
        // way, so the preview has to be updated by hand.
        at(d, {1})->addChild(d.root()->takeChild(1));
        d.helper.UpdateLayout();
        QCOMPARE(d.live("MenuBar_1")->parentWidget(), d.frame);
        // The box is still built on the menu bar, with the push button in it; what is dropped is
        // the bar's role inside that box.
        QCOMPARE(d.live("PushButton_1")->parentWidget(), d.live("MenuBar_1"));
    }

    void accelerators()
    {
        LayoutDialog d;
        d.restore(widgetSet(widgets(), tree()));
        LayoutWnd& w = d.helper.GetLayoutWnd();
        QCOMPARE(w.GetMoveShortcut(LayoutWnd::MoveUp)->key(), QKeySequence("Ctrl+Up"));
        QCOMPARE(w.GetMoveShortcut(LayoutWnd::MoveRight)->key(), QKeySequence("Ctrl+Right"));
        // Same order as the insert actions and as the letters in enabledInserts().
        const char* keys[] = {"Ctrl+B", "Ctrl+P", "Ctrl+T", "Ctrl+G", "Ctrl+R", "Ctrl+S", "Ctrl+W"};
        const char* texts[] = {"&Box Layout", "S&pacing",     "S&tretch", "&Grid Layout",
                               "Grid &Row",   "Grid &Spacer", "&Widget"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(w.GetInsertAction(i)->shortcut(), QKeySequence(keys[i]));
            QCOMPARE(w.GetInsertAction(i)->text(), QString(texts[i]));
        }
        QCOMPARE(w.GetInsertButton(0)->text(), QString("Insert a QBoxLayout (Ctrl + B)"));
        QCOMPARE(w.GetMoveButton(LayoutWnd::MoveLeft)->text(),
                 QString("Move Selected Item Left (Ctrl + Left)"));
    }

    // Leaving an edited page applies it, rebuilds the preview and, unlike the
    // old program, marks the document changed; the Apply button reports every use.
    void pageApplication()
    {
        LayoutDialog d;
        d.restore(widgetSet(widgets(), tree()));
        LayoutWnd& w = d.helper.GetLayoutWnd();
        QSignalSpy changed(d.set, &WidgetLayout::Changed);
        w.GetTreeView()->setCurrentItem(at(d, {2}));
        w.GetTreeView()->setCurrentItem(at(d, {3}));
        // Leaving a page whose values were not touched must not mark the document changed.
        QCOMPARE(changed.count(), 0);
        w.GetPropFrame()->GetPage()->findChild<QLineEdit*>("LineEdit_1")->setText("4");
        w.GetTreeView()->setCurrentItem(at(d, {1}));
        // The edit counts once, although leaving the page updates both the item and the preview.
        QCOMPARE(changed.count(), 1);
        QVERIFY(d.layoutBlocks().contains("Box_Stretch-1.3{\n\tStretch {4}\n}\n"));
        w.GetPropFrame()->GetApplyButton()->click();
        // The box page was not edited, so this count comes from the Apply button alone. The spacer
        // below repeats the check with another kind of page.
        QCOMPARE(changed.count(), 2);
        w.GetTreeView()->setCurrentItem(at(d, {4, 1, 1}));
        w.GetPropFrame()->GetApplyButton()->click();
        QCOMPARE(changed.count(), 3);
    }

    // The whole tree built through the window's commands and pages.
    void treeBuiltInTheWindow()
    {
        LayoutDialog d;
        d.restore(widgetSet(widgets(), QString()));
        LayoutWnd& w = d.helper.GetLayoutWnd();
        QSignalSpy contents(&w, &LayoutWnd::ContentsChanged);
        QTreeWidget* view = w.GetTreeView();
        w.InsertBoxLayout();
        // The page belongs to the item that is current now, so this pointer is fetched again once
        // another item has been selected.
        auto* page = w.GetPropFrame()->GetPage();
        page->findChild<QRadioButton*>("RadioButton_1")->click();
        page->findChild<QLineEdit*>("LineEdit_3")->setText("main");
        w.GetPropFrame()->GetApplyButton()->click();
        QCOMPARE(d.root()->text(0), QString("Box Layout (main)"));
        w.InsertLayoutWidget();
        w.InsertBoxSpacing();
        w.InsertGridLayout();
        // Inserts do not change the current item, which is still the root. The grid has to be
        // selected before a row can go into it, and then the row before its cells.
        view->setCurrentItem(at(d, {3}));
        w.InsertGridRow();
        view->setCurrentItem(at(d, {3, 1}));
        w.InsertLayoutWidget();
        w.InsertGridSpacer();
        view->setCurrentItem(at(d, {1}));       // the first free widget goes in, untouched
        view->setCurrentItem(at(d, {3, 1, 1})); // and the next one
        view->setCurrentItem(at(d, {2}));
        page = w.GetPropFrame()->GetPage();
        page->findChild<QLineEdit*>("LineEdit_1")->setText("12");
        view->setCurrentItem(d.root());
        QCOMPARE(contents.count(), 12);
        using namespace Block;
        // Nobody adds columns by hand: two cells in the row are enough for the grid to be written
        // with two column entries.
        const QString expected = box("1", "LeftToRight", 5, 5, "main") + widget("1.1", "Frame_1") +
                                 spacing("1.2", 12) + grid("1.3", {"5 1", "5 1"}) + row("1.3.1") +
                                 widget("1.3.1.1", "PushButton_1") + spacer("1.3.1.2");
        QCOMPARE(d.layoutBlocks(), expected);
        QCOMPARE(at(d, {1})->text(0), QString("Frame_1"));
        LayoutDialog again;
        QCOMPARE(again.restore(widgetSet(widgets(), d.layoutBlocks())), QByteArray());
        QCOMPARE(again.layoutBlocks(), expected);
    }

    // The page shown after reading is built from the values read.
    void pageAfterReading()
    {
        using namespace Block;
        LayoutDialog d;
        // LeftToRight differs from the TopToBottom that box() writes by default, so a page built
        // before the values were read would show the wrong button.
        d.restore(widgetSet(widgets(), box("1", "LeftToRight") + spacing("1.1")));
        LayoutWnd& w = d.helper.GetLayoutWnd();
        QCOMPARE(w.CurrentItem(), d.root());
        QVERIFY(w.GetPropFrame()->GetPage()->findChild<QRadioButton*>("RadioButton_1")->isChecked());
        w.GetTreeView()->setCurrentItem(at(d, {1}));
        // Selecting the spacing leaves the root's page. Had that page held stale values, applying
        // them would have changed the direction in the saved text.
        QCOMPARE(d.layoutBlocks(), box("1", "LeftToRight") + spacing("1.1"));
    }

    void closing()
    {
        LayoutDialog d;
        LayoutWnd& w = d.helper.GetLayoutWnd();
        QSignalSpy closed(d.set, &WidgetLayout::LayoutWndClosed);
        d.set->ShowLayoutWindow(true);
        QVERIFY(w.isVisible());
        // The window's own Close() and QWidget's close() have to behave alike, each reporting the
        // closing once. Close() only hides the window, so the same object can be shown again.
        w.Close();
        QVERIFY(!w.isVisible());
        QCOMPARE(closed.count(), 1);
        d.set->ShowLayoutWindow(true);
        w.close();
        QCOMPARE(closed.count(), 2);
    }
};

QTEST_MAIN(TestLayoutWnd)
#include "tst_layoutwnd.moc"
