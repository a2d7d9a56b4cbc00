/*
 * Checks the exact text of the layout statements generated for a set of layout trees. Each data
 * row gives layout items in dialog-file form and the statements expected from them; the test reads
 * the items into a new LayoutDialog together with the same five widgets, then compares the whole
 * generated text. The comparison is literal, so the order of statements, the spaces and the line
 * ends count as much as the arguments. Variable names in the expected code follow the item paths,
 * so the item at 1.4 gives paneforge_layout_1_4.
 */
#include "layouttest.h"

#include <QtTest>

// The layout statements of the generated Data class, in the old toolkit's API.
class TestLayoutCode : public QObject
{
    Q_OBJECT

    static QString widgets(bool variables)
    {
        // PushButton_2 has the variable okButton in every row, so generated code calls it that;
        // the widgets without a variable appear as paneforge_ and their name. The menu bar gets
        // its variable only on request, which lets rows cover both forms.
        return widgetBlock("PushButton", "PushButton_1", "10 10 100 30") +
               widgetBlock("PushButton", "PushButton_2", "10 50 100 30", "okButton") +
               widgetBlock("Frame", "Frame_1", "120 10 150 100") +
               widgetBlock("Label", "Label_1", "130 20 50 20") +
               widgetBlock("MenuBar", "MenuBar_1", "0 0 300 25", variables ? "menu" : QString());
    }

    // Each line after a tab.
    static QString lines(const QStringList& statements)
    {
        // An empty list gives an empty string, and the last statement ends with a line break too.
        QString text;
        for (const QString& statement : statements)
            text += "\t" + statement + "\n";
        return text;
    }

private slots:
    void statements_data()
    {
        QTest::addColumn<bool>("variables");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("code");
        using namespace Block;
        // With no layout items the generated text is empty, without even a blank line.
        QTest::newRow("no layout") << false << QString() << QString();
        // Only the top box takes this and a border: the inner box is given border 9, yet its
        // constructor shows just the direction, the automatic border 5 and the name. It is added
        // to its parent before its own content is written. Item 1.5 names no widget, so neither it
        // nor the box below it leaves a statement.
        QTest::newRow("top box with every entry")
            << false
            << box("1") + widget("1.1", "PushButton_1") + spacing("1.2") + stretch("1.3") +
                   box("1.4", "LeftToRight", 9, 5, "row") + widget("1.4.1", "PushButton_2", 0, 1) +
                   widget("1.5") + box("1.5.1")
            << lines({"QBoxLayout* paneforge_layout_1 = new QBoxLayout( this, QBoxLayout::TopToBottom, 5, 5, "
                      "NULL );",
                      "paneforge_layout_1->addStrut( 0 );",
                      "paneforge_layout_1->addWidget( paneforge_PushButton_1, 1, 36 );",
                      "paneforge_layout_1->addSpacing( 7 );", "paneforge_layout_1->addStretch( 1 );",
                      "QBoxLayout* paneforge_layout_1_4 = new QBoxLayout( QBoxLayout::LeftToRight, 5, "
                      "\"row\" );",
                      "paneforge_layout_1->addLayout( paneforge_layout_1_4, 1 );",
                      "paneforge_layout_1_4->addStrut( 0 );",
                      "paneforge_layout_1_4->addWidget( okButton, 0, 1 );"});
        // Zero is a value like any other here: spacing and stretch of 0 still get their
        // statements. The inner grid drops its border 8, keeps 4 as its automatic border and
        // passes its box stretch 4 to addLayout. It has no rows or columns, but keeps a variable
        // because addLayout needs one.
        QTest::newRow("spacing and stretch of 0, strut, grid in a box")
            << false
            << box("1", "RightToLeft", 0, 2, QString(), 12) + spacing("1.1", 0) + stretch("1.2", 0) +
                   grid("1.3", {}, 8, 4, QString(), QString(), 4)
            << lines({"QBoxLayout* paneforge_layout_1 = new QBoxLayout( this, QBoxLayout::RightToLeft, 0, 2, "
                      "NULL );",
                      "paneforge_layout_1->addStrut( 12 );", "paneforge_layout_1->addSpacing( 0 );",
                      "paneforge_layout_1->addStretch( 0 );",
                      "QGridLayout* paneforge_layout_1_3 = new QGridLayout( 0, 0, 4, NULL );",
                      "paneforge_layout_1->addLayout( paneforge_layout_1_3, 4 );"});
        // The statements come in a fixed order: menu bar, columns, then row by row with the cells
        // of each. Paths count from 1 and cells from 0, so the grid at 1.3.1 lands in row 2,
        // column 0. The spacer at 1.1.2 writes nothing but still moves the box after it to column
        // 2. A box stretch has no place in a grid cell, so addWidget gets only row, column and
        // alignment.
        QTest::newRow("top grid with a menu bar, rows and cells")
            << false
            << grid("1", {"5 1", "10 0", "0 3"}, 2, 3, "cells", "MenuBar_1") + row("1.1", 2, 30) +
                   widget("1.1.1", "PushButton_1", 1, 8) + spacer("1.1.2") + box("1.1.3") +
                   widget("1.1.3.1", "PushButton_2") + row("1.2") + row("1.3", 0, 0) + grid("1.3.1") +
                   spacer("1.3.2")
            << lines({"QGridLayout* paneforge_layout_1 = new QGridLayout( this, 3, 3, 2, 3, \"cells\" );",
                      "paneforge_layout_1->setMenuBar( paneforge_MenuBar_1 );",
                      "paneforge_layout_1->addColSpacing( 0, 5 );",
                      "paneforge_layout_1->setColStretch( 0, 1 );",
                      "paneforge_layout_1->addColSpacing( 1, 10 );",
                      "paneforge_layout_1->setColStretch( 1, 0 );",
                      "paneforge_layout_1->addColSpacing( 2, 0 );",
                      "paneforge_layout_1->setColStretch( 2, 3 );",
                      "paneforge_layout_1->addRowSpacing( 0, 30 );",
                      "paneforge_layout_1->setRowStretch( 0, 2 );",
                      "paneforge_layout_1->addWidget( paneforge_PushButton_1, 0, 0, 8 );",
                      "QBoxLayout* paneforge_layout_1_1_3 = new QBoxLayout( QBoxLayout::TopToBottom, 5, NULL "
                      ");",
                      "paneforge_layout_1->addLayout( paneforge_layout_1_1_3, 0, 2 );",
                      "paneforge_layout_1_1_3->addStrut( 0 );",
                      "paneforge_layout_1_1_3->addWidget( okButton, 1, 36 );",
                      "paneforge_layout_1->addRowSpacing( 1, 0 );",
                      "paneforge_layout_1->setRowStretch( 1, 1 );",
                      "paneforge_layout_1->addRowSpacing( 2, 0 );",
                      "paneforge_layout_1->setRowStretch( 2, 0 );",
                      "QGridLayout* paneforge_layout_1_3_1 = new QGridLayout( 0, 0, 5, NULL );",
                      "paneforge_layout_1->addLayout( paneforge_layout_1_3_1, 2, 0 );"});
        // The button is the second item of its row, so it must be placed at 0, 1 although nothing
        // is written for column 0.
        QTest::newRow("a spacer keeps its column")
            << false
            << grid("1", {"5 1", "5 1"}) + row("1.1") + spacer("1.1.1") + widget("1.1.2", "PushButton_1")
            << lines({"QGridLayout* paneforge_layout_1 = new QGridLayout( this, 1, 2, 5, 5, NULL );",
                      "paneforge_layout_1->addColSpacing( 0, 5 );",
                      "paneforge_layout_1->setColStretch( 0, 1 );",
                      "paneforge_layout_1->addColSpacing( 1, 5 );",
                      "paneforge_layout_1->setColStretch( 1, 1 );",
                      "paneforge_layout_1->addRowSpacing( 0, 0 );",
                      "paneforge_layout_1->setRowStretch( 0, 1 );",
                      "paneforge_layout_1->addWidget( paneforge_PushButton_1, 0, 1, 36 );"});
        QTest::newRow("layouts carried by widgets")
            << false
            << grid("1", {"5 1", "5 1"}) + row("1.1") + widget("1.1.1", "Frame_1") +
                   grid("1.1.1.1", {"5 1"}) + row("1.1.1.1.1") + widget("1.1.1.1.1.1", "Label_1") +
                   widget("1.1.2", "PushButton_1") + box("1.1.2.1", "BottomToTop", 7)
            << lines({"QGridLayout* paneforge_layout_1 = new QGridLayout( this, 1, 2, 5, 5, NULL );",
                      "paneforge_layout_1->addColSpacing( 0, 5 );",
                      "paneforge_layout_1->setColStretch( 0, 1 );",
                      "paneforge_layout_1->addColSpacing( 1, 5 );",
                      "paneforge_layout_1->setColStretch( 1, 1 );",
                      "paneforge_layout_1->addRowSpacing( 0, 0 );",
                      "paneforge_layout_1->setRowStretch( 0, 1 );",
                      "paneforge_layout_1->addWidget( paneforge_Frame_1, 0, 0, 36 );",
                      "QGridLayout* paneforge_layout_1_1_1 = new QGridLayout( paneforge_Frame_1, 1, 1, 5, 5, "
                      "NULL );",
                      "paneforge_layout_1_1_1->addColSpacing( 0, 5 );",
                      "paneforge_layout_1_1_1->setColStretch( 0, 1 );",
                      "paneforge_layout_1_1_1->addRowSpacing( 0, 0 );",
                      "paneforge_layout_1_1_1->setRowStretch( 0, 1 );",
                      "paneforge_layout_1_1_1->addWidget( paneforge_Label_1, 0, 0, 36 );",
                      "paneforge_layout_1->addWidget( paneforge_PushButton_1, 0, 1, 36 );",
                      "QBoxLayout* paneforge_layout_1_1_2 = new QBoxLayout( paneforge_PushButton_1, "
                      "QBoxLayout::BottomToTop, 7, 5, NULL );",
                      "paneforge_layout_1_1_2->addStrut( 0 );"});
        // A box writes its strut before its menu bar, while a grid sets the menu bar first. The
        // quotes in the name must come out escaped, or the generated string literal would end
        // early.
        QTest::newRow("menu bar with a variable, name with quotes")
            << true << box("1", "TopToBottom", 5, 5, "say \"hi\"", 0, 1, "MenuBar_1")
            << lines({"QBoxLayout* paneforge_layout_1 = new QBoxLayout( this, QBoxLayout::TopToBottom, 5, 5, "
                      "\"say \\\"hi\\\"\" );",
                      "paneforge_layout_1->addStrut( 0 );", "paneforge_layout_1->setMenuBar( menu );"});
        // Nothing would use the variable of an empty top grid.
        QTest::newRow("empty top grid")
            << false << grid("1") << lines({"new QGridLayout( this, 0, 0, 5, 5, NULL );"});
        // The widget is already the parent of this grid, so no later statement needs a variable
        // for it. An equally empty grid placed directly in a box does need one, for addLayout.
        QTest::newRow("empty grid carried by a widget")
            << false << box("1") + widget("1.1", "Frame_1") + grid("1.1.1", {}, 3, 4)
            << lines({"QBoxLayout* paneforge_layout_1 = new QBoxLayout( this, QBoxLayout::TopToBottom, 5, 5, "
                      "NULL );",
                      "paneforge_layout_1->addStrut( 0 );",
                      "paneforge_layout_1->addWidget( paneforge_Frame_1, 1, 36 );",
                      "new QGridLayout( paneforge_Frame_1, 0, 0, 3, 4, NULL );"});
        // The name read is what followed by two question marks and an exclamation mark. Written
        // plainly, those three characters form a trigraph that a compiler may turn into a vertical
        // bar, so the generated literal escapes the second question mark. The literals in this row
        // do the same for their own sake.
        QTest::newRow("name with a trigraph")
            << false << box("1", "TopToBottom", 5, 5, "what?\?!")
            << lines({"QBoxLayout* paneforge_layout_1 = new QBoxLayout( this, QBoxLayout::TopToBottom, 5, 5, "
                      "\"what?\\?!\" );",
                      "paneforge_layout_1->addStrut( 0 );"});
        // The grid is as empty as the one above, but setMenuBar refers to it, so here the variable
        // has to be declared.
        QTest::newRow("grid with a menu bar with a variable")
            << true << grid("1", {}, 5, 5, QString(), "MenuBar_1")
            << lines({"QGridLayout* paneforge_layout_1 = new QGridLayout( this, 0, 0, 5, 5, NULL );",
                      "paneforge_layout_1->setMenuBar( menu );"});
    }
    void statements()
    {
        QFETCH(bool, variables);
        QFETCH(QString, items);
        QFETCH(QString, code);
        // A new window for each row keeps layouts and widgets of earlier rows out of the result.
        LayoutDialog d;
        // Reading must report nothing: a mistyped key or path in a row should show up here as a
        // message, before the generated code is compared.
        QCOMPARE(d.restore(widgetSet(widgets(variables), items)), QByteArray());
        QCOMPARE(d.layoutCode(), code);
    }
};

// The dialog window is made of widgets and needs an application object, which this main function
// creates before the tests run.
QTEST_MAIN(TestLayoutCode)
#include "tst_layoutcode.moc"
