/*
 * Checks the live Qt layout built from a dialog's layout tree. The tests restore a LayoutDialog
 * from text put together with the Block helpers, then compare the live widgets' geometry and
 * parents, the layout text or the generated code with expected values. Restoring has to come
 * first, as it creates the widgets and the layout that live() and GetLiveLayout() hand out. The
 * deletion tests select a widget, delete it and flush pending deletions before they look at the
 * tree and the preview.
 */
#include "layouttest.h"

#include "layout/layoutwidgetitem.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QPointer>
#include <QtTest>

// The live preview on the editing frame, shown or not (as in batch mode),
// and what deleting a dialog widget does to the tree and the preview.
class TestLayoutPreview : public QObject
{
    Q_OBJECT

    static QString frames(const QString& size)
    {
        // The size argument, not the 10 by 10 rectangle, decides the geometry in a layout: with
        // "100 30", Frame_1 comes out 100 by 30 in topBox(). Frame_3 keeps its own 20 by 10, so
        // the tests that nest it can expect the same rectangle whatever the caller passes.
        return widgetBlock("Frame", "Frame_1", "0 0 10 10", QString(), size) +
               widgetBlock("Frame", "Frame_2", "0 40 10 10", QString(), size) +
               widgetBlock("Frame", "Frame_3", "120 0 20 10", QString(), "20 10") +
               widgetBlock("PushButton", "PushButton_1", "150 60 40 20") +
               widgetBlock("MenuBar", "MenuBar_1", "0 0 200 20");
    }

    // The widgets a live layout holds, nested layouts included.
    static QList<QWidget*> laidOut(QLayout* layout)
    {
        // Walks depth first in index order. Spacer items are neither widget nor layout and drop
        // out, and a null layout gives an empty list. A layout installed on a contained widget is
        // not followed, because the widget itself is what gets listed.
        QList<QWidget*> widgets;
        for (int i = 0; layout && i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget())
                widgets << item->widget();
            else if (item->layout())
                widgets << laidOut(item->layout());
        }
        return widgets;
    }

    // deleteLater() only posts an event that waits for an event loop. Sending the DeferredDelete
    // events here, for any receiver, carries the deletions out before the next check runs.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void topBox_data()
    {
        // Both rows expect the same numbers. Qt normally activates a layout when its widget is
        // shown, so the hidden row proves that the geometry does not depend on that.
        QTest::addColumn<bool>("shown");
        QTest::newRow("hidden") << false;
        QTest::newRow("shown") << true;
    }
    void topBox()
    {
        QFETCH(bool, shown);
        using namespace Block;
        LayoutDialog d(shown);
        d.restore(widgetSet(frames("100 30"), box("1") + widget("1.1", "Frame_1") + widget("1.2", "Frame_2"),
                            "200 105"));
        QCOMPARE(d.frame->size(), QSize(200, 105));
        auto* live = qobject_cast<QBoxLayout*>(d.helper.GetLiveLayout());
        QVERIFY(live);
        QCOMPARE(d.frame->layout(), live);
        QCOMPARE(live->contentsMargins(), QMargins(5, 5, 5, 5));
        QCOMPARE(live->spacing(), 5);
        // Margins 5, two cells of (105 - 10 - 5) / 2 = 45, each widget centred in its cell.
        QCOMPARE(d.live("Frame_1")->geometry(), QRect(50, 12, 100, 30));
        // The second cell starts at 5 + 45 + 5 = 55, and (45 - 30) / 2 rounds down to 7, hence 62.
        // Across, 5 + (190 - 100) / 2 = 50.
        QCOMPARE(d.live("Frame_2")->geometry(), QRect(50, 62, 100, 30));
        QCOMPARE(d.live("Frame_1")->parentWidget(), d.frame);
        QVERIFY(d.set->IsLayoutManaged(d.live("Frame_1")));
        // Frame_3 exists in the dialog but is not named in the tree, so it must not count as
        // managed.
        QVERIFY(!d.set->IsLayoutManaged(d.live("Frame_3")));
    }

    void grid_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("hidden") << false;
        QTest::newRow("shown") << true;
    }
    void grid()
    {
        QFETCH(bool, shown);
        using namespace Block;
        LayoutDialog d(shown);
        // The two frames lie on the diagonal and spacers fill the other two cells, so a mix-up of
        // rows and columns would show in the geometry.
        d.restore(widgetSet(frames("40 20"),
                            Block::grid("1", {"5 1", "5 1"}) + row("1.1") + widget("1.1.1", "Frame_1") +
                                spacer("1.1.2") + row("1.2") + spacer("1.2.1") + widget("1.2.2", "Frame_2"),
                            "205 105"));
        auto* live = qobject_cast<QGridLayout*>(d.helper.GetLiveLayout());
        QVERIFY(live);
        QCOMPARE(live->rowCount(), 2);
        QCOMPARE(live->columnCount(), 2);
        // Columns of (205 - 10 - 5) / 2 = 95 and rows of 45: the widgets sit centred in their cells.
        QCOMPARE(d.live("Frame_1")->geometry(), QRect(32, 17, 40, 20));
        // The second column starts at 5 + 95 + 5 = 105 and the second row at 55. Adding (95 - 40)
        // / 2 = 27 and (45 - 20) / 2 = 12 gives 132 and 67.
        QCOMPARE(d.live("Frame_2")->geometry(), QRect(132, 67, 40, 20));
    }

    // Borders and sizes a file can hold reach Qt's layouts and come back into
    // the model within the old toolkit's range, without overflowing.
    void absurdBordersAndSizesStayInTheOldRange()
    {
        using namespace Block;
        LayoutDialog d;
        // 2147483647 is the largest 32-bit int, so adding anything to an unclamped border or size
        // would overflow.
        d.restore(widgetSet("Label {\n\t\tName {Label_1}\n\t\tMinimumSize {2147483647 2147483647}\n}\n",
                            Block::grid("1", {"5 1"}, 2147483647, 2147483647) + row("1.1") +
                                widget("1.1.1", "Label_1"),
                            "200 100"));
        QLayout* live = d.helper.GetLiveLayout();
        QVERIFY(live);
        QCOMPARE(live->contentsMargins(), QMargins(32767, 32767, 32767, 32767));
        QCOMPARE(live->spacing(), 32767);
        // The one cell starts behind the border; the label keeps its minimum size.
        DlgWidget* label = d.widget("Label_1");
        // This reads the rectangle from the model rather than from the live widget. Position and
        // size both stop at 32767, the limit of a signed 16-bit number.
        QCOMPARE(label->GetRect(label->GetWidget()), QRect(32767, 32767, 32767, 32767));
        QVERIFY(d.save().contains("\t\tRect {32767 32767 32767 32767}\n"));
    }

    // A layout carried by a widget is built on it, replacing the one built before.
    void widgetCarriesLayout()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(frames("100 30"),
                            box("1") + widget("1.1", "Frame_1") + widget("1.2", "Frame_2") +
                                Block::grid("1.2.1", {"5 1"}) + row("1.2.1.1") +
                                widget("1.2.1.1.1", "Frame_3"),
                            "200 105"));
        QWidget* carrier = d.live("Frame_2");
        QCOMPARE(d.live("Frame_3")->parentWidget(), carrier);
        // Relative to the carrier, which is 100 by 30: 5 + (90 - 20) / 2 = 40 and 5 + (20 - 10) /
        // 2 = 10.
        QCOMPARE(d.live("Frame_3")->geometry(), QRect(40, 10, 20, 10));
        QLayout* first = carrier->layout();
        QVERIFY(first);
        // A widget can have one layout at a time, so the rebuild has to remove the old one before
        // installing the new one. The count of direct children below would reveal a layout left
        // behind.
        d.helper.UpdateLayout();
        QVERIFY(carrier->layout());
        QCOMPARE(carrier->findChildren<QLayout*>(Qt::FindDirectChildrenOnly).size(), 1);
        QCOMPARE(d.live("Frame_3")->geometry(), QRect(40, 10, 20, 10));
    }

    // A frame lays out its widgets as the old toolkit does: from its edge,
    // inset by the border alone, whatever its frame width and margin; the
    // size it asks for is its layout's and the border, without the frame.
    void framedCarrierLaysOutFromEdge_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("frameMargin");
        QTest::newRow("frame") << "Frame" << 0;
        QTest::newRow("frame with a margin") << "Frame" << 4;
        QTest::newRow("label") << "Label" << 0;
        QTest::newRow("LCD number") << "LCDNumber" << 2;
    }
    void framedCarrierLaysOutFromEdge()
    {
        QFETCH(QString, type);
        QFETCH(int, frameMargin);
        using namespace Block;
        // A box frame (shape 1, plain) of line width 3.
        QString carrier = widgetBlock(type, "Carrier", "0 0 100 60", QString(), "100 60");
        // The extra keys go in just before the Rect line, inside the block that widgetBlock() has
        // already closed.
        carrier.insert(carrier.indexOf("\t\tRect"),
                       "\t\tStyle {17}\n\t\tLineWidth {3}\n\t\tMidLineWidth {0}\n"
                       "\t\tFrameMargin {" +
                           QString::number(frameMargin) + "}\n");
        LayoutDialog d(true);
        // The last argument of Inner is alignment 0, which makes it fill its cell instead of being
        // centred, so its rectangle shows exactly where the cell lies.
        d.restore(widgetSet(carrier + widgetBlock("PushButton", "Inner", "150 60 40 20"),
                            box("1") + widget("1.1", "Carrier") + Block::grid("1.1.1", {"5 1"}) +
                                row("1.1.1.1") + widget("1.1.1.1.1", "Inner", 1, 0),
                            "200 105"));
        QWidget* frame = d.live("Carrier");
        QCOMPARE(qobject_cast<QFrame*>(frame)->frameWidth(), 3);
        QCOMPARE(d.live("Inner")->parentWidget(), frame);
        // With Qt's usual contents rectangle the frame width would count too, and Inner would
        // start at 3 + 5 = 8. Here the border alone applies: 100 - 10 = 90 by 60 - 10 = 50.
        QCOMPARE(d.live("Inner")->geometry(), QRect(5, 5, 90, 50));
        // The border adds 5 on each side, 10 in each direction. Counting the frame width as well
        // would give 16.
        QCOMPARE(frame->layout()->totalMinimumSize(), d.live("Inner")->minimumSizeHint() + QSize(10, 10));
    }

    void alignment_data()
    {
        // Left, right and horizontal centre have the same values on both sides (1, 2, 4), but the
        // vertical flags differ: top, bottom and centre are 8, 16 and 32 in the file. So 18 is 16
        // + 2, bottom right, and 36 is 32 + 4, centred.
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("qt");
        QTest::newRow("centre") << 36 << int(Qt::AlignCenter);
        QTest::newRow("top") << 8 << int(Qt::AlignTop);
        QTest::newRow("bottom right") << 18 << int(Qt::AlignBottom | Qt::AlignRight);
        QTest::newRow("left, vertically centred") << 33 << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("none") << 0 << 0;
    }
    void alignment()
    {
        QFETCH(int, old);
        QFETCH(int, qt);
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(frames("100 30"), box("1") + widget("1.1", "Frame_1", 1, old)));
        QLayout* live = d.helper.GetLiveLayout();
        const int index = live->indexOf(d.live("Frame_1"));
        QVERIFY(index >= 0);
        QCOMPARE(int(live->itemAt(index)->alignment()), qt);
        // Saving must give back the old number, not Qt's flags.
        QCOMPARE(d.layoutBlocks(), box("1") + widget("1.1", "Frame_1", 1, old));
    }

    void deleteWidgetInLayout()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(
            widgetSet(frames("100 30"), box("1") + widget("1.1", "PushButton_1") + widget("1.2", "Frame_2")));
        QWidget* button = d.live("PushButton_1");
        QVERIFY(laidOut(d.helper.GetLiveLayout()).contains(button));
        // Deletion works on the selection, so the widget has to be selected first.
        d.set->AddToSelection(button);
        d.set->DeleteSelectedWidget();
        flushDeletes();
        QVERIFY(!d.set->FindWidget("PushButton_1"));
        // The tree item outlives its widget. It falls back to the text of an empty item and keeps
        // its place, which is why the saved blocks still have 1.1.
        QCOMPARE(d.root()->ChildItem(0)->text(0), QString("Layout Widget"));
        QCOMPARE(laidOut(d.helper.GetLiveLayout()), QList<QWidget*>({d.live("Frame_2")}));
        QCOMPARE(d.layoutBlocks(), box("1") + widget("1.1") + widget("1.2", "Frame_2"));
        QVERIFY(!d.layoutCode().contains("PushButton_1"));
    }

    void deleteWidgetCarryingLayout()
    {
        using namespace Block;
        LayoutDialog d;
        d.restore(widgetSet(frames("100 30"), box("1") + widget("1.1", "Frame_2") + box("1.1.1") +
                                                  widget("1.1.1.1", "Frame_3") + widget("1.2", "Frame_1")));
        QCOMPARE(d.live("Frame_3")->parentWidget(), d.live("Frame_2"));
        d.set->AddToSelection(d.live("Frame_2"));
        d.set->DeleteSelectedWidget();
        flushDeletes();
        // Frame_3 was a child of the deleted Frame_2, and Qt destroys children with their parent.
        // It must therefore be moved back to the editing frame before Frame_2 goes.
        QVERIFY(!d.widget("Frame_3")->IsInLayout());
        QCOMPARE(d.live("Frame_3")->parentWidget(), d.frame);
        // The box that Frame_2 carried has gone from the tree too, leaving 1.1 as an empty item.
        QCOMPARE(d.root()->ChildItem(0)->childCount(), 0);
        QCOMPARE(d.layoutBlocks(), box("1") + widget("1.1") + widget("1.2", "Frame_1"));
    }

    void deleteMenuBar()
    {
        using namespace Block;
        LayoutDialog d;
        // The box and the grid below it both name the same menu bar, so deleting it has to clear
        // two references.
        d.restore(widgetSet(frames("100 30"), box("1", "TopToBottom", 5, 5, QString(), 0, 1, "MenuBar_1") +
                                                  Block::grid("1.1", {}, 5, 5, QString(), "MenuBar_1")));
        QVERIFY(d.layoutCode().contains("setMenuBar( paneforge_MenuBar_1 )"));
        d.set->AddToSelection(d.live("MenuBar_1"));
        d.set->DeleteSelectedWidget();
        flushDeletes();
        QCOMPARE(d.layoutBlocks(), box("1") + Block::grid("1.1"));
        QVERIFY(!d.layoutCode().contains("setMenuBar"));
    }

    // The widget set and the tree go away together without touching a deleted widget.
    void closingWithLayouts()
    {
        using namespace Block;
        // Held by pointer so that the test can destroy it in the middle and go on checking.
        auto d = std::make_unique<LayoutDialog>(true);
        d->restore(widgetSet(frames("100 30"), box("1") + widget("1.1", "Frame_2") + box("1.1.1") +
                                                   widget("1.1.1.1", "Frame_3") + widget("1.2", "Frame_1")));
        LayoutWnd& layoutWindow = d->set->GetLayoutHelper().GetLayoutWnd();
        layoutWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&layoutWindow));
        // A QPointer turns null when its object is destroyed. The list has to be filled while the
        // objects are alive, and the first loop makes sure that no entry was null from the start.
        const QList<QPointer<QObject>> parts{d->set,
                                             &layoutWindow,
                                             d->set->GetLayoutHelper().GetLiveLayout(),
                                             d->live("Frame_1"),
                                             d->live("Frame_2"),
                                             d->live("Frame_3"),
                                             d->frame};
        for (const QPointer<QObject>& part : parts)
            QVERIFY(part);
        d.reset();
        flushDeletes();
        // The class name tells which part survived. The conditional keeps metaObject() from being
        // called through a null pointer.
        for (const QPointer<QObject>& part : parts)
            QVERIFY2(!part, part ? qPrintable(part->metaObject()->className()) : "");
    }
};

QTEST_MAIN(TestLayoutPreview)
#include "tst_layoutpreview.moc"
