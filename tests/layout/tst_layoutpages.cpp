/*
 * Restores a layout from text, opens the property pages of its items and plays the user: fields
 * are found by object name, edited and applied, and then the item is inspected. Apply() moves the
 * values from page to item, and its result tells whether the page counts as changed, not whether
 * each value was accepted. The dialog is declared before the pages in each test, so pages are
 * destroyed before the items they edit. Tests that provoke a message put a ScriptedPrompt in place
 * before calling Apply() and read the texts from it.
 */
#include "layouttest.h"
#include "scriptedprompt.h"

#include "layout/boxlayoutitem.h"
#include "layout/boxspacingitem.h"
#include "layout/boxstretchitem.h"
#include "layout/gridlayoutitem.h"
#include "layout/gridlayoutproppage.h"
#include "layout/gridrowitem.h"
#include "layout/layoutitemproppage.h"
#include "layout/layoutwidgetitem.h"
#include "shell/prompt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

// Each item page filled from its item and applied back.
class TestLayoutPages : public QObject
{
    Q_OBJECT

    static QString widgets()
    {
        // The names are declared out of order, so the sorting of the combo boxes shows: they must
        // list MenuBar_1, MenuBar_2, PushButton_1, b_lower, with capitals before small letters.
        return widgetBlock("PushButton", "b_lower") + widgetBlock("PushButton", "PushButton_1") +
               widgetBlock("Frame", "Frame_1") + widgetBlock("MenuBar", "MenuBar_2") +
               widgetBlock("MenuBar", "MenuBar_1");
    }

    // Opens the page as the editor would for this item. Whether the item is the root is passed
    // along, because the root offers a border and a nested layout a stretch. The returned pointer
    // owns the page.
    static std::unique_ptr<LayoutItemPropPage> page(LayoutDialog& d, LayoutItem* item)
    {
        return std::unique_ptr<LayoutItemPropPage>(
            item->CreatePropertyPage(nullptr, item == d.root(), d.set));
    }

    template <typename T> static T* child(const std::unique_ptr<LayoutItemPropPage>& p, const char* name)
    {
        // QVERIFY cannot be used here, since on failure it returns without a value. qFatal ends
        // the whole run instead, which is better than handing out a null pointer that the caller
        // would use at once.
        T* found = p->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }

    static QStringList entries(QComboBox* combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }

private slots:
    void boxPage()
    {
        using namespace Block;
        LayoutDialog d;
        // After the direction come border 3, auto border 4, the name, strut 6, stretch 2 and the
        // menu bar; the fields are checked against these different numbers, so two mixed-up fields
        // would show.
        d.restore(widgetSet(widgets(), box("1", "TopToBottom", 3, 4, "top", 6, 2, "MenuBar_2") + box("1.1")));
        auto* top = static_cast<BoxLayoutItem*>(d.root());
        auto p = page(d, top);
        QCOMPARE(p->metaObject()->className(), "BoxLayoutPropPage");
        QCOMPARE(p->metaObject()->superClass()->className(), "BoxLayoutPropPageData");
        // The buttons are numbered from 1 and the directions from 0. TopToBottom is 2 in Qt, hence
        // RadioButton_3, and clicking RadioButton_1 further down gives 0.
        QVERIFY(child<QRadioButton>(p, "RadioButton_3")->isChecked());
        QVERIFY(child<QLineEdit>(p, "LineEdit_1")->isEnabled());
        QVERIFY(!child<QLineEdit>(p, "LineEdit_4")->isEnabled());
        QVERIFY(!child<QLabel>(p, "Label_4")->isEnabled());
        QCOMPARE(child<QLineEdit>(p, "LineEdit_1")->text(), QString("3"));
        QCOMPARE(child<QLineEdit>(p, "LineEdit_2")->text(), QString("4"));
        QCOMPARE(child<QLineEdit>(p, "LineEdit_3")->text(), QString("top"));
        QCOMPARE(child<QLineEdit>(p, "LineEdit_4")->text(), QString("2"));
        QCOMPARE(child<QLineEdit>(p, "LineEdit_5")->text(), QString("6"));
        auto* menu = child<QComboBox>(p, "ComboBox_1");
        // The entry for no menu bar always comes first and the bars follow in sorted order, so
        // MenuBar_2 has index 2 although it was declared before MenuBar_1.
        QCOMPARE(entries(menu), QStringList({"(None)", "MenuBar_1", "MenuBar_2"}));
        QCOMPARE(menu->currentIndex(), 2);
        // An untouched page reports no change but still writes its values. The name is set again
        // in passing, which is why the tree text now shows (top), something that reading a file
        // alone does not do.
        QVERIFY(!p->Apply());
        QVERIFY(d.layoutBlocks().startsWith(box("1", "TopToBottom", 3, 4, "top", 6, 2, "MenuBar_2")));
        QCOMPARE(top->text(0), QString("Box Layout (top)"));

        child<QRadioButton>(p, "RadioButton_1")->click();
        // Negative borders are accepted; only text that is no number is refused.
        child<QLineEdit>(p, "LineEdit_1")->setText("-3");
        child<QLineEdit>(p, "LineEdit_4")->setText("9"); // disabled, written all the same
        menu->setCurrentIndex(0);
        // Applying does not reset the changed flag, so a second call with nothing edited in
        // between returns true as well.
        QVERIFY(p->Apply());
        QVERIFY(p->Apply());
        QCOMPARE(top->GetDirection(), 0);
        QCOMPARE(top->GetBorder(), -3);
        QCOMPARE(top->GetStretch(), 9);
        QVERIFY(!top->GetMenu());

        // A nested box: the stretch counts, the border does not; no direction is checked.
        static_cast<BoxLayoutItem*>(top->ChildItem(0))->SetDirection(7);
        // No button stands for direction 7, so none is checked on this page.
        auto nested = page(d, top->ChildItem(0));
        QVERIFY(!child<QLineEdit>(nested, "LineEdit_1")->isEnabled());
        QVERIFY(child<QLineEdit>(nested, "LineEdit_4")->isEnabled());
        for (const char* name : {"RadioButton_1", "RadioButton_2", "RadioButton_3", "RadioButton_4"})
            QVERIFY(!child<QRadioButton>(nested, name)->isChecked());
        QCOMPARE(child<QComboBox>(nested, "ComboBox_1")->currentIndex(), 0);
        // With no button checked Apply() writes direction 0, so the 7 is lost although nobody
        // edited the page.
        nested->Apply();
        QCOMPARE(static_cast<BoxLayoutItem*>(top->ChildItem(0))->GetDirection(), 0);
    }

    // A field that holds no number, or a name a file cannot hold, keeps the old value and says so.
    void badValuesAreRefused()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgets(), box("1", "TopToBottom", 3, 4, "top")));
        auto* top = static_cast<BoxLayoutItem*>(d.root());
        auto p = page(d, top);
        ScriptedPrompt prompt;
        // setText() goes past the validators of the fields, so these values reach Apply(), which
        // has to refuse them itself.
        child<QLineEdit>(p, "LineEdit_1")->setText("abc");
        child<QLineEdit>(p, "LineEdit_2")->setText("");
        child<QLineEdit>(p, "LineEdit_3")->setText("a}b");
        // The result is true although all three values are refused, because the fields were
        // edited.
        QVERIFY(p->Apply());
        QCOMPARE(top->GetBorder(), 3);
        QCOMPARE(top->GetAutoBorder(), 4);
        QCOMPARE(top->GetName(), QString("top"));
        // There is one message per refused field, in the order border, auto border, name.
        QCOMPARE(prompt.messageTexts().size(), 3);
        QVERIFY(prompt.messageTexts().at(0).contains("whole number"));
        QVERIFY(prompt.messageTexts().at(2).contains("}"));
        // A refused field is filled again with the value the item kept.
        QCOMPARE(child<QLineEdit>(p, "LineEdit_1")->text(), QString("3"));
        // The fields take only numbers as typed.
        QLineEdit* field = child<QLineEdit>(p, "LineEdit_5");
        field->clear();
        // Typed keys do pass the validator, which swallows the x and leaves 12.
        QTest::keyClicks(field, "1x2");
        QCOMPARE(field->text(), QString("12"));
    }

    void changedFlag()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgets(), box("1") + spacing("1.1")));
        auto p = page(d, d.root()->ChildItem(0));
        QVERIFY(!p->Apply());
        QLineEdit* field = child<QLineEdit>(p, "LineEdit_1");
        // The spacing starts at 7 and ends at 7. The flag records that something was edited, not
        // that the result differs from the item.
        field->setText("8");
        field->setText("7");
        QVERIFY(p->Apply());
        QCOMPARE(static_cast<BoxSpacingItem*>(d.root()->ChildItem(0))->GetSpacing(), 7);
    }

    void smallPages()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgets(), grid("1") + row("1.1") + spacer("1.1.1")));
        d.helper.GetLayoutWnd().GetTreeView()->setCurrentItem(d.root());
        // New items through the window carry the defaults.
        LayoutItem* boxInRow = CreateLayoutItem(Box_Layout, d.root()->ChildItem(0));
        LayoutItem* spacingItem = CreateLayoutItem(Box_Spacing, boxInRow);
        LayoutItem* stretchItem = CreateLayoutItem(Box_Stretch, boxInRow);
        // These two items were created directly and never read from a block, so 7 and 1 are the
        // defaults of the item classes themselves.
        auto spacingPage = page(d, spacingItem);
        QCOMPARE(child<QLineEdit>(spacingPage, "LineEdit_1")->text(), QString("7"));
        QCOMPARE(child<QLabel>(spacingPage, "Label_1")->text(), QString("Amount of spacing:"));
        auto stretchPage = page(d, stretchItem);
        QCOMPARE(child<QLineEdit>(stretchPage, "LineEdit_1")->text(), QString("1"));
        child<QLineEdit>(stretchPage, "LineEdit_1")->setText("3");
        QVERIFY(stretchPage->Apply());
        QCOMPARE(static_cast<BoxStretchItem*>(stretchItem)->GetStretch(), 3);
        auto rowPage = page(d, d.root()->ChildItem(0));
        QCOMPARE(child<QLineEdit>(rowPage, "LineEdit_1")->text(), QString("1"));
        QCOMPARE(child<QLineEdit>(rowPage, "LineEdit_2")->text(), QString("0"));
        child<QLineEdit>(rowPage, "LineEdit_2")->setText("25");
        QVERIFY(rowPage->Apply());
        QCOMPARE(static_cast<GridRowItem*>(d.root()->ChildItem(0))->GetSpacing(), 25);
        // The box created above went in behind the spacer, so the row's first child is still the
        // spacer from the text.
        auto spacerPage = page(d, d.root()->ChildItem(0)->ChildItem(0));
        QCOMPARE(child<QLabel>(spacerPage, "Label_3")->text(), QString("No Properties"));
        // A page without fields has nothing to edit and never counts as changed.
        QVERIFY(!spacerPage->Apply());
        // A No_Layout item has no page: the result is null, so whoever asks for a page must be
        // ready for that.
        QVERIFY(!CreateRootLayoutItem(No_Layout, d.helper.GetLayoutWnd().GetTreeView())
                     ->CreatePropertyPage(nullptr, true, d.set));
    }

    void gridPage()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgets(), box("1") + grid("1.1", {}, 2, 3, "cells", "MenuBar_1", 4) +
                                           row("1.1.1") + spacer("1.1.1.1") + spacer("1.1.1.2") +
                                           row("1.1.2") + spacer("1.1.2.1") + spacer("1.1.2.2") +
                                           spacer("1.1.2.3") + grid("1.2")));
        auto* item = static_cast<GridLayoutItem*>(d.root()->ChildItem(0));
        // The page opens on the columns of the widest row.
        item->GetColumns().clear();
        // Row 1.1.2 is the widest with three cells. The item's columns were just emptied, so the
        // page has to make three entries of its own, each with spacing 5 and stretch 1.
        auto p = page(d, item);
        auto* list = child<QListWidget>(p, "ListBox_1");
        QCOMPARE(list->count(), 3);
        // An entry reads as the column's number counted from 1, its spacing and its stretch.
        QCOMPARE(list->item(0)->text(), QString("1 - 5, 1"));
        QCOMPARE(list->item(2)->text(), QString("3 - 5, 1"));
        QVERIFY(!child<QLineEdit>(p, "LineEdit_6")->isEnabled());
        QVERIFY(child<QLineEdit>(p, "LineEdit_11")->isEnabled());
        QCOMPARE(child<QLineEdit>(p, "LineEdit_11")->text(), QString("4"));
        QCOMPARE(child<QComboBox>(p, "ComboBox_2")->currentText(), QString("MenuBar_1"));
        QCOMPARE(child<QLineEdit>(p, "LineEdit_8")->text(), QString("cells"));
        // The fields for a column stay disabled until a column is selected, as there would be no
        // entry to write to.
        QVERIFY(!child<QLineEdit>(p, "LineEdit_9")->isEnabled());
        // Filling in the default columns does not count as a change by the user.
        QVERIFY(!p->Apply());

        // Selecting an entry loads its numbers into both fields, and from then on each edit
        // rewrites that entry at once: 2 - 5, 1 becomes 2 - 8, 1 and then 2 - 8, -4.
        list->setCurrentRow(1);
        QVERIFY(child<QLineEdit>(p, "LineEdit_9")->isEnabled());
        QCOMPARE(child<QLineEdit>(p, "LineEdit_9")->text(), QString("5"));
        QCOMPARE(child<QLineEdit>(p, "LineEdit_10")->text(), QString("1"));
        child<QLineEdit>(p, "LineEdit_9")->setText("8");
        QCOMPARE(list->item(1)->text(), QString("2 - 8, 1"));
        child<QLineEdit>(p, "LineEdit_10")->setText("-4");
        QCOMPARE(list->item(1)->text(), QString("2 - 8, -4"));
        // A field holding no number while it is retyped leaves the row's number alone.
        child<QLineEdit>(p, "LineEdit_10")->setText("");
        QCOMPARE(list->item(1)->text(), QString("2 - 8, -4"));
        // LineEdit_10 is still empty at this point. Changing the selection must load the first
        // column's numbers without writing the leftovers into either entry, which the values after
        // Apply() confirm: column 1 keeps -4 and column 0 keeps 1.
        list->setCurrentRow(0);
        QCOMPARE(child<QLineEdit>(p, "LineEdit_9")->text(), QString("5"));
        QVERIFY(p->Apply());
        // The edits lived only in the list's texts until Apply() moved them into the item.
        QCOMPARE(item->GetColumns().at(1).spacing, 8);
        QCOMPARE(item->GetColumns().at(1).stretch, -4);
        QCOMPARE(item->GetColumns().at(0).stretch, 1);
        QCOMPARE(item->text(0), QString("Grid Layout (cells)"));

        // A grid without cells has no columns to edit; one in a box has no border.
        auto empty = page(d, d.root()->ChildItem(1));
        QVERIFY(!child<QGroupBox>(empty, "GroupBox_1")->isEnabled());
        QVERIFY(!child<QListWidget>(empty, "ListBox_1")->isEnabled());
        QVERIFY(!child<QLabel>(empty, "Label_11")->isEnabled());
    }

    void parseColumnRow_data()
    {
        // The leading column number is skipped and not returned. In 2 - -4, 1 the first minus is
        // the separator and the second the sign, so the spacing is -4. Parts that are no numbers
        // give 0.
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("stretch");
        QTest::newRow("plain") << "2 - 8, 1" << 8 << 1;
        QTest::newRow("negative") << "2 - -4, 1" << -4 << 1;
        QTest::newRow("letters") << "3 - x, y" << 0 << 0;
    }
    void parseColumnRow()
    {
        QFETCH(QString, row);
        QFETCH(int, spacing);
        QFETCH(int, stretch);
        // Both start at -1, a value no row expects, so that a 0 proves it was written by the
        // parser.
        int a = -1, b = -1;
        GridLayoutPropPage::ParseColumnRow(row, &a, &b);
        QCOMPARE(a, spacing);
        QCOMPARE(b, stretch);
    }

    void widgetPage()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgets(), box("1") + widget("1.1") + grid("1.2", {"5 1"}) + row("1.2.1") +
                                           widget("1.2.1.1", "Frame_1", 3, 9)));
        auto* empty = static_cast<LayoutWidgetItem*>(d.root()->ChildItem(0));
        auto p = page(d, empty);
        auto* combo = child<QComboBox>(p, "ComboBox_3");
        // Frame_1 is absent because another item holds it; the list offers only widgets that are
        // still free.
        QCOMPARE(entries(combo), QStringList({"MenuBar_1", "MenuBar_2", "PushButton_1", "b_lower"}));
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(child<QRadioButton>(p, "RadioButton_2")->isChecked());
        QVERIFY(child<QRadioButton>(p, "RadioButton_5")->isChecked());
        QVERIFY(child<QLineEdit>(p, "LineEdit_11")->isEnabled());
        // Nobody edited the page, yet it counts as changed: the item had no widget and the page
        // preselected the first free one, so applying gives it MenuBar_1. The two checked buttons
        // together make up the alignment 36.
        QVERIFY(p->Apply());
        QCOMPARE(empty->GetWidget(), d.widget("MenuBar_1"));
        QCOMPARE(empty->GetAlignment(), 36);

        // An item holding a widget lists it last; a cell of a row has no box stretch.
        auto* held = static_cast<LayoutWidgetItem*>(d.root()->ChildItem(1)->ChildItem(0)->ChildItem(0));
        // This page is opened after the first was applied, so MenuBar_1 is taken by now and no
        // longer offered.
        auto q = page(d, held);
        combo = child<QComboBox>(q, "ComboBox_3");
        QCOMPARE(entries(combo), QStringList({"MenuBar_2", "PushButton_1", "b_lower", "Frame_1"}));
        QCOMPARE(combo->currentText(), QString("Frame_1"));
        // The alignment is a combination of one value from each group of buttons: 9 is 1 | 8,
        // which checks RadioButton_1 and RadioButton_4.
        QVERIFY(child<QRadioButton>(q, "RadioButton_1")->isChecked());
        QVERIFY(child<QRadioButton>(q, "RadioButton_4")->isChecked());
        QVERIFY(!child<QLineEdit>(q, "LineEdit_11")->isEnabled());
        QVERIFY(!q->Apply());
        QCOMPARE(held->GetAlignment(), 9);
        // The stretch field is disabled in a grid cell, but the number read from the text is kept
        // and not reset.
        QCOMPARE(held->GetBoxStretch(), 3);
        combo->setCurrentIndex(1);
        child<QRadioButton>(q, "RadioButton_3")->click();
        QVERIFY(q->Apply());
        QCOMPARE(held->GetWidget(), d.widget("PushButton_1"));
        // Taking another widget releases the old one, which can then be placed by a different
        // item. Only the first group's part of the alignment changes, from 1 to 2, while the 8
        // stays.
        QVERIFY(!d.widget("Frame_1")->IsInLayout());
        QCOMPARE(held->GetAlignment(), 2 | 8);
    }

    // A layout never lies inside its own menu bar: a box inside the item
    // holding MenuBar_1 cannot take that bar, and that item cannot take the
    // bar the box has; each page says so and keeps what it had.
    void menuBarAroundItsLayout()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgets(), box("1") + widget("1.1", "MenuBar_1") +
                                           box("1.1.1", "TopToBottom", 5, 5, QString(), 0, 1, "MenuBar_2")));
        auto* holder = static_cast<LayoutWidgetItem*>(d.root()->ChildItem(0));
        auto* inner = static_cast<BoxLayoutItem*>(holder->ChildItem(0));
        ScriptedPrompt prompt;
        auto p = page(d, inner);
        auto* menu = child<QComboBox>(p, "ComboBox_1");
        // The list does offer the bar that surrounds the box; the refusal comes only with Apply(),
        // which also sets the combo box back to the bar that was kept.
        menu->setCurrentText("MenuBar_1");
        p->Apply();
        QCOMPARE(inner->GetMenu(), d.widget("MenuBar_2"));
        QCOMPARE(menu->currentText(), QString("MenuBar_2"));
        QCOMPARE(prompt.messageTexts(),
                 QStringList({"The menu bar MenuBar_1 holds this layout and cannot be its "
                              "menu bar; the menu bar MenuBar_2 is kept."}));

        auto q = page(d, holder);
        child<QComboBox>(q, "ComboBox_3")->setCurrentText("MenuBar_2");
        q->Apply();
        QCOMPARE(holder->GetWidget(), d.widget("MenuBar_1"));
        // Serving as a layout's menu bar does not place a widget in the layout. That is why
        // MenuBar_2 could be chosen on this page at all, and the refused choice must leave it that
        // way.
        QVERIFY(!d.widget("MenuBar_2")->IsInLayout());
        QCOMPARE(prompt.messageTexts().size(), 2);
        QCOMPARE(prompt.messageTexts().at(1),
                 QString("The menu bar MenuBar_2 cannot hold a layout that has it as "
                         "its menu bar; the item keeps its widget."));
    }

    void widgetPageWithoutFreeWidgets()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgetBlock("Frame", "Frame_1"),
                            box("1") + widget("1.1", "Frame_1", 1, 0) + widget("1.2")));
        // The only widget is held by the first item, so the second has nothing to offer or to
        // preselect, and applying its page changes nothing.
        auto p = page(d, d.root()->ChildItem(1));
        QVERIFY(!child<QComboBox>(p, "ComboBox_3")->isEnabled());
        QVERIFY(!child<QLabel>(p, "Label_15")->isEnabled());
        QVERIFY(!p->Apply());
        QVERIFY(!static_cast<LayoutWidgetItem*>(d.root()->ChildItem(1))->GetWidget());
        auto q = page(d, d.root()->ChildItem(0));
        // Alignment 0 matches no button in either group. Applying with none checked has to leave
        // it at 0 and not fall back to a default pair.
        for (const char* name : {"RadioButton_1", "RadioButton_2", "RadioButton_3", "RadioButton_4",
                                 "RadioButton_5", "RadioButton_6"})
            QVERIFY(!child<QRadioButton>(q, name)->isChecked());
        q->Apply();
        QCOMPARE(static_cast<LayoutWidgetItem*>(d.root()->ChildItem(0))->GetAlignment(), 0);
    }
};

// Runs the private slots as tests, taking a slot whose name ends in _data as the source of rows
// for its namesake.
QTEST_MAIN(TestLayoutPages)
#include "tst_layoutpages.moc"
