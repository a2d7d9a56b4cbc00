/*
 * Runs the property pages of ten widget types against live dialog widgets, using Qt Test. A
 * typical test makes a widget with Make, sets it through its own setters, opens its pages with
 * Pages, compares the fields with the widget, edits them and calls Apply. The result is then read
 * back from the getters and, in many tests, from the text that Block returns for the widget.
 * Data-driven tests also check the tab set, the meta-objects, the tab label list, user class names
 * and the input check that comes before an apply. Fields are found by object name, so those names
 * are part of what the tests fix.
 */
#include "scriptedprompt.h"
#include "typepagetestutil.h"

#include "properties/multilineeditpage.h"
#include "properties/progressbarpage.h"
#include "properties/pushbuttonpage.h"
#include "properties/radiobuttonpage.h"
#include "properties/scrollbarpage.h"
#include "properties/scrollviewpage.h"
#include "properties/sliderpage.h"
#include "properties/spinboxpage.h"
#include "properties/tabbarpage.h"
#include "properties/userpage.h"
#include "shell/pagecheck.h"
#include "shell/prompt.h"
#include "widgets/dlgmultilineedit.h"
#include "widgets/dlgprogressbar.h"
#include "widgets/dlgpushbutton.h"
#include "widgets/dlgradiobutton.h"
#include "widgets/dlgscrollbar.h"
#include "widgets/dlgscrollview.h"
#include "widgets/dlgslider.h"
#include "widgets/dlgspinbox.h"
#include "widgets/dlgtabbar.h"
#include "widgets/dlguser.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace TypePageTest;
using namespace WidgetTest;

// Qt Test finds the private slots by name and runs them in declaration order. A slot ending in
// _data fills the table for the slot of the same name without the suffix, which then runs once per
// row. Renaming one of a pair without the other breaks the link.
class TestTypePagesSecond : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabSet_data();
    void tabSet();
    void metaObjects_data();
    void metaObjects();
    void multiLineEdit();
    void progressBar();
    void pushButton();
    void radioButton();
    void scrollBar();
    void scrollView();
    void slider();
    void spinBox();
    void tabBarList_data();
    void tabBarList();
    void tabBarShape();
    void userWidget_data();
    void userWidget();
    void numbersRefused();
    void inputChecks_data();
    void inputChecks();
    void untouchedPagesAccept();

private:
    // Passed to Make as the place for the widgets under test. Both members are QWidgets, so the
    // test object may only be constructed once an application object exists; QTEST_MAIN sees to
    // that order.
    QWidget frame;
    // Passed to Pages and CheckTabSet for the property pages, which keeps them apart from the
    // widgets in frame.
    QWidget host;
};

namespace {
// The child is looked up by object name and used without a check, so name has to be a QLineEdit of
// that page.
void setText(QWidget* page, const char* name, const QString& text)
{
    Child<QLineEdit>(page, name)->setText(text);
}

QString text(QWidget* page, const char* name)
{
    return Child<QLineEdit>(page, name)->text();
}

// QAbstractButton is the common base of check boxes and radio buttons, so one helper reads both
// kinds.
bool checked(QWidget* page, const char* name)
{
    return Child<QAbstractButton>(page, name)->isChecked();
}
} // namespace

// Qt Test calls this slot once before the first test. The pages have to be installed by then,
// because the tests look them up through Pages.
void TestTypePagesSecond::initTestCase()
{
    InstallPages();
    frame.resize(600, 500);
}

// Titles are the words on the tabs and names the identifiers used to look pages up. They can
// differ by more than blanks: the last row has the title "User Widget" for the page "User".
void TestTypePagesSecond::tabSet_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("names");

    // b and f are the leading tabs shared by the rows. For example, f plus "Spin Box" gives
    // Bitmap, Frame, Spin Box, in that order, while a slider has no Frame tab and starts from b.
    const QStringList b = {"Bitmap"};
    const QStringList f = {"Bitmap", "Frame"};
    QTest::newRow("MultiLineEdit") << int(MultiLineEdit) << f + QStringList{"Multi Line Edit"}
                                   << f + QStringList{"MultiLineEdit"};
    QTest::newRow("ProgressBar") << int(ProgressBar) << f + QStringList{"Progress Bar"}
                                 << f + QStringList{"ProgressBar"};
    QTest::newRow("PushButton") << int(PushButton) << b + QStringList{"Push Button"}
                                << b + QStringList{"PushButton"};
    QTest::newRow("RadioButton") << int(RadioButton) << b + QStringList{"Radio Button"}
                                 << b + QStringList{"RadioButton"};
    QTest::newRow("ScrollBar") << int(ScrollBar) << b + QStringList{"Scroll Bar"}
                               << b + QStringList{"ScrollBar"};
    QTest::newRow("ScrollView") << int(ScrollView) << f + QStringList{"Scroll View"}
                                << f + QStringList{"ScrollView"};
    QTest::newRow("Slider") << int(Slider) << b + QStringList{"Slider"} << b + QStringList{"Slider"};
    QTest::newRow("SpinBox") << int(SpinBox) << f + QStringList{"Spin Box"} << f + QStringList{"SpinBox"};
    QTest::newRow("TabBar") << int(TabBar) << b + QStringList{"Tab Bar"} << b + QStringList{"TabBar"};
    QTest::newRow("User") << int(User) << b + QStringList{"User Widget"} << b + QStringList{"User"};
}

void TestTypePagesSecond::tabSet()
{
    QFETCH(int, type);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, names);
    CheckTabSet(&frame, &host, type, titles, names);
}

void TestTypePagesSecond::metaObjects_data()
{
    // The signatures must be in the normalized form that moc stores, without parameter names or
    // extra blanks, because they are compared as plain strings.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("dataSlots");
    QTest::addColumn<QStringList>("pageSlots");

    const QStringList apply = {"Apply(DlgWidget*)"};
    for (const char* page : {"MultiLineEditPage", "ProgressBarPage", "PushButtonPage", "RadioButtonPage",
                             "ScrollBarPage", "ScrollViewPage", "SliderPage", "SpinBoxPage", "UserPage"})
        QTest::newRow(page) << page << QStringList() << apply;
    // The tab bar page is the one form here with slots of its own. The page declares the same four
    // again next to Apply, so they show up in both lists. The order differs because it follows the
    // declarations in each class, and the list comparison is sensitive to order.
    QTest::newRow("TabBarPage") << "TabBarPage"
                                << QStringList{"updateClicked()", "tabSelected(int)", "removeClicked()",
                                               "addClicked()"}
                                << QStringList{"Apply(DlgWidget*)", "addClicked()", "updateClicked()",
                                               "removeClicked()", "tabSelected(int)"};
}

namespace {
// The map is built on the first call and kept. A name that is not in it yields a null pointer,
// which metaObjects() checks before using it, so a new page needs an entry here as well as a row
// in the table.
const QMetaObject* metaObjectOf(const QString& page)
{
    static const QMap<QString, const QMetaObject*> objects = {
        {"MultiLineEditPage", &MultiLineEditPage::staticMetaObject},
        {"ProgressBarPage", &ProgressBarPage::staticMetaObject},
        {"PushButtonPage", &PushButtonPage::staticMetaObject},
        {"RadioButtonPage", &RadioButtonPage::staticMetaObject},
        {"ScrollBarPage", &ScrollBarPage::staticMetaObject},
        {"ScrollViewPage", &ScrollViewPage::staticMetaObject},
        {"SliderPage", &SliderPage::staticMetaObject},
        {"SpinBoxPage", &SpinBoxPage::staticMetaObject},
        {"TabBarPage", &TabBarPage::staticMetaObject},
        {"UserPage", &UserPage::staticMetaObject},
    };
    return objects.value(page);
}

// The methods a class adds itself (slots and signals), by signature.
QStringList ownMethods(const QMetaObject* mo, QMetaMethod::MethodType type)
{
    QStringList result;
    // Counting from methodOffset() skips what is inherited, such as the slots of QWidget and
    // QObject. Starting at 0 would mix those into the result.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        if (mo->method(i).methodType() == type)
            result << QString::fromLatin1(mo->method(i).methodSignature());
    return result;
}
} // namespace

// Each form is a QWidget of its own class with the slots given and no
// signals; its page derives from it.
void TestTypePagesSecond::metaObjects()
{
    QFETCH(QString, page);
    QFETCH(QStringList, dataSlots);
    QFETCH(QStringList, pageSlots);
    const QMetaObject* pageObject = metaObjectOf(page);
    QVERIFY(pageObject);
    QCOMPARE(QString(pageObject->className()), page);
    // The chain is walked upwards by name: SliderPage must derive from SliderPageData, and that
    // directly from QWidget. A class with Q_OBJECT put in between would fail here.
    const QMetaObject* dataObject = pageObject->superClass();
    QCOMPARE(QString(dataObject->className()), page + "Data");
    QCOMPARE(QString(dataObject->superClass()->className()), QString("QWidget"));
    QCOMPARE(ownMethods(dataObject, QMetaMethod::Slot), dataSlots);
    QCOMPARE(ownMethods(dataObject, QMetaMethod::Signal), QStringList());
    QCOMPARE(ownMethods(pageObject, QMetaMethod::Slot), pageSlots);
    QCOMPARE(ownMethods(pageObject, QMetaMethod::Signal), QStringList());
}

void TestTypePagesSecond::multiLineEdit()
{
    auto w = Make(&frame, MultiLineEdit);
    auto* edit = static_cast<DlgMultiLineEdit*>(w.get());
    // The second line starts with two blanks on purpose: they must survive the way into the field
    // and back through Apply.
    edit->SetText("first\n  second");
    edit->SetReadOnly(false);
    edit->SetOverwriteMode(true);
    edit->SetAutoUpdate(false);
    Pages p(w.get(), &host);
    QWidget* page = p.page("MultiLineEdit");
    auto* field = Child<QPlainTextEdit>(page, "MultiLineEdit_1");
    QCOMPARE(field->toPlainText(), QString("first\n  second"));
    QVERIFY(!checked(page, "CheckBox_1"));
    QVERIFY(checked(page, "CheckBox_2"));
    QVERIFY(!checked(page, "autoUpdate"));
    // Nothing was edited yet, so this Apply must hand back the same lines. It catches a page that
    // loses or trims text just by being shown.
    p.Apply(w.get());
    QCOMPARE(edit->GetLines(), QStringList({"first", "  second"}));
    field->setPlainText("one\n\nthree");
    Child<QCheckBox>(page, "CheckBox_1")->setChecked(true);
    Child<QCheckBox>(page, "autoUpdate")->setChecked(true);
    p.Apply(w.get());
    // The empty line in the middle counts as a line of its own. Three entries are expected, and
    // the block below must hold a Line entry for the empty one too.
    QCOMPARE(edit->GetLines(), QStringList({"one", "", "three"}));
    QVERIFY(edit->IsReadOnly());
    QVERIFY(edit->GetAutoUpdate());
    // One joined string is searched for, so the entries must be adjacent and in this order.
    // OverwriteMode is TRUE from the setter at the start; its box was never touched, so both
    // applies had to carry it through.
    QVERIFY(Block(w.get()).contains(Line("Line", "one") + Line("Line", "") + Line("Line", "three") +
                                    Line("ReadOnly", "TRUE") + Line("OverwriteMode", "TRUE") +
                                    Line("AutoUpdate", "TRUE")));
    field->clear();
    p.Apply(w.get());
    QCOMPARE(edit->GetText(), QString());
    // The pages are deleted by the test itself. The list still holds the old pointers afterwards,
    // so this must stay the last use of p; the same holds at the end of the other tests.
    qDeleteAll(p.pages);
}

void TestTypePagesSecond::progressBar()
{
    auto w = Make(&frame, ProgressBar);
    auto* bar = static_cast<DlgProgressBar*>(w.get());
    bar->SetTotalSteps(100);
    // A progress of -1 is below the first step, yet it must be shown as it is and come back from
    // an untouched Apply without being raised to 0.
    bar->SetProgress(-1);
    Pages p(w.get(), &host);
    QWidget* page = p.page("ProgressBar");
    QCOMPARE(text(page, "LineEdit_2"), QString("100"));
    QCOMPARE(text(page, "LineEdit_3"), QString("-1"));
    p.Apply(w.get());
    QCOMPARE(bar->GetProgress(), -1);
    setText(page, "LineEdit_2", "300");
    // Both numbers change in one Apply, and 250 lies above the old total of 100. Bounding the
    // progress by the old total would give 100 and fail the check below.
    setText(page, "LineEdit_3", "250");
    p.Apply(w.get());
    QCOMPARE(bar->GetTotalSteps(), 300);
    QCOMPARE(bar->GetProgress(), 250);
    QVERIFY(Block(w.get()).contains(Line("TotalSteps", "300") + Line("Progress", "250")));
    qDeleteAll(p.pages);
}

void TestTypePagesSecond::pushButton()
{
    auto w = Make(&frame, PushButton);
    auto* button = static_cast<DlgPushButton*>(w.get());
    button->SetText("&OK");
    button->SetDefault(true);
    Pages p(w.get(), &host);
    QWidget* page = p.page("PushButton");
    QCOMPARE(text(page, "LineEdit_1"), QString("&OK"));
    QVERIFY(checked(page, "CheckBox_2"));
    QVERIFY(!checked(page, "CheckBox_3"));
    // CheckBox_2 is left out because SetDefault(true) already turned it on, as checked above. The
    // later check of IsDefault() shows that applying the other boxes keeps it.
    for (const char* name : {"CheckBox_1", "CheckBox_3", "CheckBox_6", "CheckBox_7", "isMenuButton"})
        Child<QCheckBox>(page, name)->setChecked(true);
    setText(page, "LineEdit_1", "Cancel");
    // With the bitmap switched on in the same Apply the text stays.
    static_cast<BitmapStub*>(p.page("Bitmap"))->use = true;
    p.Apply(w.get());
    QCOMPARE(button->GetText(), QString("&OK"));
    QVERIFY(button->IsToggleButton() && button->IsDefault() && button->GetAutoDefault() &&
            button->IsMenuButton());
    QVERIFY(button->GetAutoRepeat() && button->GetAutoResize());
    // The field still holds "Cancel" from before, so switching the bitmap off and applying again
    // is enough for the text to arrive.
    static_cast<BitmapStub*>(p.page("Bitmap"))->use = false;
    p.Apply(w.get());
    QCOMPARE(button->GetText(), QString("Cancel"));
    // Matching from the opening of the block fixes the order of the keys as well as their values:
    // nothing may be written ahead of ToggleButton or between these lines.
    QVERIFY(Block(w.get()).startsWith("PushButton {\n" + Line("ToggleButton", "TRUE") +
                                      Line("Default", "TRUE") + Line("AutoDefault", "TRUE") +
                                      Line("IsMenuButton", "TRUE") + Line("Text", "Cancel") +
                                      Line("AutoRepeat", "TRUE") + Line("AutoResize", "TRUE")));
    qDeleteAll(p.pages);
}

// A radio button's own checked state only: the others of the dialog stay.
void TestTypePagesSecond::radioButton()
{
    // Two buttons share the frame and a is checked first, so the test can tell whether applying
    // the page of b reaches beyond b.
    auto a = Make(&frame, RadioButton);
    auto b = Make(&frame, RadioButton);
    static_cast<DlgRadioButton*>(a.get())->SetChecked(true);
    Pages p(b.get(), &host);
    QWidget* page = p.page("RadioButton");
    QVERIFY(!checked(page, "CheckBox_2"));
    Child<QCheckBox>(page, "CheckBox_2")->setChecked(true);
    setText(page, "LineEdit_1", "Option B");
    p.Apply(b.get());
    QVERIFY(static_cast<DlgRadioButton*>(b.get())->IsChecked());
    QVERIFY(static_cast<DlgRadioButton*>(a.get())->IsChecked());
    // The live buttons are checked as well as the stored state. Qt makes radio buttons with the
    // same parent exclusive by default, which would switch a off as soon as b went on; here both
    // must stay on.
    QVERIFY(static_cast<QRadioButton*>(a->GetWidget())->isChecked());
    QVERIFY(static_cast<QRadioButton*>(b->GetWidget())->isChecked());
    QCOMPARE(static_cast<DlgRadioButton*>(b.get())->GetText(), QString("Option B"));
    QVERIFY(
        Block(b.get()).startsWith("RadioButton {\n" + Line("Checked", "TRUE") + Line("Text", "Option B")));
    qDeleteAll(p.pages);
}

void TestTypePagesSecond::scrollBar()
{
    auto w = Make(&frame, ScrollBar);
    auto* bar = static_cast<DlgScrollBar*>(w.get());
    RangeSettings range;
    range.orientation = 1;
    range.SetRange(-10, 200);
    range.SetValue(50);
    range.lineStep = 2;
    range.pageStep = 20;
    range.tracking = false;
    bar->SetRange(range);
    Pages p(w.get(), &host);
    QWidget* page = p.page("ScrollBar");
    QVERIFY(checked(page, "RadioButton_6"));
    // The fields are listed as minimum, maximum, line step, page step and value, which is the
    // order of their numbers and not the order in which the range was filled above.
    QCOMPARE(QStringList({text(page, "LineEdit_1"), text(page, "LineEdit_2"), text(page, "LineEdit_3"),
                          text(page, "LineEdit_4"), text(page, "LineEdit_5")}),
             QStringList({"-10", "200", "2", "20", "50"}));
    QVERIFY(!checked(page, "isTracking"));
    // The whole block is compared before and after an untouched Apply. This covers each property
    // the block holds, including ones without a check of their own.
    const QString before = Block(w.get());
    p.Apply(w.get());
    QCOMPARE(Block(w.get()), before);
    // The value is set after the new range, and bounded by it.
    setText(page, "LineEdit_1", "0");
    setText(page, "LineEdit_2", "300");
    // 250 is above the old maximum of 200 and fits only the new range of 0 to 300. A value set
    // before the range would be cut to 200.
    setText(page, "LineEdit_5", "250");
    Child<QRadioButton>(page, "RadioButton_5")->setChecked(true);
    p.Apply(w.get());
    QCOMPARE(bar->GetRange().value, 250);
    QCOMPARE(bar->GetRange().orientation, 0);
    setText(page, "LineEdit_2", "100");
    // The value was not typed again, so 250 now meets a maximum of 100 and has to come out as 100.
    p.Apply(w.get());
    QCOMPARE(bar->GetRange().maxValue, 100);
    QCOMPARE(bar->GetRange().value, 100);
    // With neither orientation button on the bar becomes vertical.
    UncheckAll(page, {"RadioButton_5", "RadioButton_6"});
    p.Apply(w.get());
    // The previous applies left the orientation at 0, so a 1 here can only come from the page's
    // fallback and not from a value that was left alone.
    QCOMPARE(bar->GetRange().orientation, 1);
    qDeleteAll(p.pages);
}

void TestTypePagesSecond::scrollView()
{
    // A list view uses the same page and is cast to the same class, so the loop runs the identical
    // checks on both types. The cast is not checked at run time and relies on the list view class
    // deriving from DlgScrollView.
    for (int type : {int(ScrollView), int(ListView)}) {
        auto w = Make(&frame, type);
        auto* view = static_cast<DlgScrollView*>(w.get());
        view->SetResizePolicy(2);
        view->SetHScrollBarMode(1);
        Pages p(w.get(), &host);
        QWidget* page = p.page("ScrollView");
        // All three buttons are on at once, which is possible only if the resize policy and the
        // two scroll bar modes are separate exclusive groups. The vertical mode was not set, so
        // its button shows the initial value.
        QVERIFY(checked(page, "RadioButton_3"));
        QVERIFY(checked(page, "RadioButton_4"));
        QVERIFY(checked(page, "RadioButton_9"));
        p.Apply(w.get());
        QCOMPARE(view->GetResizePolicy(), 2);
        QCOMPARE(view->GetHScrollBarMode(), 1);
        // One other button per group is chosen. The policy goes from 2 to 1, written as Manual,
        // and both scroll bar modes become 2, written as AlwaysOn.
        Child<QRadioButton>(page, "RadioButton_8")->setChecked(true);
        Child<QRadioButton>(page, "RadioButton_5")->setChecked(true);
        Child<QRadioButton>(page, "RadioButton_2")->setChecked(true);
        p.Apply(w.get());
        QCOMPARE(view->GetHScrollBarMode(), 2);
        QCOMPARE(view->GetVScrollBarMode(), 2);
        QCOMPARE(view->GetResizePolicy(), 1);
        QVERIFY(Block(w.get()).contains(Line("ResizePolicy", "Manual") + Line("VScrollBarMode", "AlwaysOn") +
                                        Line("HScrollBarMode", "AlwaysOn")));
        qDeleteAll(p.pages);
    }
}

void TestTypePagesSecond::slider()
{
    auto w = Make(&frame, Slider);
    auto* slider = static_cast<DlgSlider*>(w.get());
    // Starting from the current settings and changing only the orientation leaves the other
    // numbers at the slider's initial values.
    RangeSettings range = slider->GetRange();
    range.orientation = 1;
    slider->SetRange(range);
    slider->SetTickmarks(1);
    Pages p(w.get(), &host);
    QWidget* page = p.page("Slider");
    QVERIFY(checked(page, "RadioButton_6"));
    QVERIFY(checked(page, "RadioButton_36"));
    const QString before = Block(w.get());
    p.Apply(w.get());
    QCOMPARE(Block(w.get()), before);
    setText(page, "LineEdit_1", "0");
    setText(page, "LineEdit_2", "200");
    setText(page, "LineEdit_5", "150");
    setText(page, "LineEdit_6", "25");
    // RadioButton_3 stands for tickmarks 0, whereas the slider was set to 1 and showed
    // RadioButton_36. The button numbers do not follow the tickmark values, so they cannot be
    // derived from each other.
    Child<QRadioButton>(page, "RadioButton_3")->setChecked(true);
    Child<QCheckBox>(page, "CheckBox_1")->setChecked(false);
    p.Apply(w.get());
    QCOMPARE(slider->GetRange().maxValue, 200);
    QCOMPARE(slider->GetRange().value, 150);
    QCOMPARE(slider->GetTickmarks(), 0);
    QCOMPARE(slider->GetTickInterval(), 25);
    QVERIFY(!slider->GetRange().tracking);
    Child<QRadioButton>(page, "RadioButton_4")->setChecked(true);
    p.Apply(w.get());
    QCOMPARE(slider->GetTickmarks(), 3);
    // The number 3 has to appear in the generated code as the enumerator QSlider::Both. The second
    // argument of Properties is the text that starts the generated call.
    QVERIFY(Properties(w.get(), "\ts->").contains("\ts->setTickmarks( QSlider::Both );\n"));
    qDeleteAll(p.pages);
}

void TestTypePagesSecond::spinBox()
{
    auto w = Make(&frame, SpinBox);
    auto* box = static_cast<DlgSpinBox*>(w.get());
    box->SetRange(-5, 500);
    // The page step of 50 is not among the fields read below. It is set so that the test can see
    // whether changing the line step to 7 leaves it alone.
    box->SetSteps(5, 50);
    box->SetPrefix("$ ");
    box->SetSpecialValueText("none");
    Pages p(w.get(), &host);
    QWidget* page = p.page("SpinBox");
    QCOMPARE(QStringList({text(page, "LineEdit_8"), text(page, "LineEdit_9"), text(page, "LineEdit_10"),
                          text(page, "LineEdit_11"), text(page, "LineEdit_12"), text(page, "LineEdit_13")}),
             QStringList({"-5", "500", "5", "$ ", "", "none"}));
    const QString before = Block(w.get());
    p.Apply(w.get());
    QCOMPARE(Block(w.get()), before);
    setText(page, "LineEdit_10", "7");
    // An empty text is a valid entry here and removes the prefix "$ ". The suffix below begins
    // with a blank that must not be trimmed.
    setText(page, "LineEdit_11", "");
    setText(page, "LineEdit_12", " cm");
    Child<QCheckBox>(page, "CheckBox_3")->setChecked(true);
    p.Apply(w.get());
    QCOMPARE(box->GetLineStep(), 7);
    QCOMPARE(box->GetPageStep(), 50);
    QCOMPARE(box->GetPrefix(), QString());
    QCOMPARE(box->GetSuffix(), QString(" cm"));
    QVERIFY(box->GetWrapping());
    qDeleteAll(p.pages);
}

void TestTypePagesSecond::tabBarList_data()
{
    QTest::addColumn<QStringList>("labels");
    // Each step: an action, then " => " the list and "|" the label field.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("applied");

    // An empty field adds nothing, so the first step leaves the list empty. The last step adds "A"
    // a second time, since equal labels are allowed.
    QTest::newRow("add") << QStringList()
                         << QStringList{"add => |", "type A => |A", "add => A|A", "add => A,A|A"}
                         << QStringList{"A", "A"};
    // Update does nothing while no row is selected. With row 1 selected it accepts even an empty
    // label, and "General," stands for two entries, the second one empty. The final add with the
    // empty field must not make it "General,,".
    QTest::newRow("update") << QStringList{"General", "Advanced"}
                            << QStringList{"update => General,Advanced|",
                                           "select 1 => General,Advanced|Advanced",
                                           "type More => General,Advanced|More",
                                           "update => General,More|More",
                                           "type => General,More|",
                                           "update => General,|",
                                           "add => General,|"}
                            << QStringList{"General", ""};
    // Remove needs a selection too. After x is gone a neighbour becomes the current row, so
    // repeated removes empty the list without another select, while the field keeps showing x. On
    // the empty list remove does nothing.
    QTest::newRow("remove") << QStringList{"x", "y", "z"}
                            << QStringList{"remove => x,y,z|", "select 0 => x,y,z|x", "remove => y,z|x",
                                           "remove => z|x",    "remove => |x",        "remove => |x"}
                            << QStringList();
}

void TestTypePagesSecond::tabBarList()
{
    QFETCH(QStringList, labels);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, applied);
    auto w = Make(&frame, TabBar);
    auto* bar = static_cast<DlgTabBar*>(w.get());
    bar->SetTabLabels(labels);
    Pages p(w.get(), &host);
    QWidget* page = p.page("TabBar");
    auto* field = Child<QLineEdit>(page, "LineEdit_1");
    auto* list = Child<QListWidget>(page, "ListBox_1");
    QCOMPARE(ListItems(list), labels);
    QCOMPARE(field->text(), QString());
    for (const QString& step : steps) {
        // "type More => General,More|More" splits into the action "type More" and the expected
        // state. The action splits again at the first blank; a bare "type" has an empty argument
        // and so clears the field.
        const QString action = step.section(" => ", 0, 0);
        const QString verb = action.section(' ', 0, 0);
        const QString arg = action.section(' ', 1);
        if (verb == "type")
            field->setText(arg);
        else if (verb == "select")
            list->setCurrentRow(arg.toInt());
        else if (verb == "add")
            Child<QPushButton>(page, "PushButton_1")->click();
        else if (verb == "update")
            Child<QPushButton>(page, "PushButton_2")->click();
        else if (verb == "remove")
            Child<QPushButton>(page, "PushButton_3")->click();
        // The state is rebuilt in the notation of the table. Labels with a comma would make it
        // ambiguous, so the rows use none.
        QCOMPARE(ListItems(list).join(',') + "|" + field->text(), step.section(" => ", 1));
    }
    // The buttons work on the list of the page alone. The widget must still have its old labels
    // until Apply is called.
    QCOMPARE(bar->GetTabLabels(), labels);
    p.Apply(w.get());
    QCOMPARE(bar->GetTabLabels(), applied);
    QString keys;
    for (const QString& label : applied)
        keys += Line("Tab", label);
    // One Tab line per label is expected directly after the opening, in list order and with
    // duplicates kept. With no labels left, as in the "remove" row, the block goes straight to
    // Shape.
    QVERIFY(Block(w.get()).startsWith("TabBar {\n" + keys + Line("Shape", "RoundedAbove")));
    // The live tab bar keeps its preview tabs.
    QCOMPARE(static_cast<QTabBar*>(w->GetWidget())->count(), 3);
    qDeleteAll(p.pages);
}

void TestTypePagesSecond::tabBarShape()
{
    auto w = Make(&frame, TabBar);
    auto* bar = static_cast<DlgTabBar*>(w.get());
    bar->SetShape(3);
    Pages p(w.get(), &host);
    QWidget* page = p.page("TabBar");
    QVERIFY(checked(page, "RadioButton_11"));
    p.Apply(w.get());
    QCOMPARE(bar->GetShape(), 3);
    Child<QRadioButton>(page, "RadioButton_9")->setChecked(true);
    p.Apply(w.get());
    QCOMPARE(bar->GetShape(), 1);
    // The last Apply left the shape at 1, so the 0 expected next proves the fallback for no button
    // chosen. It is the first shape here, unlike the scroll bar, which falls back to orientation
    // 1.
    UncheckAll(page, {"RadioButton_8", "RadioButton_9", "RadioButton_10", "RadioButton_11"});
    p.Apply(w.get());
    QCOMPARE(bar->GetShape(), 0);
    qDeleteAll(p.pages);
}

void TestTypePagesSecond::userWidget_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("header");
    // The two flags are separate because class name and header are judged on their own: a refused
    // name does not hold back a good header, nor the other way round.
    QTest::addColumn<bool>("classTaken");
    QTest::addColumn<bool>("headerTaken");

    QTest::newRow("plain") << "MyView"
                           << "myview.h" << true << true;
    QTest::newRow("qualified") << "ui::Panel_2"
                               << "ui/panel.h" << true << true;
    // A leading "::" is part of a valid name, and a header may be left empty; the class name may
    // not, as the next row shows.
    QTest::newRow("global") << "::Gauge"
                            << "" << true << true;
    QTest::newRow("empty name") << ""
                                << "a.h" << false << true;
    QTest::newRow("blank inside") << "My View"
                                  << "a.h" << false << true;
    QTest::newRow("leading digit") << "2View"
                                   << "a.h" << false << true;
    QTest::newRow("trailing colons") << "ui::"
                                     << "a.h" << false << true;
    QTest::newRow("triple colon") << "a:::b"
                                  << "a.h" << false << true;
    QTest::newRow("template") << "List<int>"
                              << "a.h" << false << true;
    // The header name is put between quotes by GetHeaderFile, so the rows from here on try
    // characters that would end or break that quoted name, or the block in the dialog file.
    QTest::newRow("quote in header") << "View"
                                     << "my\"view.h" << true << false;
    QTest::newRow("angle brackets") << "View"
                                    << "<view.h>" << true << false;
    QTest::newRow("brace in header") << "View"
                                     << "view}.h" << true << false;
    QTest::newRow("line end in header") << "View"
                                        << "view.h\nint x;" << true << false;
    QTest::newRow("keyword") << "class"
                             << "a.h" << false << true;
    // The name has the right form, but slots is a Qt macro, so it could not compile. Each part of
    // a qualified name has to be tested, not just the whole.
    QTest::newRow("macro in a qualified name") << "ui::slots"
                                               << "a.h" << false << true;
}

void TestTypePagesSecond::userWidget()
{
    QFETCH(QString, className);
    QFETCH(QString, header);
    QFETCH(bool, classTaken);
    QFETCH(bool, headerTaken);
    auto w = Make(&frame, User);
    auto* user = static_cast<DlgUser*>(w.get());
    // Known old values make a refusal visible: a refused field must leave OldView or old.h in
    // place.
    user->SetUserClassName("OldView");
    user->SetUserClassHeader("old.h");
    // It has to exist before Apply, since it records in requests the messages that a refused entry
    // raises.
    ScriptedPrompt prompt;
    Pages p(w.get(), &host);
    QWidget* page = p.page("User");
    QCOMPARE(text(page, "LineEdit_1"), QString("OldView"));
    QCOMPARE(text(page, "LineEdit_2"), QString("old.h"));
    setText(page, "LineEdit_1", className);
    setText(page, "LineEdit_2", header);
    p.Apply(w.get());
    QCOMPARE(user->GetWidgetClassName(), classTaken ? className : QString("OldView"));
    QCOMPARE(static_cast<QLabel*>(w->GetWidget())->text(), user->GetWidgetClassName());
    QCOMPARE(user->GetUserClassHeader(), headerTaken ? header : QString("old.h"));
    QCOMPARE(user->GetHeaderFile(), "\"" + user->GetUserClassHeader() + "\"");
    // One message per refused field is expected. A row with both flags true must raise none at
    // all.
    QCOMPARE(prompt.requests.size(), int(!classTaken) + int(!headerTaken));
    QVERIFY(Creation(w.get(), "u", "this").contains("new " + user->GetWidgetClassName() + "( this, "));
    qDeleteAll(p.pages);
}

// Every number field of the set keeps its old value on a text that is no number.
void TestTypePagesSecond::numbersRefused()
{
    // One prompt serves all three parts, so its count adds up: 5 after the scroll bar, 6 after the
    // spin box and 7 after the progress bar.
    ScriptedPrompt prompt;
    auto bar = Make(&frame, ScrollBar);
    {
        Pages p(bar.get(), &host);
        for (const char* name : {"LineEdit_1", "LineEdit_2", "LineEdit_3", "LineEdit_4", "LineEdit_5"})
            setText(p.page("ScrollBar"), name, "x");
        const QString before = Block(bar.get());
        p.Apply(bar.get());
        QCOMPARE(Block(bar.get()), before);
        // The five bad fields are reported one by one; the first refusal must not end the Apply.
        QCOMPARE(prompt.requests.size(), 5);
        qDeleteAll(p.pages);
    }
    auto spin = Make(&frame, SpinBox);
    {
        Pages p(spin.get(), &host);
        // The empty maximum is refused and stays at 99, its initial value, while the good minimum
        // of -3 in the same Apply is still taken.
        setText(p.page("SpinBox"), "LineEdit_9", "");
        setText(p.page("SpinBox"), "LineEdit_8", "-3");
        p.Apply(spin.get());
        QCOMPARE(static_cast<DlgSpinBox*>(spin.get())->GetMinValue(), -3);
        QCOMPARE(static_cast<DlgSpinBox*>(spin.get())->GetMaxValue(), 99);
        QCOMPARE(prompt.requests.size(), 6);
        qDeleteAll(p.pages);
    }
    auto progress = Make(&frame, ProgressBar);
    {
        Pages p(progress.get(), &host);
        // Digits at the start are not enough. Reading "12abc" as 12 would change the total, which
        // must stay at 100.
        setText(p.page("ProgressBar"), "LineEdit_2", "12abc");
        p.Apply(progress.get());
        QCOMPARE(static_cast<DlgProgressBar*>(progress.get())->GetTotalSteps(), 100);
        QCOMPARE(prompt.requests.size(), 7);
        qDeleteAll(p.pages);
    }
}

// What OK and Apply ask each page before they apply anything: the field
// that holds what the page cannot take, and why.
void TestTypePagesSecond::inputChecks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: the page takes it
    QTest::newRow("spin box maximum empty") << int(SpinBox) << "SpinBox"
                                            << "LineEdit_9"
                                            << ""
                                            << "Max value: \"\" is not a whole number.";
    QTest::newRow("spin box prefix with a brace")
        << int(SpinBox) << "SpinBox"
        << "LineEdit_11"
        << "{x}"
        << "The prefix must not contain the character \"}\": the dialog file could not read it back.";
    QTest::newRow("slider line step") << int(Slider) << "Slider"
                                      << "LineEdit_3"
                                      << "1.5"
                                      << "Line step: \"1.5\" is not a whole number.";
    QTest::newRow("slider tick interval") << int(Slider) << "Slider"
                                          << "LineEdit_6"
                                          << "x"
                                          << "Tick interval: \"x\" is not a whole number.";
    // Blanks around a number and a minus sign are accepted, so the expected message is empty.
    QTest::newRow("signed number with blanks") << int(Slider) << "Slider"
                                               << "LineEdit_1"
                                               << " -20 "
                                               << "";
    QTest::newRow("progress steps") << int(ProgressBar) << "ProgressBar"
                                    << "LineEdit_2"
                                    << "12abc"
                                    << "Number of Steps: \"12abc\" is not a whole number.";
    QTest::newRow("user header with a quote")
        << int(User) << "User"
        << "LineEdit_2"
        << "my\"w.h"
        << "The header file name \"my\"w.h\" may hold no quotes, angle brackets or control characters.";
    QTest::newRow("user class that is no name") << int(User) << "User"
                                                << "LineEdit_1"
                                                << "my widget"
                                                << "\"my widget\" is not a C++ class name.";
}

void TestTypePagesSecond::inputChecks()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(QString, field);
    // This local variable hides the helper text() for the rest of the function, so field contents
    // cannot be read through it here.
    QFETCH(QString, text);
    QFETCH(QString, message);
    auto w = Make(&frame, type);
    // Without a valid class the page could be refused for its class field. Giving one first makes
    // sure that the header row is refused for the header.
    if (type == User)
        static_cast<DlgUser*>(w.get())->SetUserClassName("Dial");
    Pages p(w.get(), &host);
    QWidget* shown = p.page(page);
    QVERIFY(shown);
    setText(shown, field.toLatin1(), text);
    // The page is held as a QWidget pointer, and PageCheck is reached from it by a run-time cast,
    // which gives null if the page does not implement it.
    const auto* check = dynamic_cast<const PageCheck*>(shown);
    QVERIFY(check);
    QString reason;
    QWidget* refused = check->CheckInput(reason);
    QCOMPARE(reason, message);
    // An accepted page returns null and leaves the reason empty. A refused one must return the
    // very widget at fault, not just any field of the page.
    QCOMPARE(refused, message.isEmpty() ? nullptr : Child<QWidget>(shown, field.toLatin1()));
    qDeleteAll(p.pages);
}

// Every page of every type takes the values it shows; a user widget needs
// its class first.
void TestTypePagesSecond::untouchedPagesAccept()
{
    // Running over the type numbers up to WidgetTypeCount brings a newly added type into this test
    // without a change here.
    for (int type = 0; type < WidgetTypeCount; ++type) {
        auto w = Make(&frame, type);
        if (type == User)
            static_cast<DlgUser*>(w.get())->SetUserClassName("Dial");
        Pages p(w.get(), &host);
        for (QWidget* page : p.pages) {
            QString reason;
            // Pages that do not implement PageCheck are passed over. On a refusal the page name
            // and its reason go into the failure message, as the loop alone would not show which
            // page it was.
            if (const auto* check = dynamic_cast<const PageCheck*>(page))
                QVERIFY2(!check->CheckInput(reason), qPrintable(page->objectName() + ": " + reason));
        }
        qDeleteAll(p.pages);
    }
}

QTEST_MAIN(TestTypePagesSecond)
#include "tst_typepagessecond.moc"
