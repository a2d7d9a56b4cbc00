/*
 * Restores one widget of the design surface for each block of a fixture and compares the
 * properties of the real Qt widgets with the values the blocks hold. The widgets are built once
 * before the first slot and deleted after the last. The slots between only read them, looking them
 * up by name, so they do not depend on each other's order. The expected texts and numbers repeat
 * the fixture, so a change to one needs the same change in the other. The last slot leaves the
 * fixture aside and checks the size of newly created widgets of every type.
 */
#include "widgettestutil.h"

#include "testsupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>

using namespace WidgetTest;

// The live widgets show what the fixture's blocks hold.
class TestLiveWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttons();
    void frames();
    void textInput();
    void lists();
    void ranges();
    void indicatorsAndTabs();
    void paletteFontAndBackground();
    void defaultSizeKeptWhenShown();

private:
    // Takes the first widget of that name and casts its Qt widget to T. The result is null both
    // when the name is not found and when the widget is of another class, so callers verify it
    // before use. The pointer stays owned by the test's list.
    template <class T> T* live(const QString& name)
    {
        for (DlgWidget* widget : widgets) {
            if (widget->GetName() == name)
                return qobject_cast<T*>(widget->GetWidget());
        }
        return nullptr;
    }

    // The surface handed to Restore. It is never shown: the slots that use it read properties, not
    // pixels.
    QWidget* frame = nullptr;
    QList<DlgWidget*> widgets;
};

void TestLiveWidgets::initTestCase()
{
    frame = new QWidget;
    frame->resize(600, 500);
    const QString text =
        QString::fromUtf8(TestSupport::readFile(TestSupport::fixture("widgets/alltypes.blocks")));
    for (const ParsedBlock& block : ParseBlocks(text))
        widgets.append(Restore(frame, block));
    // One entry is appended for each block, so a block lost or split in parsing shows up here.
    QCOMPARE(widgets.size(), 22);
}

void TestLiveWidgets::cleanupTestCase()
{
    // Deleting the frame deletes any child widgets with it, so the objects that refer to them go
    // first.
    qDeleteAll(widgets);
    delete frame;
}

void TestLiveWidgets::buttons()
{
    auto* plain = live<QAbstractButton>("Button_4");
    QVERIFY(plain);
    QCOMPARE(plain->text(), QString("Press me"));
    auto* check = live<QCheckBox>("CheckBox_5");
    QVERIFY(check && check->isChecked());
    QCOMPARE(check->text(), QString("Bold"));
    auto* push = live<QPushButton>("PushButton_7");
    QVERIFY(push && push->isDefault() && push->isCheckable());
    // text() keeps the ampersand that marks the shortcut key; it is not part of what the button
    // shows.
    QCOMPARE(push->text(), QString("&OK"));
    auto* radio = live<QRadioButton>("RadioButton_2");
    QVERIFY(radio && radio->isChecked());
    // QRadioButton is exclusive by default, and checking one would then uncheck its siblings on
    // the same parent. Turned off, each radio button keeps the state its own block gives it.
    QVERIFY(!radio->autoExclusive());
}

void TestLiveWidgets::frames()
{
    auto* plain = live<QFrame>("Frame_9");
    QVERIFY(plain);
    QCOMPARE(plain->frameShape(), QFrame::HLine);
    QCOMPARE(plain->frameShadow(), QFrame::Sunken);
    QCOMPARE(plain->lineWidth(), 3);
    QCOMPARE(plain->midLineWidth(), 2);
    // The frame stands at the widget's edge; the margin lies inside it.
    QCOMPARE(plain->frameRect(), plain->rect());

    auto* label = live<QLabel>("Label_12");
    QVERIFY(label);
    // The double blanks must come through parsing unchanged.
    QCOMPARE(label->text(), QString("Name:  with  blanks"));
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(label->wordWrap());
    // The label's margin 4 inside its frame margin 2.
    QCOMPARE(label->margin(), 6);
    QCOMPARE(label->frameRect(), label->rect());
    QCOMPARE(label->frameShape(), QFrame::Box);
    // With plain text set, a label text that looks like markup is shown as written.
    QCOMPARE(label->textFormat(), Qt::PlainText);

    auto* group = live<QGroupBox>("GroupBox_3");
    QVERIFY(group);
    QCOMPARE(group->title(), QString("Group title"));
    QCOMPARE(group->alignment(), int(Qt::AlignHCenter));
    QVERIFY(!group->isFlat());
    // A button group is shown by the same Qt class as a group box, so its title and alignment are
    // read the same way.
    auto* buttonGroup = live<QGroupBox>("ButtonGroup_2");
    QVERIFY(buttonGroup);
    QCOMPARE(buttonGroup->title(), QString("Choices"));
    QCOMPARE(buttonGroup->alignment(), int(Qt::AlignRight));

    auto* user = live<QLabel>("User_2");
    QVERIFY(user);
    QCOMPARE(user->text(), QString("MyView"));
    // frameStyle() holds shape and shadow in one number, so this checks both.
    QCOMPARE(user->frameStyle(), 0x33);
    QCOMPARE(user->alignment(), Qt::AlignCenter);
}

void TestLiveWidgets::textInput()
{
    auto* edit = live<QLineEdit>("LineEdit_3");
    QVERIFY(edit);
    // text() gives the real text even in Password mode; only the display is masked.
    QCOMPARE(edit->text(), QString("secret text"));
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QVERIFY(!edit->hasFrame());

    auto* combo = live<QComboBox>("colours");
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(1), QString("green"));
    QCOMPARE(combo->maxVisibleItems(), 7);

    auto* lines = live<QPlainTextEdit>("MultiLineEdit_4");
    QVERIFY(lines);
    // The empty second line and the leading blanks of the third are part of the value and must not
    // be trimmed.
    QCOMPARE(lines->toPlainText(), QString("first line\n\n  indented third"));
    QVERIFY(lines->isReadOnly());
    QVERIFY(lines->overwriteMode());
    QCOMPARE(lines->frameShape(), QFrame::Panel);
    QCOMPARE(lines->lineWidth(), 3);
}

void TestLiveWidgets::lists()
{
    auto* list = live<QListWidget>("ListBox_2");
    QVERIFY(list);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QString("two words"));
    QCOMPARE(list->selectionMode(), QAbstractItemView::MultiSelection);
    QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    auto* tree = live<QTreeWidget>("files");
    QVERIFY(tree);
    QCOMPARE(tree->columnCount(), 3);
    QCOMPARE(tree->headerItem()->text(0), QString("Name"));
    QCOMPARE(tree->headerItem()->text(1), QString("Size of file"));
    QCOMPARE(tree->header()->sectionSize(0), 100);
    // This column follows its contents, so its mode is checked and not a width, unlike column 0
    // with its fixed 100.
    QCOMPARE(tree->header()->sectionResizeMode(1), QHeaderView::ResizeToContents);
    // The stored alignment may also hold a vertical part. The mask leaves only the horizontal one,
    // so AlignRight | AlignVCenter compares equal to AlignRight.
    QCOMPARE(Qt::Alignment(tree->headerItem()->textAlignment(1)) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(tree->indentation(), 15);
    QVERIFY(tree->rootIsDecorated());
    QCOMPARE(tree->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(tree->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The sample tree stays.
    QCOMPARE(tree->topLevelItemCount(), 2);
    // Indexes start at 0: the second child of the second child of the first top-level item.
    QCOMPARE(tree->topLevelItem(0)->child(1)->child(1)->text(0), QString("Subchild 2"));

    auto* view = live<QScrollArea>("ScrollView_5");
    QVERIFY(view);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void TestLiveWidgets::ranges()
{
    auto* bar = live<QScrollBar>("ScrollBar_2");
    QVERIFY(bar);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->minimum(), -10);
    QCOMPARE(bar->maximum(), 200);
    QCOMPARE(bar->value(), 50);
    QCOMPARE(bar->singleStep(), 2);
    QCOMPARE(bar->pageStep(), 20);
    // Tracking is on by default in Qt, so off can only come from the restored block.
    QVERIFY(!bar->hasTracking());

    auto* slider = live<QSlider>("redSlider");
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->maximum(), 255);
    // A QSlider's range ends at 99 by default and setValue clamps to it. 128 therefore survives
    // only if the maximum of 255 is set before the value; the other way round it would be 99.
    QCOMPARE(slider->value(), 128);
    QCOMPARE(slider->tickPosition(), QSlider::TicksLeft);
    QCOMPARE(slider->tickInterval(), 32);

    auto* spin = live<QSpinBox>("SpinBox_7");
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), -5);
    QCOMPARE(spin->maximum(), 500);
    QCOMPARE(spin->singleStep(), 5);
    // The blank after the dollar sign, like the one before "cents", is part of the value.
    QCOMPARE(spin->prefix(), QString("$ "));
    QCOMPARE(spin->suffix(), QString(" cents"));
    // Qt shows this text in place of the number when the spin box stands at its minimum, here -5.
    QCOMPARE(spin->specialValueText(), QString("none"));
    QVERIFY(spin->wrapping());
}

void TestLiveWidgets::indicatorsAndTabs()
{
    auto* lcd = live<QLCDNumber>("LCDNumber_2");
    QVERIFY(lcd);
    QCOMPARE(lcd->digitCount(), 8);
    QCOMPARE(lcd->mode(), QLCDNumber::Oct);
    QCOMPARE(lcd->segmentStyle(), QLCDNumber::Filled);
    QVERIFY(lcd->smallDecimalPoint());

    auto* progress = live<QProgressBar>("ProgressBar_6");
    QVERIFY(progress);
    QCOMPARE(progress->maximum(), 250);
    QCOMPARE(progress->value(), 40);

    auto* tabs = live<QTabBar>("TabBar_4");
    QVERIFY(tabs);
    QCOMPARE(tabs->shape(), QTabBar::TriangularSouth);
    QCOMPARE(tabs->count(), 3);
}

void TestLiveWidgets::paletteFontAndBackground()
{
    DlgWidget* framed = nullptr;
    DlgWidget* bold = nullptr;
    // The palette and font settings belong to the DlgWidget, while live() returns only its Qt
    // widget, hence a search of its own.
    for (DlgWidget* widget : widgets) {
        if (widget->GetName() == "Frame_9")
            framed = widget;
        if (widget->GetName() == "CheckBox_5")
            bold = widget;
    }
    QVERIFY(framed && bold);
    QVERIFY(framed->HasOwnPalette());
    // The expected colour comes from the widget's own stored palette, so the check is that this
    // palette reached the Qt widget.
    QCOMPARE(framed->GetWidget()->palette().color(QPalette::Active, QPalette::Button),
             framed->GetPalette().toQPalette().color(QPalette::Active, QPalette::Button));
    QCOMPARE(framed->GetWidget()->backgroundRole(), QPalette::Dark);

    QVERIFY(bold->HasOwnFont());
    const QFont font = bold->GetWidget()->font();
    QCOMPARE(font.family(), bold->GetFont().toQFont().family());
    QCOMPARE(font.pointSize(), 14);
    QVERIFY(font.italic());
    QVERIFY(font.underline());

    auto* edit = live<QLineEdit>("LineEdit_3");
    QCOMPARE(edit->backgroundRole(), QPalette::Base);
}

void TestLiveWidgets::defaultSizeKeptWhenShown()
{
    // A separate surface, since this one has to be shown and the shared frame is not.
    QWidget surface;
    surface.resize(800, 600);
    QList<DlgWidget*> fresh;
    // The types are numbered from 0 without gaps up to WidgetTypeCount, so a type added to that
    // range is tested here too.
    for (int type = 0; type < WidgetTypeCount; ++type)
        fresh.append(CreateDlgWidget(&surface, type));
    // Showing polishes the children and may bring in their size hints or layouts; the size given
    // at creation must outlast that, so it is compared only after the window is exposed.
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    for (DlgWidget* widget : fresh)
        QCOMPARE(widget->GetWidget()->size(), QSize(100, 30));
    // They go while the surface still exists; being a local, it is destroyed at the end of the
    // function.
    qDeleteAll(fresh);
}

QTEST_MAIN(TestLiveWidgets)
#include "tst_livewidgets.moc"
