/*
 * Checks how 22 types of widget write themselves as text blocks and are restored from them, with
 * ordinary, odd and broken values. The helpers at the top put the expected text together in the
 * exact key order: a type's own keys first, then the common ones. The tests create widgets on a
 * frame that is not shown, feed them keys through RestoreKeyValue and compare the text Block
 * returns. The counters behind default names are shared by all tests in the process, so a test
 * that expects a certain default name sets its counter before it creates the widget.
 */
#include "widgettestutil.h"

#include "testsupport.h"
#include "widgets/dlgcombobox.h"
#include "widgets/dlglistview.h"
#include "widgets/dlgmultilineedit.h"

#include <QApplication>
#include <QtTest>

using namespace WidgetTest;

namespace {

// The common keys of a widget with the application's palette and font, no
// variable, no connection and no bitmap, at the default place and size.
QString common(const QString& name, const QString& focus = "NoFocus",
               const QString& background = "PaletteBackground", const QString& fontPropagation = "NoChildren",
               const QString& palettePropagation = "NoChildren")
{
    // Blocks are compared as whole strings, so the order here is part of the expectation.
    // Variable, Font and Signal lines would stand between Name and MinimumSize but are absent
    // while unset, whereas the bitmap and data keys are written even when empty. The parameters
    // cover what differs between types: focus, background and the two propagation modes.
    return Line("Rect", "0 0 100 30") + Line("Name", name) + Line("MinimumSize", "0 0") +
           Line("MaximumSize", "32767 32767") + Line("BackgroundPixmap", "") +
           Line("UseBackgroundPixmap", "FALSE") + Line("AdjustSize", "FALSE") +
           Line("ReadPixmapFromData", "FALSE") + Line("DataVarName", "") + Line("DataLenName", "") +
           Line("FocusPolicy", focus) + Line("BackgroundMode", background) +
           Line("FontPropagation", fontPropagation) + Line("PalettePropagation", palettePropagation);
}

// Types with a frame differ only in style and line width when new; the other two values start at
// 0.
QString frameKeys(int style, int lineWidth)
{
    return Line("Style", QString::number(style)) + Line("LineWidth", QString::number(lineWidth)) +
           Line("MidLineWidth", "0") + Line("FrameMargin", "0");
}

// Shared by Button, CheckBox, PushButton and RadioButton, which put their own keys before these.
QString buttonKeys()
{
    return Line("Text", "") + Line("AutoRepeat", "FALSE") + Line("AutoResize", "FALSE");
}

// Shared by ScrollBar and Slider. The default range 0 to 99 is also what the "inverted range" row
// of malformedValues_data builds on.
QString rangeKeys()
{
    return Line("Orientation", "Horizontal") + Line("MinValue", "0") + Line("MaxValue", "99") +
           Line("Initial", "0") + Line("LineStep", "1") + Line("PageStep", "10") + Line("Tracking", "TRUE");
}

QString block(const QString& type, const QString& keys)
{
    return type + " {\n" + keys + "}\n";
}

} // namespace

class TestWidgetBlocks : public QObject
{
    Q_OBJECT

private slots:
    void freshBlock_data();
    void freshBlock();
    void fixtureRoundTrip();
    void malformedValues_data();
    void malformedValues();
    void unknownKeys_data();
    void unknownKeys();
    void commonKeyOrder();
    void adjustSizeToBitmap();
    void listViewHeaders();
    void multiLineEditLines();
    void comboBoxLimits();
    void nameCounters();
    void manyItems();
};

// One row per type with the complete block of a new widget. The names end in _1 because freshBlock
// sets the type's counter to 1 first.
void TestWidgetBlocks::freshBlock_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");

    // A new list view has one sample column whose width depends on the font in use, so the
    // expected number is measured and not written as a constant.
    const QString sample =
        QString::number(DlgListView::LabelWidth("Sample items")) + " Maximum 1 Sample items";

    QTest::newRow("Button") << int(Button) << block("Button", buttonKeys() + common("Button_1", "TabFocus"));
    QTest::newRow("ButtonGroup") << int(ButtonGroup)
                                 << block("ButtonGroup", Line("Exclusive", "FALSE") + Line("Title", "") +
                                                             Line("Alignment", "Left") + frameKeys(49, 1) +
                                                             common("ButtonGroup_1"));
    QTest::newRow("CheckBox") << int(CheckBox)
                              << block("CheckBox", Line("Checked", "FALSE") + buttonKeys() +
                                                       common("CheckBox_1", "TabFocus"));
    // MaxCount starts at the largest 32-bit int, so in practice a new box does not limit its
    // items. SizeLimit is a separate key and does not restrict their number, as manyItems shows.
    QTest::newRow("ComboBox") << int(ComboBox)
                              << block("ComboBox",
                                       Line("Style", "ReadOnly") + Line("SizeLimit", "10") +
                                           Line("Policy", "AtBottom") + Line("AutoResize", "FALSE") +
                                           Line("MaxCount", "2147483647") + Line("AutoCompletion", "FALSE") +
                                           common("ComboBox_1", "StrongFocus"));
    QTest::newRow("Frame") << int(Frame) << block("Frame", frameKeys(0, 1) + common("Frame_1"));
    QTest::newRow("GroupBox") << int(GroupBox)
                              << block("GroupBox", Line("Title", "") + Line("Alignment", "Left") +
                                                       frameKeys(49, 1) + common("GroupBox_1"));
    QTest::newRow("LCDNumber") << int(LCDNumber)
                               << block("LCDNumber",
                                        Line("Digits", "5") + Line("SmallDecimalPoint", "FALSE") +
                                            Line("Mode", "Dec") + Line("SegmentStyle", "Outline") +
                                            frameKeys(33, 1) + common("LCDNumber_1"));
    // A label writes its alignment as a number, unlike the group boxes, which write a word.
    QTest::newRow("Label") << int(Label)
                           << block("Label", Line("Text", "") + Line("Alignment", "289") +
                                                 Line("AutoResize", "FALSE") + Line("Margin", "-1") +
                                                 frameKeys(0, 1) + common("Label_1"));
    QTest::newRow("LineEdit") << int(LineEdit)
                              << block("LineEdit", Line("Text", "") + Line("EchoMode", "Normal") +
                                                       Line("MaxLength", "32767") +
                                                       Line("FrameShown", "TRUE") +
                                                       common("LineEdit_1", "StrongFocus", "PaletteBase"));
    // ListBox and MultiLineEdit are the two types here whose font and palette propagation start as
    // SameFont instead of NoChildren.
    QTest::newRow("ListBox")
        << int(ListBox)
        << block("ListBox", Line("DragSelect", "TRUE") + Line("AutoScroll", "TRUE") +
                                Line("ScrollBar", "FALSE") + Line("AutoScrollBar", "TRUE") +
                                Line("BottomScrollBar", "FALSE") + Line("AutoBottomScrollBar", "TRUE") +
                                Line("SmoothScrolling", "TRUE") + Line("MultiSelection", "FALSE") +
                                Line("AutoUpdate", "TRUE") + frameKeys(51, 2) +
                                common("ListBox_1", "StrongFocus", "PaletteBase", "SameFont", "SameFont"));
    QTest::newRow("ListView") << int(ListView)
                              << block("ListView",
                                       Line("Header", sample) + Line("TreeStepSize", "20") +
                                           Line("MultiSelection", "FALSE") +
                                           Line("AllColumnsShowFocus", "FALSE") + Line("ItemMargin", "1") +
                                           Line("RootIsDecorated", "FALSE") + Line("ResizePolicy", "Manual") +
                                           Line("VScrollBarMode", "Auto") + Line("HScrollBarMode", "Auto") +
                                           frameKeys(0, 1) + common("ListView_1", "TabFocus"));
    QTest::newRow("MenuBar") << int(MenuBar) << block("MenuBar", frameKeys(34, 2) + common("MenuBar_1"));
    // An editor without text still writes one empty Line key; multiLineEditLines checks that
    // reading it back does not add a second.
    QTest::newRow("MultiLineEdit") << int(MultiLineEdit)
                                   << block("MultiLineEdit",
                                            Line("Line", "") + Line("ReadOnly", "FALSE") +
                                                Line("OverwriteMode", "FALSE") + Line("AutoUpdate", "TRUE") +
                                                frameKeys(51, 2) +
                                                common("MultiLineEdit_1", "StrongFocus", "PaletteBase",
                                                       "SameFont", "SameFont"));
    // Progress starts at -1, so a bar that was never set can be told from one set to 0.
    QTest::newRow("ProgressBar") << int(ProgressBar)
                                 << block("ProgressBar", Line("TotalSteps", "100") + Line("Progress", "-1") +
                                                             frameKeys(50, 2) + common("ProgressBar_1"));
    QTest::newRow("PushButton") << int(PushButton)
                                << block("PushButton",
                                         Line("ToggleButton", "FALSE") + Line("Default", "FALSE") +
                                             Line("AutoDefault", "FALSE") + Line("IsMenuButton", "FALSE") +
                                             buttonKeys() + common("PushButton_1", "TabFocus"));
    QTest::newRow("RadioButton") << int(RadioButton)
                                 << block("RadioButton", Line("Checked", "FALSE") + buttonKeys() +
                                                             common("RadioButton_1", "TabFocus"));
    QTest::newRow("ScrollBar") << int(ScrollBar) << block("ScrollBar", rangeKeys() + common("ScrollBar_1"));
    QTest::newRow("ScrollView") << int(ScrollView)
                                << block("ScrollView", Line("ResizePolicy", "Default") +
                                                           Line("VScrollBarMode", "Auto") +
                                                           Line("HScrollBarMode", "Auto") + frameKeys(0, 1) +
                                                           common("ScrollView_1"));
    // The tick keys follow the range keys, and the slider is the only type here that starts with
    // PaletteMid.
    QTest::newRow("Slider") << int(Slider)
                            << block("Slider", rangeKeys() + Line("Tickmarks", "NoMarks") +
                                                   Line("TickInterval", "0") +
                                                   common("Slider_1", "TabFocus", "PaletteMid"));
    // A spin box has a single Step and no orientation, so it lists its own keys instead of using
    // rangeKeys().
    QTest::newRow("SpinBox") << int(SpinBox)
                             << block("SpinBox", Line("MinValue", "0") + Line("MaxValue", "99") +
                                                     Line("Step", "1") + Line("Prefix", "") +
                                                     Line("Suffix", "") + Line("SpecialValue", "") +
                                                     Line("Wrapping", "FALSE") + frameKeys(50, 2) +
                                                     common("SpinBox_1", "StrongFocus"));
    QTest::newRow("TabBar") << int(TabBar)
                            << block("TabBar",
                                     Line("Shape", "RoundedAbove") + common("TabBar_1", "TabFocus"));
    QTest::newRow("User") << int(User)
                          << block("User", Line("UserClassHeader", "") + Line("UserClassName", "") +
                                               common("User_1"));
}

void TestWidgetBlocks::freshBlock()
{
    QFETCH(int, type);
    QFETCH(QString, expected);

    // The frame is declared before the widget, so it is destroyed after it. The counter is set
    // before creation because the default name is taken from it then.
    QWidget frame;
    frame.resize(400, 300);
    *WidgetTypes::NameCounter(type) = 1;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, type));
    QVERIFY(widget);
    QCOMPARE(widget->GetType(), type);
    QCOMPARE(Block(widget.get()), expected);
}

// Reads each block of the fixture into a live widget and saves it at once. The joined result must
// equal the file character by character, which also pins the order of keys and the form of every
// value.
void TestWidgetBlocks::fixtureRoundTrip()
{
    const QString text =
        QString::fromUtf8(TestSupport::readFile(TestSupport::fixture("widgets/alltypes.blocks")));
    QVERIFY(!text.isEmpty());
    const QList<ParsedBlock> blocks = ParseBlocks(text);
    QCOMPARE(blocks.size(), 22);

    QWidget frame;
    frame.resize(600, 500);
    QString saved;
    QTextStream s(&saved);
    // A set, so a type that occurred twice in the fixture would leave fewer than 22 entries even
    // though the number of blocks is right.
    QSet<int> types;
    for (const ParsedBlock& parsed : blocks) {
        QStringList unknown;
        DlgWidget* widget = Restore(&frame, parsed, &unknown);
        QVERIFY2(widget, qPrintable(parsed.type));
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(", ")));
        types.insert(widget->GetType());
        widget->SaveProperties(s, true);
        // Each widget goes before the next is made, so a block must restore without help from the
        // other widgets.
        delete widget;
    }
    // The text stream buffers its output; without the flush the string could lack the end of the
    // last blocks.
    s.flush();
    QCOMPARE(types.size(), 22);
    QCOMPARE(saved, text);
}

// The column "known" is the result expected from RestoreKeyValue. For most keys it tells only that
// the key exists, so nonsense values still give true. Headers with too few parts and unknown combo
// box words are the rows that expect false.
void TestWidgetBlocks::malformedValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("known");

    // Negative positions are legal, but the size -100 x -5 has to end up as at least 1x1.
    QTest::newRow("negative rect") << int(Frame) << "Rect"
                                   << "-10 -20 -100 -5" << true;
    QTest::newRow("zero rect") << int(Label) << "Rect"
                               << "5 5 0 0" << true;
    // These numbers fit an int but lie far above the size limit 32767.
    QTest::newRow("huge rect") << int(Label) << "Rect"
                               << "99999999 5 99999999 99999999" << true;
    // These numbers do not even fit a 32-bit int, so the reading of the number itself is under
    // test.
    QTest::newRow("overflowing rect") << int(Label) << "Rect"
                                      << "99999999999 -99999999999 99999999999 5" << true;
    QTest::newRow("empty rect") << int(PushButton) << "Rect"
                                << "" << true;
    QTest::newRow("text rect") << int(PushButton) << "Rect"
                               << "a b c d" << true;
    // The smallest maximum allowed is 1, so 0 cannot be kept as it stands.
    QTest::newRow("zero maximum") << int(PushButton) << "MaximumSize"
                                  << "0 0" << true;
    QTest::newRow("negative maximum") << int(ListView) << "MaximumSize"
                                      << "-5 -5" << true;
    QTest::newRow("negative minimum") << int(ListView) << "MinimumSize"
                                      << "-5 -5" << true;
    // One number where two are expected; whatever the height becomes, it must not break the
    // limits.
    QTest::newRow("half minimum") << int(ListView) << "MinimumSize"
                                  << "50" << true;
    QTest::newRow("short palette") << int(Frame) << "Palette"
                                   << "1 2 3" << true;
    QTest::newRow("font without quote") << int(Label) << "Font"
                                        << "\"helvetica 12" << true;
    // A wrong word is not an error for each key: FocusPolicy, Mode and Shape expect true here,
    // while the combo box's Style and Policy expect false.
    QTest::newRow("unknown focus") << int(LineEdit) << "FocusPolicy"
                                   << "strongfocus" << true;
    // A header needs more than a width and a mode. In listViewHeaders "100 Manual 2 " is accepted,
    // because the third part is there and only the label is empty.
    QTest::newRow("header without label blank") << int(ListView) << "Header"
                                                << "100 Manual" << false;
    QTest::newRow("header single word") << int(ListView) << "Header"
                                        << "100" << false;
    QTest::newRow("header huge width") << int(ListView) << "Header"
                                       << "999999999 Manual 1 Wide" << true;
    QTest::newRow("unknown combo style") << int(ComboBox) << "Style"
                                         << "Motif" << false;
    QTest::newRow("unknown combo policy") << int(ComboBox) << "Policy"
                                          << "Top" << false;
    QTest::newRow("negative max count") << int(ComboBox) << "MaxCount"
                                        << "-3" << true;
    QTest::newRow("huge digits") << int(LCDNumber) << "Digits"
                                 << "2000000000" << true;
    QTest::newRow("negative digits") << int(LCDNumber) << "Digits"
                                     << "-4" << true;
    QTest::newRow("lower-case mode") << int(LCDNumber) << "Mode"
                                     << "oct" << true;
    QTest::newRow("negative line width") << int(Frame) << "LineWidth"
                                         << "-7" << true;
    QTest::newRow("bad frame style") << int(Frame) << "Style"
                                     << "99999" << true;
    QTest::newRow("huge tree step") << int(ListView) << "TreeStepSize"
                                    << "2000000000" << true;
    // The slider's range starts as 0 to 99, so a minimum of 500 lies above the maximum.
    QTest::newRow("inverted range") << int(Slider) << "MinValue"
                                    << "500" << true;
    QTest::newRow("zero total steps") << int(ProgressBar) << "TotalSteps"
                                      << "0" << true;
    QTest::newRow("unknown shape") << int(TabBar) << "Shape"
                                   << "Square" << true;
    QTest::newRow("negative label margin") << int(Label) << "Margin"
                                           << "-1000" << true;
    // The flag does nothing alone, so malformedValues treats this key apart and sets a path and
    // AdjustSize around it.
    QTest::newRow("missing bitmap file") << int(Frame) << "UseBackgroundPixmap"
                                         << "TRUE" << true;
}

// Feeds one bad value to a new widget, then checks the rules for its sizes and that its block can
// be saved and restored again.
void TestWidgetBlocks::malformedValues()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, known);

    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, type));
    if (key == "UseBackgroundPixmap") {
        // The path comes before the flag, so the widget is told to use a bitmap that cannot be
        // loaded, and AdjustSize then asks for the size of that bitmap.
        QVERIFY(widget->RestoreKeyValue("BackgroundPixmap", "/nonexistent/bitmap.bmp", true));
        QVERIFY(widget->RestoreKeyValue(key, value, true));
        QVERIFY(widget->RestoreKeyValue("AdjustSize", "TRUE", true));
    } else {
        QCOMPARE(widget->RestoreKeyValue(key, value, true), known);
    }
    // Whatever the value, the widget keeps sizes the editor can handle: limits
    // that do not cross, a minimum from 0 and a maximum from 1 up to the old
    // toolkit's 32767, and a size of at least a pixel within them, which the
    // live widget shows.
    const QSize minimum = widget->GetMinimumSize();
    const QSize maximum = widget->GetMaximumSize();
    const QSize size = widget->GetGeometry().size();
    QVERIFY(minimum.width() >= 0 && minimum.height() >= 0);
    QVERIFY(maximum.width() >= 1 && maximum.height() >= 1);
    QVERIFY(maximum.width() <= 32767 && maximum.height() <= 32767);
    QVERIFY(minimum.width() <= maximum.width() && minimum.height() <= maximum.height());
    QVERIFY(size.width() >= 1 && size.height() >= 1);
    // Clamping leaves a size unchanged only if it is already within the limits. A size of 20x10
    // with a minimum of 50x40 would turn into 50x40 and fail here.
    QCOMPARE(size.expandedTo(minimum).boundedTo(maximum), size);
    // The sizes read above come from the DlgWidget, so its live widget is compared separately; the
    // two could drift apart if Qt clamped a value differently.
    QWidget* live = widget->GetWidget();
    QCOMPARE(live->minimumSize(), minimum);
    QCOMPARE(live->maximumSize(), maximum);
    QCOMPARE(live->size(), size);
    // The block can still be written and read back into a new widget.
    const QString saved = Block(widget.get());
    const QList<ParsedBlock> parsed = ParseBlocks(saved);
    QCOMPARE(parsed.size(), 1);
    std::unique_ptr<DlgWidget> again(Restore(&frame, parsed.first()));
    QVERIFY(again);
    // The first save may already hold a corrected value instead of the bad one. What matters is
    // that it is stable: restoring it and saving again gives the same text.
    QCOMPARE(Block(again.get()), saved);
}

void TestWidgetBlocks::unknownKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");

    QTest::newRow("any type") << int(PushButton) << "Bogus";
    // Label has a key "Text", so this row fails if keys are compared without regard to case.
    QTest::newRow("case matters") << int(Label) << "text";
    // "Title" belongs to the group boxes, which write frame keys too; a plain frame must not
    // accept it.
    QTest::newRow("other type's key") << int(Frame) << "Title";
    QTest::newRow("menu bar has no own keys") << int(MenuBar) << "Text";
    // "Exclusive" is a key of ButtonGroup alone in the blocks above.
    QTest::newRow("group box key on a frame type") << int(Label) << "Exclusive";
}

void TestWidgetBlocks::unknownKeys()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, type));
    // The block is taken before the attempt, because a rejected key must also leave the widget
    // unchanged.
    const QString before = Block(widget.get());
    QVERIFY(!widget->RestoreKeyValue(key, "x", true));
    QCOMPARE(Block(widget.get()), before);
}

// Sets the optional common keys to find their place in the block, then checks when Font and
// Palette lines are left out again and how BackgroundMode is read.
void TestWidgetBlocks::commonKeyOrder()
{
    QWidget frame;
    *WidgetTypes::NameCounter(Frame) = 3;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, Frame));
    widget->SetVariable("box");
    // The connections are created with new and never deleted here; they are left with the widget's
    // list. Signal lines come out in the order of appending.
    widget->GetConnections().append(new SignalConnection(2, "a", "b", "int"));
    widget->GetConnections().append(new SignalConnection(1, "c", "d", ""));
    // In the saved line "courier" 14 75 1 0 0 1 2 0, the two flags set to true appear as 1, the
    // style hint as 2 and the values not touched here as 0.
    DlgFont font("courier", 14, 75, true);
    font.fixedPitch = true;
    font.styleHint = 2;
    widget->SetFont(font);
    // The name ends in 3, the value the counter had at creation. The access numbers 2 and 1 come
    // out as Public and Protected.
    const QString expected = block(
        "Frame", frameKeys(0, 1) + Line("Rect", "0 0 100 30") + Line("Name", "Frame_3") +
                     Line("Variable", "box") + Line("Font", "\"courier\" 14 75 1 0 0 1 2 0") +
                     Line("Signal", "[Public]  a --> b  (int)") + Line("Signal", "[Protected]  c --> d  ()") +
                     Line("MinimumSize", "0 0") + Line("MaximumSize", "32767 32767") +
                     Line("BackgroundPixmap", "") + Line("UseBackgroundPixmap", "FALSE") +
                     Line("AdjustSize", "FALSE") + Line("ReadPixmapFromData", "FALSE") +
                     Line("DataVarName", "") + Line("DataLenName", "") + Line("FocusPolicy", "NoFocus") +
                     Line("BackgroundMode", "PaletteBackground") + Line("FontPropagation", "NoChildren") +
                     Line("PalettePropagation", "NoChildren"));
    QCOMPARE(Block(widget.get()), expected);

    widget->ResetFont();
    QVERIFY(!Block(widget.get()).contains("Font {"));
    QVERIFY(!widget->HasOwnFont());
    // Sets the font once more, so that the next step has a font of its own to replace.
    widget->SetFont(font);

    // The application's palette and font are not written.
    widget->SetFont(DlgWidget::ApplicationFont());
    widget->SetPalette(DlgWidget::ApplicationPalette());
    QVERIFY(!Block(widget.get()).contains("Font {"));
    QVERIFY(!Block(widget.get()).contains("Palette {"));

    // FixedColor is written but never restored.
    QVERIFY(widget->RestoreKeyValue("BackgroundMode", "FixedColor", true));
    // The key is accepted, yet the mode read back is 4. The next lines show that a word which can
    // be restored does change it, to 10.
    QCOMPARE(widget->GetBackgroundMode(), 4);
    QVERIFY(widget->RestoreKeyValue("BackgroundMode", "PaletteBase", true));
    QCOMPARE(widget->GetBackgroundMode(), 10);
}

// Covers the three outcomes of AdjustSize: a frame takes the bitmap's size, a push button keeps
// its own, and without the use flag nothing is adjusted.
void TestWidgetBlocks::adjustSizeToBitmap()
{
    // The directory and the bitmap in it are removed when this object goes out of scope, so it has
    // to outlive the restoring of the widgets.
    QTemporaryDir dir;
    const QString file = dir.filePath("bg.png");
    // The size 37x21 differs from the default 100x30 and from the 200x100 set below, so a match
    // can only come from the bitmap.
    QPixmap pixmap(37, 21);
    pixmap.fill(Qt::red);
    QVERIFY(pixmap.save(file));

    QWidget frame;
    // A frame shows the bitmap as its background and takes its size.
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, Frame));
    // AdjustSize comes last, as in a saved block. By then the rectangle, the limits, the path and
    // the flag are known.
    for (const auto& pair : QList<QPair<QString, QString>>{{"Rect", "5 6 200 100"},
                                                           {"MinimumSize", "0 0"},
                                                           {"MaximumSize", "32767 32767"},
                                                           {"BackgroundPixmap", file},
                                                           {"UseBackgroundPixmap", "TRUE"},
                                                           {"AdjustSize", "TRUE"}})
        QVERIFY(widget->RestoreKeyValue(pair.first, pair.second, true));
    QCOMPARE(widget->GetWidget()->size(), QSize(37, 21));
    // The size is fixed and not just set once: both limits move to 37x21 as well, replacing the
    // wide ones restored just before.
    QCOMPARE(widget->GetWidget()->minimumSize(), QSize(37, 21));
    QCOMPARE(widget->GetWidget()->maximumSize(), QSize(37, 21));

    // A button shows it as its label and keeps its size.
    std::unique_ptr<DlgWidget> button(CreateDlgWidget(&frame, PushButton));
    for (const auto& pair : QList<QPair<QString, QString>>{{"Rect", "5 6 200 100"},
                                                           {"BackgroundPixmap", file},
                                                           {"UseBackgroundPixmap", "TRUE"},
                                                           {"AdjustSize", "TRUE"}})
        QVERIFY(button->RestoreKeyValue(pair.first, pair.second, true));
    QCOMPARE(button->GetWidget()->size(), QSize(200, 100));

    // Without UseBackgroundPixmap nothing changes.
    std::unique_ptr<DlgWidget> unused(CreateDlgWidget(&frame, Label));
    for (const auto& pair : QList<QPair<QString, QString>>{{"Rect", "5 6 200 100"},
                                                           {"BackgroundPixmap", file},
                                                           {"UseBackgroundPixmap", "FALSE"},
                                                           {"AdjustSize", "TRUE"}})
        QVERIFY(unused->RestoreKeyValue(pair.first, pair.second, true));
    QCOMPARE(unused->GetWidget()->size(), QSize(200, 100));
}

// Checks that restored headers replace the sample column, that malformed ones add nothing and that
// saving follows the column count.
void TestWidgetBlocks::listViewHeaders()
{
    QWidget frame;
    // CreateDlgWidget returns the base type. The cast is valid because the type asked for is
    // ListView.
    std::unique_ptr<DlgListView> view(static_cast<DlgListView*>(CreateDlgWidget(&frame, ListView)));
    // This one column is the sample. The first restored header takes its place, so three accepted
    // headers give 3 columns and not 4.
    QCOMPARE(view->GetColumnCount(), 1u);
    QVERIFY(view->RestoreKeyValue("Header", "100 Manual 1 Name", true));
    // The label is everything after the third part, blanks included, so "Size of file" stays
    // whole.
    QVERIFY(view->RestoreKeyValue("Header", "80 Maximum 1 Size of file", true));
    // The trailing blank matters: it ends the third part and leaves an empty label, while the
    // shorter value below is rejected.
    QVERIFY(view->RestoreKeyValue("Header", "100 Manual 2 ", true));
    QVERIFY(!view->RestoreKeyValue("Header", "100 Manual", true));
    QCOMPARE(view->GetColumnCount(), 3u);
    const QString saved = Block(view.get());
    QVERIFY(saved.startsWith("ListView {\n" + Line("Header", "100 Manual 1 Name") +
                             Line("Header", "80 Maximum 1 Size of file") + Line("Header", "100 Manual 2 ") +
                             Line("TreeStepSize", "20")));
    QCOMPARE(view->GetColumns().at(2).label, QString());

    // The columns page may leave live columns beyond the counted ones: they are not saved.
    view->SetColumnCount(1);
    // With the count at 1, TreeStepSize must follow the first header directly.
    QVERIFY(
        Block(view.get())
            .startsWith("ListView {\n" + Line("Header", "100 Manual 1 Name") + Line("TreeStepSize", "20")));
}

// Each Line key adds one line in order, and an empty one counts, so the blank line between "first"
// and "third" must survive.
void TestWidgetBlocks::multiLineEditLines()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> edit(CreateDlgWidget(&frame, MultiLineEdit));
    for (const QString& line : {QString("first"), QString(), QString("third")})
        QVERIFY(edit->RestoreKeyValue("Line", line, true));
    QVERIFY(Block(edit.get())
                .startsWith("MultiLineEdit {\n" + Line("Line", "first") + Line("Line", "") +
                            Line("Line", "third") + Line("ReadOnly", "FALSE")));
    // One empty line read back stays one line.
    std::unique_ptr<DlgWidget> empty(CreateDlgWidget(&frame, MultiLineEdit));
    QVERIFY(empty->RestoreKeyValue("Line", "", true));
    // A new editor already saves one empty line. Reading that line must give a list with one empty
    // string, neither an empty list nor two lines.
    QCOMPARE(static_cast<DlgMultiLineEdit*>(empty.get())->GetLines(), QStringList{QString()});
}

void TestWidgetBlocks::comboBoxLimits()
{
    QWidget frame;
    std::unique_ptr<DlgComboBox> box(static_cast<DlgComboBox*>(CreateDlgWidget(&frame, ComboBox)));
    for (const char* item : {"red", "green", "blue"})
        QVERIFY(box->RestoreKeyValue("Item", item, true));
    // Lowering the limit to 2 also cuts the items already there: red and green stay, and blue, the
    // last one, goes.
    QVERIFY(box->RestoreKeyValue("MaxCount", "2", true));
    QCOMPARE(box->GetItems(), (QStringList{"red", "green"}));
    // Over the limit the key still counts as known and returns true, but the item is dropped.
    QVERIFY(box->RestoreKeyValue("Item", "more", true));
    QCOMPARE(box->GetItems().size(), 2);
    // An unknown word is refused and leaves the style at 0. The full word "Motif1x" is accepted
    // and gives 2, so a mere beginning of a word does not match.
    QVERIFY(!box->RestoreKeyValue("Style", "Motif", true));
    QCOMPARE(box->GetStyle(), 0);
    QVERIFY(box->RestoreKeyValue("Style", "Motif1x", true));
    QCOMPARE(box->GetStyle(), 2);
}

// A restored name raises its type's counter past the number in it, so later default names do not
// collide with names from a file.
void TestWidgetBlocks::nameCounters()
{
    QWidget frame;
    *WidgetTypes::NameCounter(CheckBox) = 7;
    *WidgetTypes::NameCounter(Button) = 1;
    std::unique_ptr<DlgWidget> box(CreateDlgWidget(&frame, CheckBox));
    QCOMPARE(box->GetName(), QString("CheckBox_7"));
    QVERIFY(box->RestoreKeyValue("Name", "CheckBox_7", true));
    // The name CheckBox_7 moves the counter to 7 + 1 = 8. The Button counter must stay at 1,
    // although check boxes share the button keys.
    QCOMPARE(*WidgetTypes::NameCounter(CheckBox), 8);
    QCOMPARE(*WidgetTypes::NameCounter(Button), 1);
    // Handed down, the key raises no counter of the base classes.
    *WidgetTypes::NameCounter(Frame) = 1;
    std::unique_ptr<DlgWidget> edit(CreateDlgWidget(&frame, MultiLineEdit));
    QVERIFY(edit->RestoreKeyValue("Name", "MultiLineEdit_30", true));
    // The number 30 is far above the current counter, which jumps to 31 instead of going up by
    // one.
    QCOMPARE(*WidgetTypes::NameCounter(MultiLineEdit), 31);
    QCOMPARE(*WidgetTypes::NameCounter(Frame), 1);
    QCOMPARE(edit->GetName(), QString("MultiLineEdit_30"));
}

// Restores long lists key by key. None may be cut short, and adding an item must stay cheap enough
// for thousands of them.
void TestWidgetBlocks::manyItems()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> list(CreateDlgWidget(&frame, ListBox));
    std::unique_ptr<DlgWidget> combo(CreateDlgWidget(&frame, ComboBox));
    std::unique_ptr<DlgWidget> view(CreateDlgWidget(&frame, ListView));
    for (int i = 0; i < 3000; ++i) {
        QVERIFY(list->RestoreKeyValue("Item", QString::number(i), true));
        QVERIFY(combo->RestoreKeyValue("Item", QString::number(i), true));
    }
    // The 300 headers take the place of the sample column, so exactly 300 are counted below and
    // not 301.
    for (int i = 0; i < 300; ++i)
        QVERIFY(view->RestoreKeyValue("Header", "10 Manual 1 c" + QString::number(i), true));
    QCOMPARE(Block(list.get()).count("Item {"), 3000);
    QCOMPARE(Block(combo.get()).count("Item {"), 3000);
    QCOMPARE(Block(view.get()).count("Header {"), 300);
}

// Supplies main() with the application object that the widgets, pixmaps and fonts in these tests
// depend on.
QTEST_MAIN(TestWidgetBlocks)
#include "tst_widgetblocks.moc"
