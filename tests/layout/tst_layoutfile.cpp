/*
 * Feeds the text of a widget set into a LayoutDialog and compares what comes out: restore() gives
 * the messages reported while reading, layoutBlocks() the item blocks written back from the tree.
 * Written paths follow from an item's place in the tree, so an item hung in the wrong spot shows
 * as a changed line. The data-driven tests pair an input with the text it must be saved as, so one
 * function checks mending, dropping and refusing alike. Other tests look at live widgets,
 * generated code, the clipboard and the name tables. Each test makes its own LayoutDialog, so no
 * tree carries over to the next.
 */
#include "layouttest.h"

#include "layout/boxlayoutitem.h"
#include "layout/gridlayoutitem.h"
#include "layout/layoutwidgetitem.h"

#include "testsupport.h"

#include <QtTest>

// Layout item blocks: read into the tree by their paths, written back in
// pre-order, problems reported on standard error while reading goes on.
class TestLayoutFile : public QObject
{
    Q_OBJECT

    static QString widgets()
    {
        // The widgets that item blocks can name. PushButton_1 serves where a widget is wanted that
        // is no menu bar and MenuBar_1 where one is, while Missing_1 and Nothing must stay out of
        // this set, because rows below rely on their lookup failing.
        return widgetBlock("PushButton", "PushButton_1", "10 10 100 30") +
               widgetBlock("PushButton", "PushButton_2", "10 50 100 30", "okButton") +
               widgetBlock("Frame", "Frame_1", "120 10 150 100") +
               widgetBlock("Label", "Label_1", "130 20 50 20") +
               widgetBlock("MenuBar", "MenuBar_1", "0 0 300 25");
    }

    // Boxes nested levels deep, the innermost one holding a spacing.
    static QString deepBoxes(int levels)
    {
        // The path gains .1 after each box, so when the loop ends it already names a child of the
        // innermost box, which is where the spacing goes. With levels 2 the boxes are 1 and 1.1
        // and the spacing is 1.1.1. Direction and border change with the level, so two
        // neighbouring levels that got swapped would show in the text.
        QString text;
        QString path = "1";
        for (int level = 0; level < levels; ++level, path += ".1")
            text += Block::box(path, level % 2 ? "LeftToRight" : "TopToBottom", level % 7);
        return text + Block::spacing(path, 3);
    }

private slots:
    void roundTrip_data()
    {
        // Each row must come back letter for letter, so its text has to be in the form that is
        // written: pre-order, siblings numbered from 1 without gaps, and as many columns in a grid
        // as its widest row has cells. Input in another form belongs in paths_data().
        QTest::addColumn<QString>("items");
        using namespace Block;
        QTest::newRow("no layout") << QString();
        // Spacing 0, stretch 0 and a widget item that names no widget are entries in their own
        // right and must survive; dropping the stretch at 1.5 would turn 1.6 into 1.5.
        QTest::newRow("box with every entry")
            << box("1") + widget("1.1", "PushButton_1") + spacing("1.2") + stretch("1.3") +
                   box("1.4", "LeftToRight", 3, 4, "row", 20, 2) + widget("1.4.1", "PushButton_2", 0, 1) +
                   spacing("1.4.2", 0) + stretch("1.5", 0) + widget("1.6");
        QTest::newRow("other directions and a menu bar")
            << box("1", "BottomToTop", 0, 0, QString(), 0, 1, "MenuBar_1") + box("1.1", "RightToLeft");
        // The widest row, 1.1, has the three cells 1.1.1 to 1.1.3, which matches the three column
        // entries. Row 1.2 has no cells, and the grid at 1.3.1 has no rows and therefore no
        // columns.
        QTest::newRow("grid with rows, cells and columns")
            << grid("1", {"5 1", "10 0", "0 3"}, 2, 3, "cells", "MenuBar_1", 4) + row("1.1", 2, 30) +
                   widget("1.1.1", "PushButton_1", 1, 8) + spacer("1.1.2") + box("1.1.3") +
                   widget("1.1.3.1", "PushButton_2") + row("1.2") + row("1.3", 0, 0) + grid("1.3.1") +
                   spacer("1.3.2");
        // A widget item can carry a layout whatever it holds: a frame, a push button, or no widget
        // at all as 1.3 does.
        QTest::newRow("layouts carried by widgets")
            << box("1") + widget("1.1", "Frame_1") + grid("1.1.1", {"5 1"}) + row("1.1.1.1") +
                   widget("1.1.1.1.1", "Label_1") + widget("1.2", "PushButton_1") + box("1.2.1") +
                   widget("1.3") + box("1.3.1");
        // Large trees read as small ones do (their cost is measured by scripts/bench.sh).
        QString wide = box("1");
        // Odd numbers become spacings and even ones stretches, with varying amounts, so a lost
        // entry or two swapped neighbours change the text: 1.1 is spacing 1, 1.2 is stretch 2 and
        // 1.6 is stretch 0.
        for (int i = 1; i <= 3000; ++i)
            wide += i % 2 ? spacing("1." + QString::number(i), i % 50)
                          : stretch("1." + QString::number(i), i % 3);
        QTest::newRow("three thousand entries in one box") << wide;
        // With the spacing at the bottom this makes 301 levels, well within the 1000 that reading
        // accepts.
        QTest::newRow("boxes three hundred deep") << deepBoxes(300);
    }
    void roundTrip()
    {
        QFETCH(QString, items);
        LayoutDialog d;
        // Reading must also be silent: a message would mean that a key or an item was refused,
        // even if the saved text happened to match.
        QCOMPARE(d.restore(widgetSet(widgets(), items)), QByteArray());
        QCOMPARE(d.layoutBlocks(), items);
        // The saved text reads back into the same tree.
        LayoutDialog again;
        QCOMPARE(again.restore(widgetSet(widgets(), d.layoutBlocks())), QByteArray());
        QCOMPARE(again.layoutBlocks(), items);
    }

    // Every level of a deep tree is generated, each inside the one above it.
    void deepTreeCode()
    {
        LayoutDialog d;
        QCOMPARE(d.restore(widgetSet(widgets(), deepBoxes(300))), QByteArray());
        // Blank lines are dropped because the count below covers statements only: 300
        // declarations, 300 struts, 299 addLayout calls (the outermost box has no parent) and 1
        // spacing make 900.
        const QStringList lines = d.layoutCode().split('\n', Qt::SkipEmptyParts);
        // A declaration and a strut per box, an addLayout per inner box, the spacing.
        QCOMPARE(lines.size(), 300 * 3 - 1 + 1);
        // A box's variable is its path with underscores. The loop adds 298 parts to the first one,
        // which names box 299, the parent of the innermost; one more _1 names box 300. That box
        // has level 299 counted from 0, an odd number, hence LeftToRight.
        QString inner = "paneforge_layout_1";
        for (int level = 1; level < 299; ++level)
            inner += "_1";
        QCOMPARE(lines.at(lines.size() - 4),
                 "\tQBoxLayout* " + inner + "_1 = new QBoxLayout( QBoxLayout::LeftToRight, 5, NULL );");
        // The last four lines also fix the order of the statements: a box is declared, added to
        // its parent and only then filled.
        QCOMPARE(lines.at(lines.size() - 3), "\t" + inner + "->addLayout( " + inner + "_1, 1 );");
        QCOMPARE(lines.at(lines.size() - 2), "\t" + inner + "_1->addStrut( 0 );");
        QCOMPARE(lines.last(), "\t" + inner + "_1->addSpacing( 3 );");
    }

    void paths_data()
    {
        // items is what is read, saved is what the tree writes afterwards, and errors is the exact
        // text reported meanwhile. Where errors is empty, the oddity is mended silently.
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QByteArray>("errors");
        using namespace Block;
        const QString root = box("1");
        // An item is appended to the parent that its path names without the last number, so 1.7,
        // arriving third, is saved as 1.3.
        QTest::newRow("the last number is not used")
            << root + spacing("1.1") + spacing("1.2") + stretch("1.7")
            << root + spacing("1.1") + spacing("1.2") + stretch("1.3") << QByteArray();
        // The LeftToRight box arrives first and becomes 1.1 although its path says 1.2; siblings
        // are not sorted by their numbers.
        QTest::newRow("siblings in arrival order")
            << root + box("1.2", "LeftToRight") + box("1.1", "RightToLeft")
            << root + box("1.1", "LeftToRight") + box("1.2", "RightToLeft") << QByteArray();
        // There is no item 1.5 to hold 1.5.1. Its Border pair has to vanish with it, not end up in
        // the spacing read just before, and the stretch that follows is placed as usual.
        QTest::newRow("below a missing item, with its pairs")
            << root + spacing("1.1") + spacing("1.2") + "Box_Layout-1.5.1{\n\tBorder {9}\n}\n" +
                   stretch("1.3")
            << root + spacing("1.1") + spacing("1.2") + stretch("1.3") << QByteArray();
        // A 0 inside a path leads to the same child as a 1 would, so 1.0.1 lands below 1.1.
        QTest::newRow("0 selects the first child") << root + box("1.1") + spacing("1.0.1", 3)
                                                   << root + box("1.1") + spacing("1.1.1", 3) << QByteArray();
        // The box and its spacing go when the grid arrives at path 1, and the later 1.1 is looked
        // up in the new tree. The row has no cells, so the grid is saved without columns.
        QTest::newRow("a second root replaces the tree")
            << root + spacing("1.1") + grid("1", {}, 1) + row("1.1") << grid("1", {}, 1) + row("1.1")
            << QByteArray();
        // Only the unknown pair is refused; the rest of its block still counts, so the box is
        // saved as if the pair had not been there.
        QTest::newRow("unknown key") << box("1").replace("\tStretch {1}\n", "\tStretch {1}\n\tColour {red}\n")
                                     << root << QByteArray("Unknown key value Pair: < Colour : red >\n");
        // Direction names are compared with their case. The refused second pair leaves the
        // LeftToRight of the first in place instead of falling back to another direction.
        QTest::newRow("direction in the wrong case")
            << box("1", "LeftToRight") +
                   "Box_Layout-1.1{\n\tDirection {LeftToRight}\n\tDirection {topToBottom}\n}\n"
            << box("1", "LeftToRight") + box("1.1", "LeftToRight")
            << QByteArray("Unknown key value Pair: < Direction : topToBottom >\n");
        // A menu must name an existing widget that is a menu bar. PushButton_1 fails the second
        // condition and Nothing the first; both layouts are kept and saved without a menu.
        QTest::newRow("menu that is no menu bar")
            << box("1", "TopToBottom", 5, 5, QString(), 0, 1, "PushButton_1") +
                   grid("1.1", {}, 5, 5, QString(), "Nothing")
            << root + grid("1.1")
            << QByteArray("Unknown key value Pair: < Menu : PushButton_1 >\n"
                          "Unknown key value Pair: < Menu : Nothing >\n");
        // Text and an empty value both become 0 without a message, unlike an unknown key.
        // AutoBorder is not in the block and keeps its default of 5.
        QTest::newRow("numbers that are none read as 0")
            << QString("Box_Layout-1{\n\tBorder {x}\n\tStrut {}\n}\nBox_Spacing-1.1{\n\tSpacing {seven}\n}\n")
            << box("1", "TopToBottom", 0, 5, QString(), 0) + spacing("1.1", 0) << QByteArray();
        // A key is known only to its own kind of item, even if another kind has it. The refused
        // values change nothing, so all three items are saved with their defaults.
        QTest::newRow("keys of the other kinds")
            << root + "Box_Spacing-1.1{\n\tStretch {2}\n}\nBox_Stretch-1.2{\n\tSpacing {2}\n}\n" +
                   "Box_Layout-1.3{\n\tBoxStretch {2}\n}\n"
            << root + spacing("1.1") + stretch("1.2") + box("1.3")
            << QByteArray("Unknown key value Pair: < Stretch : 2 >\nUnknown key value Pair: < Spacing : 2 >\n"
                          "Unknown key value Pair: < BoxStretch : 2 >\n");
        // The No_Layout root takes no keys and is replaced by the grid at the same path. That grid
        // names no columns, yet it is saved with a 5 1 entry, because its row has one cell and
        // each cell needs a column.
        QTest::newRow("spacer key, no-layout key")
            << QString("No_Layout-1{\n\tBorder {1}\n}\n") + grid("1") + row("1.1") +
                   "Grid_Spacer-1.1.1{\n\tStretch {1}\n}\n"
            << grid("1", {"5 1"}) + row("1.1") + spacer("1.1.1")
            << QByteArray(
                   "Unknown key value Pair: < Border : 1 >\nUnknown key value Pair: < Stretch : 1 >\n");
        // Blanks around the two numbers are tolerated, but an entry with a single number is
        // refused as a whole. It takes up no column, so the 1 1 read after it becomes the second
        // one.
        QTest::newRow("column info") << grid("1", {"7  2 ", "7"})
                                                .replace("\tColumnInfo {7}\n",
                                                         "\tColumnInfo {7}\n\tColumnInfo {1 1}\n") +
                                            row("1.1") + spacer("1.1.1") + spacer("1.1.2")
                                     << grid("1", {"7 2", "1 1"}) + row("1.1") + spacer("1.1.1") +
                                            spacer("1.1.2")
                                     << QByteArray("Unknown key value Pair: < ColumnInfo : 7 >\n");
        // Three columns are read, but the widest row has two cells, so the third is dropped. The
        // narrower second row does not cut the columns further.
        QTest::newRow("columns follow the widest row")
            << grid("1", {"9 9", "8 8", "7 7"}) + row("1.1") + spacer("1.1.1") + spacer("1.1.2") +
                   row("1.2") + spacer("1.2.1")
            << grid("1", {"9 9", "8 8"}) + row("1.1") + spacer("1.1.1") + spacer("1.1.2") + row("1.2") +
                   spacer("1.2.1")
            << QByteArray();
        // Only the reference is lost: the item stays in its place without a widget, so its
        // siblings keep their numbers.
        QTest::newRow("a widget the dialog lacks")
            << root + widget("1.1", "Missing_1") << root + widget("1.1")
            << QByteArray("Unknown key value Pair: < Widget : Missing_1 >\n");
        // Mends: items a parent cannot hold are dropped, and a widget joins one item only.
        QTest::newRow("item its parent cannot hold")
            << grid("1") + widget("1.1", "PushButton_1") + widget("1.1.1", "PushButton_2") + row("1.1") +
                   "Box_Spacing-1.1.1{\n\tSpacing {3}\n}\n" + box("1.1.1") + spacing("1.1.1.1")
            << grid("1", {"5 1"}) + row("1.1") + box("1.1.1") + spacing("1.1.1.1")
            << QByteArray("Layout item Layout_Widget cannot be placed in Grid_Layout\n"
                          "Layout item Box_Spacing cannot be placed in Grid_Row\n");
        // A block that becomes no item takes the blocks below it along; its
        // later siblings keep the children their paths give them.
        QTest::newRow("siblings after an item its parent cannot hold")
            << root + spacing("1.1") + row("1.2") + spacing("1.2.1") + box("1.3") + spacing("1.3.1") +
                   widget("1.3.2", "PushButton_1")
            << root + spacing("1.1") + box("1.2") + spacing("1.2.1") + widget("1.2.2", "PushButton_1")
            << QByteArray("Layout item Grid_Row cannot be placed in Box_Layout\n");
        QTest::newRow("siblings after an unknown kind, deeper down")
            << root + box("1.1") + "Foo-1.1.1{\n}\n" + box("1.1.2") + spacing("1.1.2.1") + spacing("1.2")
            << root + box("1.1") + box("1.1.1") + spacing("1.1.1.1") + spacing("1.2")
            << QByteArray("Unknown layout item type: Foo");
        // Without a root nothing below it has a place, so the tree stays empty. The blocks that
        // fall with it cause no messages of their own.
        QTest::newRow("root of an unknown kind")
            << QString("Foo_Layout-1{\n\tBorder {2}\n}\n") + spacing("1.1") + box("1.1.1") << QString()
            << QByteArray("Unknown layout item type: Foo_Layout");
        // A widget item holds at most one layout; the first stays and the second is refused.
        QTest::newRow("second layout in a widget")
            << root + widget("1.1", "Frame_1") + box("1.1.1") + grid("1.1.2")
            << root + widget("1.1", "Frame_1") + box("1.1.1")
            << QByteArray("Layout item Grid_Layout cannot be placed in Layout_Widget\n");
        // The item read first keeps the widget. The second remains as an item without one and
        // keeps its own stretch of 3.
        QTest::newRow("one widget in two items")
            << root + widget("1.1", "PushButton_1") + widget("1.2", "PushButton_1", 3)
            << root + widget("1.1", "PushButton_1") + widget("1.2", QString(), 3)
            << QByteArray("PushButton_1 is already in a layout\n");
    }
    void paths()
    {
        QFETCH(QString, items);
        QFETCH(QString, saved);
        QFETCH(QByteArray, errors);
        LayoutDialog d;
        // Messages are compared in full, so one too many fails as surely as one too few, and they
        // must come in the order of reading.
        QCOMPARE(d.restore(widgetSet(widgets(), items)), errors);
        QCOMPARE(d.layoutBlocks(), saved);
    }

    // A dialog with layouts saves what it read, and saves that again unchanged.
    void wholeBlockSavedAgain()
    {
        QByteArray file = TestSupport::readFile(TestSupport::fixture("layout/layouts.dlg"));
        // restore() takes the widget set's block alone, so the dialog's entries in front of it are
        // cut off. The item blocks then run from the root's header to the end, which makes
        // endsWith() below demand that save() writes the items last and unaltered.
        const QString block = QString::fromUtf8(file.mid(file.indexOf("WidgetLayout {")));
        const QString items = block.mid(block.indexOf("Box_Layout-1{"));
        LayoutDialog first;
        QCOMPARE(first.restore(block), QByteArray());
        const QString saved = first.save();
        QVERIFY(saved.endsWith("\n" + items));
        // The first pass compares only the items with the fixture. The second compares the whole
        // text, widgets included, because saving what was saved must change nothing.
        LayoutDialog second;
        QCOMPARE(second.restore(saved), QByteArray());
        QCOMPARE(second.save(), saved);
    }

    // A block of a kind the program does not know is reported and skipped
    // together with the blocks below it; the blocks after it are read into
    // the places their paths name, and the widget set's block goes on.
    void unknownTypeInAFile()
    {
        QByteArray file = TestSupport::readFile(TestSupport::fixture("layout/unknowntype.dlg"));
        const QString block = QString::fromUtf8(file.mid(file.indexOf("WidgetLayout {")));
        LayoutDialog d;
        QCOMPARE(d.restore(block), QByteArray("Unknown layout item type: Foo_Layout"));
        using namespace Block;
        // The skipped block takes no number in the saved text: the items around it run 1.1, 1.2,
        // 1.3 without a gap.
        QCOMPARE(d.layoutBlocks(),
                 box("1") + widget("1.1", "PushButton_1") + box("1.2", "LeftToRight", 5, 4, "row", 0, 2) +
                     widget("1.2.1", "PushButton_2") + spacing("1.2.2", 9) + widget("1.3", "PushButton_3"));
        QVERIFY(d.widget("PushButton_2")->IsInLayout());
        QVERIFY(d.widget("PushButton_3")->IsInLayout());
        // No item of the resulting tree names Label_1, so it stays free, while the buttons named
        // after the skipped block do join the layout.
        QVERIFY(!d.widget("Label_1")->IsInLayout());
        QCOMPARE(d.live("PushButton_2")->parentWidget(), d.frame);
    }

    // An unknown type is reported and its pairs are ignored; a block at the
    // same path that follows it is read normally.
    void unknownType()
    {
        // Feeds the helper by hand, in the order reading needs: a new item, its pairs and its end
        // for each block, then ContentsRestored() once at the close. The first restore() supplies
        // the root that path 1.1 hangs from. The value 3 is used for both blocks: it must be
        // ignored as a Border of the unknown type and arrive as the Spacing of the next.
        LayoutDialog d;
        d.restore(widgetSet(QString(), Block::box("1")));
        OutputCapture capture;
        QString header = "Fancy_Layout-1.1", key = "Border", value = "3";
        d.helper.RestoreNewLayoutItem(header);
        d.helper.RestoreLayoutItemKeyValue(key, value);
        d.helper.RestoreEndLayoutItem();
        header = "Box_Spacing-1.1";
        d.helper.RestoreNewLayoutItem(header);
        key = "Spacing";
        d.helper.RestoreLayoutItemKeyValue(key, value);
        d.helper.RestoreEndLayoutItem();
        d.helper.ContentsRestored();
        capture.finish();
        QCOMPARE(capture.err, QByteArray("Unknown layout item type: Fancy_Layout"));
        QCOMPARE(d.layoutBlocks(), Block::box("1") + Block::spacing("1.1", 3));
    }

    // A box's name from a file does not change its tree text; setting it does.
    void displayTexts()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgets(), box("1", "TopToBottom", 5, 5, "row") + widget("1.1", "PushButton_1") +
                                           widget("1.2") + grid("1.3", {}, 5, 5, "cells")));
        auto* top = static_cast<BoxLayoutItem*>(d.root());
        QCOMPARE(top->text(0), QString("Box Layout"));
        top->SetName("row");
        QCOMPARE(top->text(0), QString("Box Layout (row)"));
        QCOMPARE(top->ChildItem(0)->text(0), QString("PushButton_1"));
        // An item without a widget shows the name of its kind, one with a widget the widget's
        // name.
        QCOMPARE(top->ChildItem(1)->text(0), QString("Layout Widget"));
        auto* grid = static_cast<GridLayoutItem*>(top->ChildItem(2));
        QCOMPARE(grid->text(0), QString("Grid Layout"));
        // An empty name leaves the bare kind, without a pair of empty brackets.
        grid->SetName(QString());
        QCOMPARE(grid->text(0), QString("Grid Layout"));
        QVERIFY(top->isExpanded());
    }

    // Widgets named by items are in the layout, inside the widget that carries their layout.
    void widgetsEnterTheirContainers()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgets(), box("1") + widget("1.1", "Frame_1") + box("1.1.1") +
                                           widget("1.1.1.1", "Label_1") + widget("1.2", "PushButton_1")));
        QVERIFY(d.widget("Frame_1")->IsInLayout());
        QVERIFY(d.widget("Label_1")->IsInLayout());
        QVERIFY(!d.widget("PushButton_2")->IsInLayout());
        QCOMPARE(d.live("Label_1")->parentWidget(), d.live("Frame_1"));
        QCOMPARE(d.live("Frame_1")->parentWidget(), d.frame);
        QCOMPARE(d.live("PushButton_1")->parentWidget(), d.frame);
        QStringList names;
        // false asks for the widgets outside the layout. MenuBar_1 comes first in the answer
        // although the set declares it last.
        d.set->GetWidgetsByLayoutState(names, false);
        QCOMPARE(names, QStringList({"MenuBar_1", "PushButton_2"}));
        // Replacing the tree lets every widget go back to the dialog.
        d.restore(widgetSet(QString(), box("1")));
        // The second text declares no widgets, yet those of the first are still there; only the
        // tree was replaced. Label_1 must leave Frame_1 for the dialog's frame, since no item
        // places it there any more.
        QVERIFY(!d.widget("Label_1")->IsInLayout());
        QCOMPARE(d.live("Label_1")->parentWidget(), d.frame);
    }

    // A copy to the clipboard holds the selected widgets and no layout items.
    void copyHoldsNoLayoutItems()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(widgets(), box("1") + widget("1.1", "PushButton_1")));
        // The copied button is held by a layout item, which is the case where an item could slip
        // into the copy.
        d.set->AddToSelection(d.live("PushButton_1"));
        QString text;
        QTextStream stream(&text);
        QVERIFY(d.set->SaveSelection(stream));
        stream.flush();
        QVERIFY(text.contains("Name {PushButton_1}"));
        QVERIFY(!text.contains("Box_Layout"));
        QVERIFY(!text.contains("Layout_Widget"));
    }

    void layoutNames_data()
    {
        // valid tells whether a name fits between the braces of one line in a file, literal how it
        // appears in generated C++. The two are independent: a}b and a name with a line end are
        // not valid but still get a correct literal, and an empty name is valid and becomes NULL
        // rather than an empty string.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("literal");
        QTest::newRow("empty") << QString() << true << "NULL";
        QTest::newRow("plain") << "row" << true << "\"row\"";
        QTest::newRow("quote and backslash") << "a\"b\\c" << true << "\"a\\\"b\\\\c\"";
        QTest::newRow("brace") << "a}b" << false << "\"a}b\"";
        QTest::newRow("line end") << "a\nb" << false << "\"a\\nb\"";
    }
    void layoutNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QFETCH(QString, literal);
        QCOMPARE(IsValidLayoutName(name), valid);
        QCOMPARE(LayoutNameLiteral(name), literal);
    }

    void typeNames()
    {
        // The position in this array is the type's number, from No_Layout at 0 to Layout_Widget at
        // 7, so a new kind put in the middle would break the test. The loop's bound has to match
        // the array.
        const char* names[] = {"No_Layout",   "Box_Layout", "Box_Spacing", "Box_Stretch",
                               "Grid_Layout", "Grid_Row",   "Grid_Spacer", "Layout_Widget"};
        for (int type = 0; type < 8; ++type) {
            QCOMPARE(LayoutItemTypeName(type), QString(names[type]));
            QCOMPARE(LayoutItemTypeFromName(names[type]), type);
        }
        // Numbers outside 0 to 7 give an empty name, and a name in the wrong case gives -1. Asking
        // for an item of such a type yields null, which callers have to expect.
        QCOMPARE(LayoutItemTypeName(8), QString());
        QCOMPARE(LayoutItemTypeName(-1), QString());
        QCOMPARE(LayoutItemTypeFromName("box_layout"), -1);
        QVERIFY(!CreateLayoutItem(8, nullptr));
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included after
// it; without that its meta-object would not be defined and the test would not link.
QTEST_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
