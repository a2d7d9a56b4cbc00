/*
 * Checks the text that the dialog editor's widgets produce: the C++ statements which create and
 * set up a widget, and the block of keys which stores it. A test makes a widget with
 * CreateDlgWidget(), changes it through restore() or a setter, and compares what Creation(),
 * Properties(), PostCreation() or Block() returns with expected text. The small helpers at the top
 * build that text in the order the generator writes it, so spaces, tabs and statement order all
 * count. The type-by-type defaults sit in one table, and the later tests cover the cases where
 * restored values change, drop or add statements.
 */
#include "testsupport.h"
#include "widgettestutil.h"

#include "widgets/dlgcombobox.h"
#include "widgets/dlgslider.h"

#include <QComboBox>
#include <QTabBar>
#include <QtTest>

#include <sys/stat.h>

using namespace WidgetTest;

namespace {

// The common statements of a widget at the default place and size with the
// application's palette and font, no bitmap and no connection.
QString common(const QString& p, const QString& focus = "NoFocus",
               const QString& background = "PaletteBackground", const QString& fontPropagation = "NoChildren",
               const QString& palettePropagation = "NoChildren")
{
    // The order is part of what is tested. Connections and the palette, font and bitmap blocks are
    // written between setMaximumSize() and setFocusPolicy(), so a test that expects one of them
    // cannot use this text as a whole and spells out the statements around the block instead.
    return p + "setGeometry( 0, 0, 100, 30 );\n" + p + "setMinimumSize( 0, 0 );\n" + p +
           "setMaximumSize( 32767, 32767 );\n" + p + "setFocusPolicy( QWidget::" + focus + " );\n" + p +
           "setBackgroundMode( QWidget::" + background + " );\n" + p +
           "setFontPropagation( QWidget::" + fontPropagation + " );\n" + p +
           "setPalettePropagation( QWidget::" + palettePropagation + " );\n";
}

// Puts the prefix before and a line end after each statement. With the prefix "\tw->" the
// statement "setChecked( FALSE );" becomes "\tw->setChecked( FALSE );\n", and an empty list gives
// an empty string, so results can be joined without separators.
QString lines(const QString& p, const QStringList& statements)
{
    QString text;
    for (const QString& statement : statements)
        text += p + statement + "\n";
    return text;
}

// Follows common() directly for the types that have a frame. Only the style and the line width
// differ between the rows. Many tests declare a local QWidget named frame, which hides this
// function there.
QString frame(const QString& p, int style, int lineWidth)
{
    return lines(p,
                 {QString("setFrameStyle( %1 );").arg(style), QString("setLineWidth( %1 );").arg(lineWidth),
                  "setMidLineWidth( 0 );", "QFrame::setMargin( 0 );"});
}

// The label statement comes first among these because it is the one a bitmap removes;
// buttonTextWithBitmap() expects the rest of the list unchanged.
QString button(const QString& p)
{
    return lines(p, {"setText( \"\" );", "setAutoRepeat( FALSE );", "setAutoResize( FALSE );"});
}

// The class name qualifies the orientation constant, so a slider gets QSlider::Horizontal and a
// scroll bar QScrollBar::Horizontal. The spin box writes its own list, as it has no orientation or
// tracking and other steps.
QString range(const QString& p, const QString& className)
{
    return lines(p, {"setOrientation( " + className + "::Horizontal );", "setRange( 0, 99 );",
                     "setSteps( 1, 10 );", "setValue( 0 );", "setTracking( TRUE );"});
}

// Feeds the pairs in the order given. A list of pairs is used rather than a map because keys such
// as Item, Header, Tab and Signal may occur several times and their order matters. When a key is
// refused, QVERIFY2 leaves only this function: the test is marked as failed, but its caller runs
// on.
void restore(DlgWidget* widget, const QList<QPair<QString, QString>>& pairs)
{
    for (const auto& pair : pairs)
        QVERIFY2(widget->RestoreKeyValue(pair.first, pair.second, true), qPrintable(pair.first));
}

} // namespace

// Qt Test calls the private slots as tests, and a slot whose name ends in _data fills the table
// for the slot without that ending. A new test therefore has to be declared here under private
// slots, and its table function must match its name exactly.
class TestWidgetCode : public QObject
{
    Q_OBJECT

private slots:
    void freshWidget_data();
    void freshWidget();
    void comboBoxStyles_data();
    void comboBoxStyles();
    void sliderTickNames_data();
    void sliderTickNames();
    void listViewColumns();
    void tabBarLabels();
    void buttonGroupInserts();
    void memberAndLocal();
    void paletteAndFont();
    void backgroundPixmap();
    void bitmapDataProblem_data();
    void bitmapDataProblem();
    void fifoBitmapNotWaitedOn_data();
    void fifoBitmapNotWaitedOn();
    void buttonTextWithBitmap();
    void fixedBackgroundMode();
    void literalsEscaped();
    void lineEditOrder();
};

// One row for each widget type tested, with the constructor line and the complete property text of
// a widget nobody has changed. A changed default, a new statement or a different order shows up
// here first.
void TestWidgetCode::freshWidget_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("creation");
    QTest::addColumn<QString>("properties");

    // Has to be the same prefix that freshWidget() hands to Properties(), or no row can match.
    const QString p = "\tw->";
    // Covers the usual constructor with parent and name. Combo box and progress bar take a further
    // argument before the parent, so their rows write the line by hand.
    auto create = [](const QString& className, const QString& name) {
        return "\tw = new " + className + "( this, \"" + name + "\" );\n";
    };

    QTest::newRow("Button") << int(Button) << create("QButton", "Button_1")
                            << common(p, "TabFocus") + button(p);
    QTest::newRow("ButtonGroup") << int(ButtonGroup) << create("QButtonGroup", "ButtonGroup_1")
                                 << common(p) + frame(p, 49, 1) +
                                        lines(p, {"setTitle( \"\" );", "setAlignment( 1 );",
                                                  "setExclusive( FALSE );"});
    QTest::newRow("CheckBox") << int(CheckBox) << create("QCheckBox", "CheckBox_1")
                              << common(p, "TabFocus") + button(p) + lines(p, {"setChecked( FALSE );"});
    QTest::newRow("ComboBox") << int(ComboBox) << "\tw = new QComboBox( FALSE, this, \"ComboBox_1\" );\n"
                              << common(p, "StrongFocus") +
                                     lines(p, {"setSizeLimit( 10 );", "setAutoResize( FALSE );",
                                               "setMaxCount( 2147483647 );", "setAutoCompletion( FALSE );"});
    QTest::newRow("Frame") << int(Frame) << create("QFrame", "Frame_1") << common(p) + frame(p, 0, 1);
    QTest::newRow("GroupBox") << int(GroupBox) << create("QGroupBox", "GroupBox_1")
                              << common(p) + frame(p, 49, 1) +
                                     lines(p, {"setTitle( \"\" );", "setAlignment( 1 );"});
    QTest::newRow("LCDNumber") << int(LCDNumber) << create("QLCDNumber", "LCDNumber_1")
                               << common(p) + frame(p, 33, 1) +
                                      lines(p, {"setSmallDecimalPoint( FALSE );", "setNumDigits( 5 );",
                                                "setMode( QLCDNumber::DEC );",
                                                "setSegmentStyle( QLCDNumber::Outline );"});
    // Two margins are set on a label: the frame's, qualified as QFrame::setMargin(), and the
    // label's own. The qualification keeps the first call from reaching the label's function of
    // the same name, so it must stay in frame().
    QTest::newRow("Label") << int(Label) << create("QLabel", "Label_1")
                           << common(p) + frame(p, 0, 1) +
                                  lines(p, {"setText( \"\" );", "setAlignment( 289 );", "setMargin( -1 );"});
    QTest::newRow("LineEdit") << int(LineEdit) << create("QLineEdit", "LineEdit_1")
                              << common(p, "StrongFocus", "PaletteBase") +
                                     lines(p, {"setText( \"\" );", "setMaxLength( 32767 );",
                                               "setEchoMode( QLineEdit::Normal );", "setFrame( TRUE );"});
    QTest::newRow("ListBox")
        << int(ListBox) << create("QListBox", "ListBox_1")
        << common(p, "StrongFocus", "PaletteBase", "SameFont", "SameFont") + frame(p, 51, 2) +
               lines(p, {"setDragSelect( TRUE );", "setAutoScroll( TRUE );", "setScrollBar( FALSE );",
                         "setAutoScrollBar( TRUE );", "setBottomScrollBar( FALSE );",
                         "setAutoBottomScrollBar( TRUE );", "setSmoothScrolling( TRUE );",
                         "setMultiSelection( FALSE );", "setAutoUpdate( TRUE );"});
    // A view without restored headers gets one sample column. Its width is written as -1 together
    // with the mode Maximum, the same pairing that listViewColumns() checks for a restored column.
    QTest::newRow("ListView")
        << int(ListView) << create("QListView", "ListView_1")
        << common(p, "TabFocus") + frame(p, 0, 1) +
               lines(p, {"setResizePolicy( QScrollView::Manual );", "setVScrollBarMode( QScrollView::Auto );",
                         "setHScrollBarMode( QScrollView::Auto );", "setTreeStepSize( 20 );",
                         "setMultiSelection( FALSE );", "setAllColumnsShowFocus( FALSE );",
                         "setItemMargin( 1 );", "setRootIsDecorated( FALSE );",
                         "addColumn( \"Sample items\", -1 );", "setColumnWidthMode( 0, QListView::Maximum );",
                         "setColumnAlignment( 0, 1 );"});
    QTest::newRow("MenuBar") << int(MenuBar) << create("QMenuBar", "MenuBar_1")
                             << common(p) + frame(p, 34, 2);
    QTest::newRow("MultiLineEdit") << int(MultiLineEdit) << create("QMultiLineEdit", "MultiLineEdit_1")
                                   << common(p, "StrongFocus", "PaletteBase", "SameFont", "SameFont") +
                                          frame(p, 51, 2) +
                                          lines(p, {"insertLine( \"\" );", "setReadOnly( FALSE );",
                                                    "setOverwriteMode( FALSE );", "setAutoUpdate( TRUE );"});
    QTest::newRow("ProgressBar") << int(ProgressBar)
                                 << "\tw = new QProgressBar( 100, this, \"ProgressBar_1\" );\n"
                                 << common(p) + frame(p, 50, 2) + lines(p, {"setProgress( -1 );"});
    QTest::newRow("PushButton") << int(PushButton) << create("QPushButton", "PushButton_1")
                                << common(p, "TabFocus") + button(p) +
                                       lines(p, {"setToggleButton( FALSE );", "setDefault( FALSE );",
                                                 "setAutoDefault( FALSE );", "setIsMenuButton( FALSE );"});
    QTest::newRow("RadioButton") << int(RadioButton) << create("QRadioButton", "RadioButton_1")
                                 << common(p, "TabFocus") + button(p) + lines(p, {"setChecked( FALSE );"});
    QTest::newRow("ScrollBar") << int(ScrollBar) << create("QScrollBar", "ScrollBar_1")
                               << common(p) + range(p, "QScrollBar");
    QTest::newRow("ScrollView") << int(ScrollView) << create("QScrollView", "ScrollView_1")
                                << common(p) + frame(p, 0, 1) +
                                       lines(p, {"setResizePolicy( QScrollView::Default );",
                                                 "setVScrollBarMode( QScrollView::Auto );",
                                                 "setHScrollBarMode( QScrollView::Auto );"});
    QTest::newRow("Slider") << int(Slider) << create("QSlider", "Slider_1")
                            << common(p, "TabFocus", "PaletteMid") + range(p, "QSlider") +
                                   lines(p, {"setTickmarks( QSlider::NoMarks );", "setTickInterval( 0 );"});
    // Not built with range(), whose steps are 1 and 10 and which also sets orientation, value and
    // tracking.
    QTest::newRow("SpinBox") << int(SpinBox) << create("QSpinBox", "SpinBox_1")
                             << common(p, "StrongFocus") + frame(p, 50, 2) +
                                    lines(p, {"setRange( 0, 99 );", "setSteps( 1, 0 );", "setPrefix( \"\" );",
                                              "setSuffix( \"\" );", "setSpecialValueText( \"\" );",
                                              "setWrapping( FALSE );"});
    // Without restored labels the braces are still written, but neither the QTab variable nor an
    // addTab() call appears between them.
    QTest::newRow("TabBar") << int(TabBar) << create("QTabBar", "TabBar_1")
                            << common(p, "TabFocus") + lines(p, {"setShape( QTabBar::RoundedAbove );"}) +
                                   "\t{\n\t}\n";
    // Nothing stands between new and the parenthesis for an unchanged widget of this type, and it
    // has no statements beyond the common ones.
    QTest::newRow("User") << int(User) << "\tw = new ( this, \"User_1\" );\n" << common(p);
}

void TestWidgetCode::freshWidget()
{
    QFETCH(int, type);
    QFETCH(QString, creation);
    QFETCH(QString, properties);

    // The name counter is set to 1 before the widget is made, so that the default name ends in _1
    // whatever other rows or tests created before. The frame is declared ahead of the widget
    // because locals are destroyed in reverse order: the widget goes first, while its parent still
    // exists.
    QWidget frame;
    *WidgetTypes::NameCounter(type) = 1;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, type));
    QCOMPARE(Creation(widget.get(), "w", "this"), creation);
    QCOMPARE(Properties(widget.get(), "\tw->"), properties);
    // The list holds only the widget itself. For a button group the result is just the empty line,
    // so a group must not insert itself; the other types add nothing after creation.
    const QString second = PostCreation(widget.get(), "\tw->", {widget.get()});
    QCOMPARE(second, type == ButtonGroup ? QString("\n") : QString());
}

void TestWidgetCode::comboBoxStyles_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("creation");
    QTest::addColumn<QString>("own");

    const QString p = "\tcb->";
    // Shared by all three styles. The rows differ in the constructor and in what comes before this
    // part.
    const QString tail =
        lines(p, {"setAutoResize( FALSE );", "insertItem( \"red\" );", "insertItem( \"green\" );",
                  "setMaxCount( 100 );", "setAutoCompletion( FALSE );"});
    QTest::newRow("read-only") << "ReadOnly"
                               << "\tcb = new QComboBox( FALSE, this, \"ComboBox_2\" );\n"
                               << lines(p, {"setSizeLimit( 10 );"}) + tail;
    QTest::newRow("read-write") << "ReadWrite"
                                << "\tcb = new QComboBox( TRUE, this, \"ComboBox_2\" );\n"
                                << lines(p, {"setInsertionPolicy( QComboBox::AtBottom );",
                                             "setSizeLimit( 10 );"}) +
                                       tail;
    // This style takes no boolean in the constructor and writes neither size limit nor insertion
    // policy, although the test restores both. In the same way the read-only row leaves out the
    // policy.
    QTest::newRow("motif") << "Motif1x"
                           << "\tcb = new QComboBox( this, \"ComboBox_2\" );\n"
                           << tail;
}

void TestWidgetCode::comboBoxStyles()
{
    QFETCH(QString, style);
    QFETCH(QString, creation);
    QFETCH(QString, own);

    QWidget frame;
    std::unique_ptr<DlgWidget> box(CreateDlgWidget(&frame, ComboBox));
    // The same values are restored for each style, so a difference in the code can only come from
    // the style. The two Item pairs give two insertItem() calls in this order. The restored name
    // replaces the counted one, which is why the counter needs no reset here.
    restore(box.get(), {{"Style", style},
                        {"SizeLimit", "10"},
                        {"Policy", "AtBottom"},
                        {"AutoResize", "FALSE"},
                        {"Item", "red"},
                        {"Item", "green"},
                        {"MaxCount", "100"},
                        {"AutoCompletion", "FALSE"},
                        {"Name", "ComboBox_2"},
                        {"Rect", "0 0 100 30"}});
    QCOMPARE(Creation(box.get(), "cb", "this"), creation);
    QCOMPARE(Properties(box.get(), "\tcb->"), common("\tcb->", "StrongFocus") + own);
    // The editor's combo box stays read-only whatever the style.
    QVERIFY(!qobject_cast<QComboBox*>(box->GetWidget())->isEditable());
}

// Tick names depend on the orientation: Above and Left mean the same side, as do Below and Right.
// The last column is the name that fits the orientation, so a vertical slider restored with Above
// ends up with Left, and a horizontal one with Right ends up with Below.
void TestWidgetCode::sliderTickNames_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QString>("name");

    QTest::newRow("horizontal above") << "Horizontal"
                                      << "Above"
                                      << "Above";
    QTest::newRow("horizontal left") << "Horizontal"
                                     << "Left"
                                     << "Above";
    QTest::newRow("vertical above") << "Vertical"
                                    << "Above"
                                    << "Left";
    QTest::newRow("vertical below") << "Vertical"
                                    << "Below"
                                    << "Right";
    QTest::newRow("horizontal right") << "Horizontal"
                                      << "Right"
                                      << "Below";
    QTest::newRow("both") << "Vertical"
                          << "Both"
                          << "Both";
    // An unknown name falls back to no marks. The value is still accepted, as restore() would
    // otherwise fail the row.
    QTest::newRow("unknown") << "Vertical"
                             << "Sideways"
                             << "NoMarks";
}

void TestWidgetCode::sliderTickNames()
{
    QFETCH(QString, orientation);
    QFETCH(QString, ticks);
    QFETCH(QString, name);

    QWidget frame;
    std::unique_ptr<DlgWidget> slider(CreateDlgWidget(&frame, Slider));
    restore(slider.get(), {{"Orientation", orientation}, {"Tickmarks", ticks}});
    const QString code = Properties(slider.get(), "\ts->");
    QVERIFY(code.contains("\ts->setOrientation( QSlider::" + orientation + " );\n"));
    QVERIFY(code.endsWith("\ts->setTickmarks( QSlider::" + name + " );\n\ts->setTickInterval( 0 );\n"));
    // The stored block gets the adjusted name too, not the one that was read. Vertical with Above
    // is stored as Left.
    QVERIFY(Block(slider.get()).contains(Line("Tickmarks", name) + Line("TickInterval", "0")));
}

void TestWidgetCode::listViewColumns()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> view(CreateDlgWidget(&frame, ListView));
    // A header value is width, mode, alignment and then the title, which takes the rest of the
    // line, spaces included: "80 Maximum 1 Size of file" has the title "Size of file". The mode
    // Maximum discards the width, so 80 becomes -1 in the code, while Manual keeps its 100.
    restore(view.get(), {{"Header", "100 Manual 1 Name"}, {"Header", "80 Maximum 1 Size of file"}});
    const QString code = Properties(view.get(), "\tlv->");
    const QString expected =
        lines("\tlv->", {"setRootIsDecorated( FALSE );", "addColumn( \"Name\", 100 );",
                         "setColumnWidthMode( 0, QListView::Manual );", "setColumnAlignment( 0, 1 );",
                         "addColumn( \"Size of file\", -1 );", "setColumnWidthMode( 1, QListView::Maximum );",
                         "setColumnAlignment( 1, 1 );"});
    QVERIFY2(code.endsWith(expected), qPrintable(code));
    // Two calls for two headers: the sample column of a fresh view is replaced, not kept in front
    // of the restored ones.
    QCOMPARE(code.count("addColumn"), 2);
}

void TestWidgetCode::tabBarLabels()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> bar(CreateDlgWidget(&frame, TabBar));
    restore(bar.get(), {{"Tab", "General"}, {"Tab", "Advanced"}, {"Shape", "RoundedAbove"}});
    const QString p = "\ttabs->";
    // The prefix already starts with a tab, so one more in front of it gives the two tabs of the
    // inner level. The variable is declared once and then pointed at a new QTab for each label,
    // with an empty line after each addTab().
    const QString expected = common(p, "TabFocus") + p + "setShape( QTabBar::RoundedAbove );\n" +
                             "\t{\n"
                             "\t\tQTab* tab = 0;\n"
                             "\t\ttab = new QTab;\n"
                             "\t\ttab->label = \"General\";\n"
                             "\t" +
                             p +
                             "addTab( tab );\n"
                             "\n"
                             "\t\ttab = new QTab;\n"
                             "\t\ttab->label = \"Advanced\";\n"
                             "\t" +
                             p +
                             "addTab( tab );\n"
                             "\n"
                             "\t}\n";
    QCOMPARE(Properties(bar.get(), p), expected);
    // The editor keeps its three preview tabs.
    auto* live = qobject_cast<QTabBar*>(bar->GetWidget());
    // Two labels were restored, so a count of 3 shows that they go into the generated code and
    // leave the shown bar alone.
    QCOMPARE(live->count(), 3);
    QCOMPARE(live->tabText(2), QString("Tab 3"));
}

// A button group inserts the buttons that lie completely within its rectangle. Membership is
// decided by geometry alone, since all the widgets here share one parent frame.
void TestWidgetCode::buttonGroupInserts()
{
    QWidget frame;
    frame.resize(500, 400);
    QList<DlgWidget*> all;
    // The list both feeds PostCreation() and owns the widgets. They are deleted at the end of the
    // test, before the frame they were created in goes out of scope.
    auto place = [&](int type, const QString& name, const QString& rect) {
        DlgWidget* widget = CreateDlgWidget(&frame, type);
        restore(widget, {{"Name", name}, {"Rect", rect}});
        all.append(widget);
        return widget;
    };
    // Rectangles are x, y, width and height, so outer covers x 10 to 309 and y 10 to 209. The
    // corner button ends exactly at 309 and 209 and still counts, as does edge with the same
    // rectangle as the group. The button halfOut reaches x 339 and is left out.
    DlgWidget* outer = place(ButtonGroup, "outer", "10 10 300 200");
    DlgWidget* inner = place(ButtonGroup, "inner", "150 50 120 100");
    DlgWidget* plain = place(GroupBox, "plain", "320 10 150 150");
    place(PushButton, "inside", "20 30 60 20");
    place(CheckBox, "edge", "10 10 300 200");
    place(RadioButton, "halfOut", "280 30 60 20");
    place(Label, "label", "20 60 60 20");
    place(RadioButton, "nested", "160 60 50 20");
    place(Button, "corner", "250 190 60 20");
    place(RadioButton, "inPlain", "330 30 60 20");
    all.last()->SetVariable("plainRadio");

    // The calls follow the order of the list. The label lies inside but is no button, and the
    // inner group is not inserted either. Without a variable of their own the buttons are named by
    // the prefix paneforge_ and their name.
    QCOMPARE(PostCreation(outer, "\touter->", all), QString("\touter->insert( paneforge_inside );\n"
                                                            "\touter->insert( paneforge_edge );\n"
                                                            "\touter->insert( paneforge_nested );\n"
                                                            "\touter->insert( paneforge_corner );\n"
                                                            "\n"));
    // The nested button belongs to both groups: it covers x 160 to 209 and y 60 to 79, inside
    // inner and outer alike. A plain group box writes nothing at all, not even the empty line,
    // although a radio button lies in it.
    QCOMPARE(PostCreation(inner, "\tinner->", all), QString("\tinner->insert( paneforge_nested );\n\n"));
    QCOMPARE(PostCreation(plain, "\tplain->", all), QString());
    // A group with nothing in it still ends with the empty line.
    DlgWidget* empty = place(ButtonGroup, "empty", "0 350 20 20");
    QCOMPARE(PostCreation(empty, "\tempty->", all), QString("\n"));
    qDeleteAll(all);
}

void TestWidgetCode::memberAndLocal()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> button(CreateDlgWidget(&frame, PushButton));
    // A signal value holds the access in brackets, the signal, an arrow, the slot and the argument
    // list. The one argument list serves both sides, so "toggled --> OnToggle  (bool)" gives
    // SIGNAL(toggled(bool)) and SLOT(OnToggle(bool)). The access does not show in the connect()
    // call.
    restore(button.get(), {{"Name", "PushButton_5"},
                           {"Signal", "[Public]  clicked --> accept  ()"},
                           {"Signal", "[Protected]  toggled --> OnToggle  (bool)"}});
    QCOMPARE(button->GetVariableName(), QString("paneforge_PushButton_5"));
    QString local = Properties(button.get(), "\tpaneforge_PushButton_5->");
    // Checking the three lines as one string also fixes their place: connections come in the order
    // restored, directly before the focus policy.
    QVERIFY(
        local.contains("\tconnect( paneforge_PushButton_5, SIGNAL(clicked()), SLOT(accept()) );\n"
                       "\tconnect( paneforge_PushButton_5, SIGNAL(toggled(bool)), SLOT(OnToggle(bool)) );\n"
                       "\tpaneforge_PushButton_5->setFocusPolicy( QWidget::TabFocus );\n"));

    // Once a variable is set it is used as it stands, without the prefix, also as the sender in
    // connect(). The object name passed to the constructor stays PushButton_5.
    button->SetVariable("okButton");
    QCOMPARE(button->GetVariableName(), QString("okButton"));
    const QString member = Properties(button.get(), "\tokButton->");
    QVERIFY(member.contains("\tconnect( okButton, SIGNAL(clicked()), SLOT(accept()) );\n"));
    QVERIFY(member.startsWith("\tokButton->setGeometry( 0, 0, 100, 30 );\n"));
    QCOMPARE(Creation(button.get(), "okButton", "this"),
             QString("\tokButton = new QPushButton( this, \"PushButton_5\" );\n"));

    // A widget without a name is created with NULL.
    button->SetName(QString());
    QCOMPARE(Creation(button.get(), "okButton", "this"),
             QString("\tokButton = new QPushButton( this, NULL );\n"));
}

void TestWidgetCode::paletteAndFont()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> label(CreateDlgWidget(&frame, Label));
    QString palette;
    // Builds three groups of seven colours. Only the first number differs, 1, 11 and 21, which is
    // enough to show when groups are swapped in the code.
    for (int group = 0; group < 3; ++group)
        palette += QString(" %1 %2 %3 %4 %5 %6 %7")
                       .arg(group * 10 + 1)
                       .arg(255)
                       .arg(65280)
                       .arg(16711680)
                       .arg(0)
                       .arg(8421504)
                       .arg(16777215);
    // Each number was added with a space before it, so mid(1) drops the leading one. The font
    // family is quoted because it contains spaces. After it come size 14, weight 75 and italic,
    // then underline, strike-out and fixed pitch, and last the style hint 2 and the character set
    // 3.
    restore(label.get(),
            {{"Palette", palette.mid(1)}, {"Font", "\"new century schoolbook\" 14 75 1 1 1 1 2 3"}});
    const QString p = "\tl->";
    const QString code = Properties(label.get(), p);
    // The colour groups are stored in the order normal, disabled, active, and QPalette takes them
    // in that order. Both blocks have their own braces, so the local names palette and font cannot
    // clash with those of other widgets in the same function.
    const QString expected =
        p + "setGeometry( 0, 0, 100, 30 );\n" + p + "setMinimumSize( 0, 0 );\n" + p +
        "setMaximumSize( 32767, 32767 );\n"
        "\t{\n"
        "\t\tQColorGroup normal( QColor( QRgb(1) ), QColor( QRgb(255) ), QColor( QRgb(65280) ), QColor( "
        "QRgb(16711680) ), QColor( QRgb(0) ), QColor( QRgb(8421504) ), QColor( QRgb(16777215) ) );\n"
        "\t\tQColorGroup disabled( QColor( QRgb(11) ), QColor( QRgb(255) ), QColor( QRgb(65280) ), QColor( "
        "QRgb(16711680) ), QColor( QRgb(0) ), QColor( QRgb(8421504) ), QColor( QRgb(16777215) ) );\n"
        "\t\tQColorGroup active( QColor( QRgb(21) ), QColor( QRgb(255) ), QColor( QRgb(65280) ), QColor( "
        "QRgb(16711680) ), QColor( QRgb(0) ), QColor( QRgb(8421504) ), QColor( QRgb(16777215) ) );\n"
        "\t\tQPalette palette( normal, disabled, active );\n"
        "\t" +
        p +
        "setPalette( palette );\n"
        "\t}\n"
        "\t{\n"
        "\t\tQFont font( \"new century schoolbook\", 14, 75, 1 );\n"
        "\t\tfont.setUnderline( TRUE );\n"
        "\t\tfont.setStrikeOut( TRUE );\n"
        "\t\tfont.setFixedPitch( TRUE );\n"
        "\t\tfont.setStyleHint( (QFont::StyleHint)2 );\n"
        "\t\tfont.setCharSet( (QFont::CharSet)3 );\n"
        "\t" +
        p +
        "setFont( font );\n"
        "\t}\n" +
        p + "setFocusPolicy( QWidget::NoFocus );\n";
    QVERIFY2(code.startsWith(expected), qPrintable(code));
}

void TestWidgetCode::backgroundPixmap()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("bg.png");
    QPixmap pixmap(4, 3);
    pixmap.fill(Qt::blue);
    QVERIFY(pixmap.save(file));

    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, Frame));
    const QString p = "\tf->";
    // Together head and tail pin the place of the block: after the maximum size and an empty line,
    // and directly before the focus policy. What stands between them is how the pixmap gets its
    // image.
    const QString head = p + "setMaximumSize( 32767, 32767 );\n\n\t{\n\t\tQPixmap pixmap;\n";
    const QString tail = "\t" + p + "setBackgroundPixmap( pixmap );\n\t}\n" + p + "setFocusPolicy";

    widget->SetBitmapSettings(true, false, false, false, "bg_data", "bg_len", file);
    QVERIFY(Properties(widget.get(), p).contains(head + "\t\tpixmap.load( \"" + file + "\" );\n" + tail));

    // With the bitmap added to the project the code only uses the two names; the arrays are not
    // defined here. The next case turns that off, and the definitions then come inside the block,
    // before the call that reads them.
    widget->SetBitmapSettings(true, false, true, true, "bg_data", "bg_len", file);
    QVERIFY(
        Properties(widget.get(), p).contains(head + "\t\tpixmap.loadFromData( bg_data , bg_len );\n" + tail));

    widget->SetBitmapSettings(true, false, false, true, "bg_data", "bg_len", file);
    const QString withData = Properties(widget.get(), p);
    // Only the start of the definitions is compared, not the length or the whole table, so the
    // test does not depend on every byte of the converted image.
    QVERIFY2(withData.contains(head + "const unsigned int bg_len = "), qPrintable(withData));
    QVERIFY(withData.contains("const unsigned char bg_data[] = {\n    0x42,0x4d,"));
    QVERIFY(withData.contains("\n};\n\n\t\tpixmap.loadFromData( bg_data , bg_len );\n" + tail));

    // An empty file name still generates the block.
    widget->SetBitmapSettings(true, false, false, false, "", "", "");
    QVERIFY(Properties(widget.get(), p).contains(head + "\t\tpixmap.load( \"\" );\n" + tail));
    widget->SetBitmapSettings(false, false, false, false, "", "", "");
    QVERIFY(!Properties(widget.get(), p).contains("pixmap"));
}

// Generation checks, before it writes anything, that the arrays of a bitmap
// loaded from data can be written.
void TestWidgetCode::bitmapDataProblem_data()
{
    // A problem can arise only when the bitmap is used, is read from data and is not written by
    // the project. The first, second and fourth rows each break one of these conditions and accept
    // a missing file.
    QTest::addColumn<bool>("use");
    QTest::addColumn<bool>("addToProject");
    QTest::addColumn<bool>("fromData");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no bitmap") << false << false << true << "missing.bmp" << QString();
    QTest::newRow("loaded from its file") << true << false << false << "missing.bmp" << QString();
    QTest::newRow("from data, readable") << true << false << true << "bg.png" << QString();
    QTest::newRow("from data, the project writes it") << true << true << true << "missing.bmp" << QString();
    // The %1 stands for the full path, which is known only once the test has made its temporary
    // directory. The text ends at the colon because just the beginning is compared, leaving the
    // reason that follows open.
    QTest::newRow("from data, missing") << true << false << true << "missing.bmp"
                                        << "the bitmap file %1 cannot be read: ";
    QTest::newRow("from data, no image") << true << false << true << "text.bmp"
                                         << "the bitmap file %1 cannot be read: ";
    QTest::newRow("from data, no file named") << true << false << true << ""
                                              << "it names no bitmap file";
}

void TestWidgetCode::bitmapDataProblem()
{
    QFETCH(bool, use);
    QFETCH(bool, addToProject);
    QFETCH(bool, fromData);
    QFETCH(QString, file);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QPixmap pixmap(4, 3);
    pixmap.fill(Qt::blue);
    QVERIFY(pixmap.save(dir.filePath("bg.png")));
    QVERIFY(TestSupport::writeFile(dir.filePath("text.bmp"), "no image\n"));
    // An empty name has to stay empty, as filePath() would put the directory in front of it and
    // the last row would then test a different case.
    const QString path = file.isEmpty() ? file : dir.filePath(file);

    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, Label));
    widget->SetBitmapSettings(use, false, addToProject, fromData, "bg_data", "bg_len", path);
    if (problem.isEmpty())
        QCOMPARE(widget->BitmapDataProblem(), QString());
    else
        QVERIFY2(widget->BitmapDataProblem().startsWith(problem.arg(path)),
                 qPrintable(widget->BitmapDataProblem()));
}

// A FIFO named as the bitmap reads as no bitmap at once: restoring, showing
// and generating the widget, shown or model only, never wait for a writer.
void TestWidgetCode::fifoBitmapNotWaitedOn_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("setter");
    // The setter depends on the type, not on whether the widget is shown: a push button takes the
    // bitmap as its face, the other two as their background.
    QTest::newRow("frame") << int(Frame) << true << "setBackgroundPixmap";
    QTest::newRow("frame, model only") << int(Frame) << false << "setBackgroundPixmap";
    QTest::newRow("push button") << int(PushButton) << true << "setPixmap";
    QTest::newRow("push button, model only") << int(PushButton) << false << "setPixmap";
    QTest::newRow("label") << int(Label) << true << "setBackgroundPixmap";
}

void TestWidgetCode::fifoBitmapNotWaitedOn()
{
    QFETCH(int, type);
    QFETCH(bool, shown);
    QFETCH(QString, setter);
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.bmp");
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // here ever does. Code that waited would make this test hang instead of fail.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);

    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(shown ? &frame : nullptr, type));
    // Kept for comparison, because AdjustSize is switched on below. As no image can be read there
    // is no size to adopt, and the geometry must stay as it was.
    const QRect geometry = widget->GetGeometry();
    restore(widget.get(), {{"BackgroundPixmap", fifo},
                           {"UseBackgroundPixmap", "TRUE"},
                           {"AdjustSize", "TRUE"},
                           {"ReadPixmapFromData", "TRUE"},
                           {"DataVarName", "bg_data"},
                           {"DataLenName", "bg_len"}});
    QCOMPARE(widget->GetGeometry(), geometry);
    // Its arrays cannot be written: the stream fails, so that no file takes
    // code that names arrays it does not define.
    QVERIFY(widget->BitmapDataProblem().contains(fifo + " cannot be read"));
    // Calls the generator directly instead of using Properties(), since the state of the stream is
    // needed as well as the text. The load and set calls are still written although the stream
    // reports a failed write, so callers must check the status and not the text.
    QString code;
    QTextStream s(&code);
    widget->GenerateProperties(s, "\tw->", {});
    s.flush();
    QCOMPARE(s.status(), QTextStream::WriteFailed);
    QVERIFY2(code.contains("\t\tQPixmap pixmap;\n\t\tpixmap.loadFromData( bg_data , bg_len );\n\t\tw->" +
                           setter + "( pixmap );\n"),
             qPrintable(code));
}

void TestWidgetCode::buttonTextWithBitmap()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> button(CreateDlgWidget(&frame, PushButton));
    restore(button.get(), {{"Text", "OK"}, {"BackgroundPixmap", "ok.bmp"}, {"UseBackgroundPixmap", "TRUE"}});
    const QString p = "\tb->";
    const QString code = Properties(button.get(), p);
    // With a bitmap in use the label is not written to the code, and the remaining button
    // statements follow as for a fresh button. The stored block keeps the text, so it is still
    // there if the bitmap is switched off later.
    QVERIFY(!code.contains("setText"));
    QVERIFY(code.contains("\t" + p + "setPixmap( pixmap );\n\t}\n"));
    QVERIFY(code.endsWith(
        lines(p, {"setAutoRepeat( FALSE );", "setAutoResize( FALSE );", "setToggleButton( FALSE );",
                  "setDefault( FALSE );", "setAutoDefault( FALSE );", "setIsMenuButton( FALSE );"})));
    QVERIFY(Block(button.get()).contains(Line("Text", "OK")));
}

void TestWidgetCode::fixedBackgroundMode()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, Frame));
    // The mode 0 is stored as FixedColor but gets no statement in the code, while 10 is written as
    // PaletteBase. All other statements are unaffected.
    widget->SetBackgroundMode(0);
    QVERIFY(!Properties(widget.get(), "\tf->").contains("setBackgroundMode"));
    QVERIFY(Block(widget.get()).contains(Line("BackgroundMode", "FixedColor")));
    widget->SetBackgroundMode(10);
    QVERIFY(Properties(widget.get(), "\tf->").contains("\tf->setBackgroundMode( QWidget::PaletteBase );\n"));
}

void TestWidgetCode::literalsEscaped()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> box(CreateDlgWidget(&frame, ComboBox));
    restore(box.get(), {{"Item", "say \"hi\" \\ now"}});
    QVERIFY(Properties(box.get(), "\tc->").contains("\tc->insertItem( \"say \\\"hi\\\" \\\\ now\" );\n"));
    // The file keeps the text as it is.
    QVERIFY(Block(box.get()).contains(Line("Item", "say \"hi\" \\ now")));
}

void TestWidgetCode::lineEditOrder()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> edit(CreateDlgWidget(&frame, LineEdit));
    // Values that cannot be read are accepted but do not keep the default: "abc" gives a length of
    // 0 instead of 32767, and "true" in small letters counts as FALSE.
    restore(edit.get(), {{"EchoMode", "Password"}, {"MaxLength", "abc"}, {"FrameShown", "true"}});
    QVERIFY(Properties(edit.get(), "\te->")
                .endsWith(lines("\te->", {"setText( \"\" );", "setMaxLength( 0 );",
                                          "setEchoMode( QLineEdit::Password );", "setFrame( FALSE );"})));
    // The stored block has its own order. Here the echo mode comes before the length, while the
    // generated code sets the length first, so neither order can be derived from the other.
    QVERIFY(Block(edit.get())
                .startsWith("LineEdit {\n" + Line("Text", "") + Line("EchoMode", "Password") +
                            Line("MaxLength", "0") + Line("FrameShown", "FALSE")));
}

// Supplies main() with the application object that widgets and pixmaps need. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestWidgetCode)
#include "tst_widgetcode.moc"
