/*
 * Checks the type pages of the property dialog page by page, without the editor around them. A
 * typical test makes a widget, builds its pages with Pages, sets controls found by object name,
 * and calls Apply, which hands the values to the widget in page order. The result is then read
 * back through the widget's getters, its saved block and the generated code. Where input may be
 * refused, a ScriptedPrompt made before the pages records the messages, and its running count is
 * part of the check. Pages are deleted by hand at the end of each use.
 */
#include "scriptedprompt.h"
#include "typepagetestutil.h"

#include "shell/pagecheck.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/dlgbutton.h"
#include "widgets/dlgbuttongroup.h"
#include "widgets/dlgcheckbox.h"
#include "widgets/dlgcombobox.h"
#include "widgets/dlgframe.h"
#include "widgets/dlglabel.h"
#include "widgets/dlglcdnumber.h"
#include "widgets/dlglineedit.h"
#include "widgets/dlglistbox.h"
#include "widgets/dlglistview.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace TypePageTest;
using namespace WidgetTest;

// Tests with several inputs come as a pair, the _data slot filling the table for the slot of the
// same name; Qt Test finds them by that suffix.
class TestTypePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabSet_data();
    void tabSet();
    void bitmapFlagSkipsText_data();
    void bitmapFlagSkipsText();
    void groupAlignment_data();
    void groupAlignment();
    void labelAlignment_data();
    void labelAlignment();
    void frameRules_data();
    void frameRules();
    void numberFields_data();
    void numberFields();
    void itemEditor_data();
    void itemEditor();
    void comboStyleEnabling();
    void comboMaxCountBeforeItems();
    void lineEditMaxLengthBeforeText();
    void radioFallbacks();
    void listViewColumns();
    void listViewColumnsWithoutRows();
    void listViewColumnWidthsChecked();
    void unstorableTexts();
    void longTextKeptWhole();
    void roundTrip();

private:
    // Given to Make and Restore for the widgets under test. It outlives each of them, since they
    // are held in local unique_ptrs.
    QWidget frame;
    // Given to Pages for the property pages, which keeps them apart from the widgets in frame.
    QWidget host;
};

void TestTypePages::initTestCase()
{
    // Has to come before the first Pages is built.
    InstallPages();
    frame.resize(600, 500);
}

void TestTypePages::tabSet_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("titles");
    // Object names, which the other tests use to find a page. They differ from the titles by their
    // missing spaces, except "List View Columns", which is the same in both.
    QTest::addColumn<QStringList>("names");

    // The two common beginnings: types without a frame start with the bitmap page alone, framed
    // types add the frame page before their own.
    const QStringList b = {"Bitmap"};
    const QStringList f = {"Bitmap", "Frame"};
    QTest::newRow("Button") << int(Button) << b + QStringList{"Button"} << b + QStringList{"Button"};
    QTest::newRow("ButtonGroup") << int(ButtonGroup) << f + QStringList{"Button Group"}
                                 << f + QStringList{"ButtonGroup"};
    QTest::newRow("CheckBox") << int(CheckBox) << b + QStringList{"Check Box"} << b + QStringList{"CheckBox"};
    QTest::newRow("ComboBox") << int(ComboBox) << b + QStringList{"Combo Box"} << b + QStringList{"ComboBox"};
    QTest::newRow("Frame") << int(Frame) << f << f;
    QTest::newRow("GroupBox") << int(GroupBox) << f + QStringList{"Group Box"} << f + QStringList{"GroupBox"};
    QTest::newRow("LCDNumber") << int(LCDNumber) << f + QStringList{"LCD Number"}
                               << f + QStringList{"LCDNumber"};
    QTest::newRow("Label") << int(Label) << f + QStringList{"Label"} << f + QStringList{"Label"};
    QTest::newRow("LineEdit") << int(LineEdit) << b + QStringList{"Line Edit"} << b + QStringList{"LineEdit"};
    QTest::newRow("ListBox") << int(ListBox) << f + QStringList{"List Box"} << f + QStringList{"ListBox"};
    QTest::newRow("ListView") << int(ListView)
                              << f + QStringList{"Scroll View", "List View", "List View Columns"}
                              << f + QStringList{"ScrollView", "ListView", "List View Columns"};
    // Like Frame itself, the menu bar adds no page after the frame page.
    QTest::newRow("MenuBar") << int(MenuBar) << f << f;
}

void TestTypePages::tabSet()
{
    QFETCH(int, type);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, names);
    CheckTabSet(&frame, &host, type, titles, names);
}

void TestTypePages::bitmapFlagSkipsText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    // The auto-repeat box has a different object name on each page, so the row supplies it.
    QTest::addColumn<QString>("repeat");
    QTest::newRow("Button") << int(Button) << "Button"
                            << "CheckBox_1";
    QTest::newRow("CheckBox") << int(CheckBox) << "CheckBox"
                              << "CheckBox_10";
}

// The "Bitmap" page runs first: a bitmap switched on in the same Apply keeps
// the button's text, and switched off again lets the next Apply write it.
void TestTypePages::bitmapFlagSkipsText()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(QString, repeat);
    auto w = Make(&frame, type);
    // Used for the check box row as well, so DlgCheckBox must keep DlgButton as a base for this
    // cast to hold.
    auto* button = static_cast<DlgButton*>(w.get());
    button->SetText("Old");
    Pages p(w.get(), &host);
    // The stub takes the place of the bitmap page, so the test can switch the pixmap through a
    // plain flag.
    auto* stub = static_cast<BitmapStub*>(p.page("Bitmap"));
    auto* text = Child<QLineEdit>(p.page(page), "LineEdit_1");
    QCOMPARE(text->text(), QString("Old"));
    text->setText("New");
    Child<QCheckBox>(p.page(page), qPrintable(repeat))->setChecked(true);

    stub->use = true;
    p.Apply(w.get());
    QVERIFY(w->UsesBackgroundPixmap());
    // The page already shows "New", yet the widget keeps "Old". Auto-repeat, set on the same page,
    // does arrive, so the text alone is skipped and not the whole page.
    QCOMPARE(button->GetText(), QString("Old"));
    QVERIFY(button->GetAutoRepeat());
    QVERIFY(Block(w.get()).contains(Line("Text", "Old")));

    // The line edit still holds "New" from before, so this Apply writes it without new typing.
    stub->use = false;
    p.Apply(w.get());
    QCOMPARE(button->GetText(), QString("New"));
    QVERIFY(Block(w.get()).contains(Line("Text", "New")));
    qDeleteAll(p.pages);
}

void TestTypePages::groupAlignment_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("shown"); // 0 left, 1 centre, 2 right
    // The value after Apply, which differs from the input wherever the radio buttons cannot show
    // it exactly.
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("word");

    for (int type : {int(GroupBox), int(ButtonGroup)}) {
        const QByteArray t = type == GroupBox ? "group box " : "button group ";
        QTest::newRow(t + "left") << type << 1 << 0 << 1 << "Left";
        QTest::newRow(t + "centre") << type << 4 << 1 << 4 << "Center";
        QTest::newRow(t + "right") << type << 2 << 2 << 2 << "Right";
        // No horizontal bit and a mix of two both fall back to left: 0, 3 (1 and 2) and 6 (4 and
        // 2) are each written as 1.
        QTest::newRow(t + "none") << type << 0 << 0 << 1 << "Left";
        QTest::newRow(t + "left and right") << type << 3 << 0 << 1 << "Left";
        QTest::newRow(t + "centre and right") << type << 6 << 0 << 1 << "Left";
        // 0x24 is 0x20 plus 4. The 0x20 does not affect the choice, so centre is shown, and it is
        // gone after Apply, which writes 4.
        QTest::newRow(t + "AlignCenter") << type << 0x24 << 1 << 4 << "Center";
    }
}

void TestTypePages::groupAlignment()
{
    QFETCH(int, type);
    QFETCH(int, alignment);
    QFETCH(int, shown);
    QFETCH(int, written);
    QFETCH(QString, word);
    auto w = Make(&frame, type);
    // Also used for button groups, which share title and alignment through DlgGroupBox.
    auto* group = static_cast<DlgGroupBox*>(w.get());
    group->SetTitle("Options");
    group->SetAlignment(alignment);
    if (type == ButtonGroup)
        static_cast<DlgButtonGroup*>(group)->SetExclusive(true);
    Pages p(w.get(), &host);
    QWidget* page = p.page(type == GroupBox ? "GroupBox" : "ButtonGroup");
    // Listed in the order left, centre, right, so that the index equals the row's shown value. The
    // two pages number these buttons differently.
    const QStringList radios = type == GroupBox
                                   ? QStringList{"RadioButton_4", "RadioButton_5", "RadioButton_6"}
                                   : QStringList{"RadioButton_1", "RadioButton_2", "RadioButton_3"};
    // Checks the three buttons together: the expected one is on and the other two are off.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Child<QRadioButton>(page, qPrintable(radios[i]))->isChecked(), i == shown);
    QCOMPARE(Child<QLineEdit>(page, "LineEdit_1")->text(), QString("Options"));
    if (type == ButtonGroup)
        QVERIFY(Child<QCheckBox>(page, "CheckBox_1")->isChecked());
    p.Apply(w.get());
    QCOMPARE(group->GetAlignment(), written);
    QVERIFY(Block(w.get()).contains(Line("Alignment", word)));
    QVERIFY(Block(w.get()).contains(Line("Title", "Options")));
    if (type == ButtonGroup) {
        // A second Apply on the same page must carry the changed check box through, after the
        // first has stored the group as exclusive.
        Child<QCheckBox>(page, "CheckBox_1")->setChecked(false);
        p.Apply(w.get());
        QVERIFY(Block(w.get()).contains(Line("Exclusive", "FALSE")));
    }
    qDeleteAll(p.pages);
}

void TestTypePages::labelAlignment_data()
{
    QTest::addColumn<int>("alignment");
    // Four marks, so "R B - -" is right, bottom, no tab expansion and no word break.
    QTest::addColumn<QString>("shown"); // horizontal, vertical, expand tabs, word break
    QTest::addColumn<int>("written");

    // 289 is 256 + 32 + 1: tab expansion, vertical centre and left. The page can show each part,
    // so the value comes back unchanged.
    QTest::newRow("289") << 289 << "L C T -" << 289;
    // Nothing set is shown as left and centre, and Apply writes what is shown: 1 + 32 = 33. The
    // mixed rows 3 and 24 end at 33 for the same reason.
    QTest::newRow("0") << 0 << "L C - -" << 33;
    QTest::newRow("AlignCenter") << 36 << "C C - -" << 36;
    QTest::newRow("left and right") << 3 << "L C - -" << 33;
    QTest::newRow("top and bottom") << 24 << "L C - -" << 33;
    QTest::newRow("0x62 loses 0x40") << 0x62 << "R C - -" << 0x22;
    // 0x408 is word break plus top. The missing horizontal part becomes left, which adds 1 and
    // gives 0x409.
    QTest::newRow("top and word break") << 0x408 << "L T - W" << 0x409;
    QTest::newRow("bottom right") << 0x12 << "R B - -" << 0x12;
    // Conflicting bits collapse to the defaults and both switches stay: 0x400 + 0x100 + 0x20 + 1 =
    // 0x521.
    QTest::newRow("everything") << 0x7ff << "L C T W" << 0x521;
}

void TestTypePages::labelAlignment()
{
    QFETCH(int, alignment);
    QFETCH(QString, shown);
    QFETCH(int, written);
    auto w = Make(&frame, Label);
    auto* label = static_cast<DlgLabel*>(w.get());
    label->SetAlignment(alignment);
    Pages p(w.get(), &host);
    QWidget* page = p.page("Label");
    const auto checked = [page](const char* name) { return Child<QAbstractButton>(page, name)->isChecked(); };
    // With no button of the group on, the result is "?", which no row expects, so a page that
    // loads nothing fails here.
    const QString h = checked("RadioButton_1")   ? "L"
                      : checked("RadioButton_2") ? "C"
                      : checked("RadioButton_3") ? "R"
                                                 : "?";
    const QString v = checked("RadioButton_4")   ? "T"
                      : checked("RadioButton_5") ? "C"
                      : checked("RadioButton_6") ? "B"
                                                 : "?";
    QCOMPARE(
        QStringList({h, v, checked("CheckBox_1") ? "T" : "-", checked("CheckBox_2") ? "W" : "-"}).join(' '),
        shown);
    p.Apply(w.get());
    QCOMPARE(label->GetAlignment(), written);
    // A label's alignment is saved as a decimal number, whereas the group boxes save a word.
    QVERIFY(Block(w.get()).contains(Line("Alignment", QString::number(written))));
    qDeleteAll(p.pages);
}

void TestTypePages::frameRules_data()
{
    // The low hex digit is the shape and the next one the shadow, so 0x31 is shape 1 with shadow
    // 3. The list indexes in steps use the same numbers.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("steps"); // "shape N" or "shadow N", what the list shows after it
    QTest::addColumn<int>("written");

    QTest::newRow("no frame") << 0 << "" << 0;
    // A shape without a shadow survives as long as neither list is used.
    QTest::newRow("box alone kept") << 1 << "" << 1;
    // Choosing a shape supplies the missing shadow: 1 becomes 0x11. Choosing shadow 0 for a box
    // ends at 0x11 too, so a box cannot be left without one through the lists.
    QTest::newRow("box alone, shape chosen") << 1 << "shape 1" << 0x11;
    QTest::newRow("box alone, None chosen") << 1 << "shadow 0" << 0x11;
    QTest::newRow("shadow alone kept") << 0x30 << "" << 0x30;
    // Without a shape a shadow cannot be chosen: the step sets the style to 0, which also drops
    // the 0x30 that was there.
    QTest::newRow("shadow alone snaps back") << 0x30 << "shadow 2" << 0;
    QTest::newRow("No Frame clears Raised") << 0x22 << "shape 0" << 0;
    QTest::newRow("shape keeps the shadow") << 0x31 << "shape 2" << 0x32;
    QTest::newRow("lines pass") << 0x11 << "shape 4" << 0x14;
    QTest::newRow("vertical line") << 0x31 << "shape 5" << 0x35;
    QTest::newRow("shadow on box") << 0x11 << "shadow 3" << 0x31;
    // Styles the lists cannot show stay as they are until the user chooses.
    QTest::newRow("shape 7 kept") << 0x37 << "" << 0x37;
    QTest::newRow("shadow 5 kept") << 0x51 << "" << 0x51;
    QTest::newRow("high bits kept") << 0x131 << "" << 0x131;
    QTest::newRow("shape 7, shape chosen") << 0x37 << "shape 2" << 0x32;
    QTest::newRow("shadow 5, shadow chosen") << 0x51 << "shadow 2" << 0x21;
    // Once a list is used the style is put together from the two lists, so the 0x100 that they
    // cannot show is lost.
    QTest::newRow("high bits, shape chosen") << 0x131 << "shape 1" << 0x31;
}

void TestTypePages::frameRules()
{
    QFETCH(int, style);
    QFETCH(QString, steps);
    QFETCH(int, written);
    auto w = Make(&frame, Frame);
    auto* f = static_cast<DlgFrame*>(w.get());
    f->SetFrameStyle(style);
    Pages p(w.get(), &host);
    QWidget* page = p.page("Frame");
    auto* shape = Child<QComboBox>(page, "ComboBox_1");
    auto* shadow = Child<QComboBox>(page, "ComboBox_2");
    // Empty parts are skipped, so a row with no steps applies the page untouched.
    for (const QString& step : steps.split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(' ');
        QComboBox* list = parts[0] == "shape" ? shape : shadow;
        const int index = parts[1].toInt();
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so it
        // is sent by hand. This also makes "shape 1" on style 1 count as a choice although the
        // index stays the same.
        emit list->activated(index);
    }
    p.Apply(w.get());
    QCOMPARE(f->GetFrameStyle(), written);
    QVERIFY(Block(w.get()).contains(Line("Style", QString::number(written))));
    // The generated statement has to carry the same number as the saved Style line.
    QVERIFY(
        Properties(w.get(), "\tf->").contains("\tf->setFrameStyle( " + QString::number(written) + " );\n"));
    // Applying again writes the same.
    p.Apply(w.get());
    QCOMPARE(f->GetFrameStyle(), written);
    qDeleteAll(p.pages);
}

namespace {
// One numeric field: the type to make, the page and field by object name, and a function that
// reads the stored number back from the widget.
struct NumberField
{
    int type;
    const char* page;
    const char* field;
    std::function<int(DlgWidget*)> value;
};

const QList<NumberField>& numberFieldTable()
{
    // Test rows refer to entries by index, so the order matters: the single rows at the end of
    // numberFields_data use 0 for the frame's line width and 2 for the label's margin. New entries
    // belong at the end.
    static const QList<NumberField> fields = {
        {Frame, "Frame", "LineEdit_1",
         [](DlgWidget* w) { return static_cast<DlgFrame*>(w)->GetLineWidth(); }},
        {Label, "Frame", "margin", [](DlgWidget* w) { return static_cast<DlgFrame*>(w)->GetFrameMargin(); }},
        {Label, "Label", "LineEdit_2", [](DlgWidget* w) { return static_cast<DlgLabel*>(w)->GetMargin(); }},
        {LineEdit, "LineEdit", "LineEdit_2",
         [](DlgWidget* w) { return static_cast<DlgLineEdit*>(w)->GetMaxLength(); }},
        {LCDNumber, "LCDNumber", "LineEdit_2",
         [](DlgWidget* w) { return static_cast<DlgLCDNumber*>(w)->GetNumDigits(); }},
        {ComboBox, "ComboBox", "LineEdit_5",
         [](DlgWidget* w) { return static_cast<DlgComboBox*>(w)->GetSizeLimit(); }},
        {ComboBox, "ComboBox", "maxCount",
         [](DlgWidget* w) { return static_cast<DlgComboBox*>(w)->GetMaxCount(); }},
        {ListView, "ListView", "LineEdit_1",
         [](DlgWidget* w) { return static_cast<DlgListView*>(w)->GetTreeStepSize(); }},
        {ListView, "ListView", "LineEdit_2",
         [](DlgWidget* w) { return static_cast<DlgListView*>(w)->GetItemMargin(); }},
    };
    return fields;
}
} // namespace

void TestTypePages::numberFields_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("number");
    // Five rows for each field, the first two accepted and the other three refused. Blanks around
    // a number are tolerated, but "12abc" is not read as 12.
    for (int i = 0; i < numberFieldTable().size(); ++i) {
        const QByteArray f = QByteArray(numberFieldTable()[i].page) + " " + numberFieldTable()[i].field;
        QTest::newRow(f + " number") << i << "12" << true << 12;
        QTest::newRow(f + " blanks") << i << " 7 " << true << 7;
        QTest::newRow(f + " empty") << i << "" << false << 0;
        QTest::newRow(f + " trailing letters") << i << "12abc" << false << 0;
        QTest::newRow(f + " letters") << i << "abc" << false << 0;
    }
    // The sign is not checked by the field: a negative margin is stored as typed.
    QTest::newRow("negative margin") << 2 << "-1" << true << -1;
    // Digits alone are not enough: 99999999999 lies beyond 2147483647, the largest 32-bit int, and
    // is refused like letters.
    QTest::newRow("too large") << 0 << "99999999999" << false << 0;
}

// A number field takes only a whole number; anything else keeps the old
// value and says so once.
void TestTypePages::numberFields()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, number);
    const NumberField& f = numberFieldTable()[field];
    auto w = Make(&frame, f.type);
    // Read before the page is applied, to serve both as the text the field must show and as the
    // value a refusal must leave.
    const int old = f.value(w.get());
    ScriptedPrompt prompt;
    Pages p(w.get(), &host);
    auto* edit = Child<QLineEdit>(p.page(f.page), f.field);
    QCOMPARE(edit->text(), QString::number(old));
    edit->setText(text);
    p.Apply(w.get());
    if (accepted) {
        QCOMPARE(f.value(w.get()), number);
        QVERIFY(prompt.requests.isEmpty());
    } else {
        QCOMPARE(f.value(w.get()), old);
        // Exactly one warning, which quotes the rejected text and names the value that stays. For
        // the empty field the quoted text is a bare pair of quotes.
        QCOMPARE(prompt.requests.size(), 1);
        QCOMPARE(prompt.requests[0].kind, PromptRequest::Warning);
        QVERIFY2(prompt.requests[0].text.contains("\"" + text + "\""), qPrintable(prompt.requests[0].text));
        QVERIFY(prompt.requests[0].text.contains(QString::number(old)));
    }
    qDeleteAll(p.pages);
}

void TestTypePages::itemEditor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("items");
    // Each step: an action, then " => " the list, "|" the Add, Change, Delete
    // states (1 enabled) and "|" the item field.
    QTest::addColumn<QStringList>("steps");

    for (int type : {int(ComboBox), int(ListBox)}) {
        const QByteArray t = type == ComboBox ? "combo box: " : "list box: ";
        // Typing text enables Add; Change and Delete wait for a current row. An added item does
        // not become current, a second "a" is accepted as a duplicate, and an empty field turns
        // Add off again.
        QTest::newRow(t + "empty") << type << QStringList()
                                   << QStringList{"start => |000|",    "type a => |100|a", "add => a|100|a",
                                                  "add => a,a|100|a",  "type => a,a|000|", "add => a,a|000|",
                                                  "change => a,a|000|"};
        // Selecting a row loads it into the field. Emptying the field turns off Add and Change but
        // not Delete, which needs just the row: 111 becomes 001.
        QTest::newRow(t + "select and change")
            << type << QStringList{"one", "two", "three"}
            << QStringList{"start => one,two,three|000|",   "select 1 => one,two,three|111|two",
                           "type 2 => one,two,three|111|2", "change => one,2,three|111|2",
                           "type => one,2,three|001|",      "change => one,2,three|001|",
                           "add => one,2,three|001|"};
        // Deleting "x" makes "y" current while the field keeps "x". After the last row has gone,
        // Add stays on because the field still has text.
        QTest::newRow(t + "delete") << type << QStringList{"x", "y"}
                                    << QStringList{"select 0 => x,y|111|x", "delete => y|111|x",
                                                   "delete => |100|x", "delete => |100|x"};
    }
}

void TestTypePages::itemEditor()
{
    QFETCH(int, type);
    QFETCH(QStringList, items);
    QFETCH(QStringList, steps);
    auto w = Make(&frame, type);
    if (type == ComboBox)
        static_cast<DlgComboBox*>(w.get())->SetItems(items);
    else
        static_cast<DlgListBox*>(w.get())->SetItems(items);
    Pages p(w.get(), &host);
    QWidget* page = p.page(type == ComboBox ? "ComboBox" : "ListBox");
    const bool combo = type == ComboBox;
    auto* field = Child<QLineEdit>(page, combo ? "LineEdit_2" : "LineEdit_3");
    auto* list = Child<QListWidget>(page, combo ? "ListBox_1" : "ListBox_3");
    QPushButton* buttons[3];
    // Order Add, Change, Delete: PushButton_1 to 3 on the combo box page and PushButton_4 to 6 on
    // the list box page.
    for (int i = 0; i < 3; ++i)
        buttons[i] = Child<QPushButton>(page, qPrintable(QString("PushButton_%1").arg(i + (combo ? 1 : 4))));

    for (const QString& step : steps) {
        // "type a => a,a|100|a" splits into the action "type a" and the expected state. A bare
        // "type" has an empty argument and so clears the field; "start" matches no verb and checks
        // the page as loaded.
        const QString action = step.section(" => ", 0, 0);
        const QString expected = step.section(" => ", 1);
        const QString verb = action.section(' ', 0, 0);
        const QString arg = action.section(' ', 1);
        if (verb == "type")
            field->setText(arg);
        else if (verb == "select")
            list->setCurrentRow(arg.toInt());
        else if (verb == "add")
            buttons[0]->click();
        else if (verb == "change")
            buttons[1]->click();
        else if (verb == "delete")
            buttons[2]->click();
        // A disabled button does nothing when clicked; its slot must not either.
        if (verb == "add" && !buttons[0]->isEnabled())
            QMetaObject::invokeMethod(page, combo ? "NewClicked" : "AddClicked");
        // The state is read after the click, so a click that has just disabled its own button
        // sends the slot call as well. The slots are found by name, so renaming one means changing
        // these strings.
        if (verb == "change" && !buttons[1]->isEnabled())
            QMetaObject::invokeMethod(page, "ChangeClicked");
        if (verb == "delete" && !buttons[2]->isEnabled())
            QMetaObject::invokeMethod(page, "DeleteClicked");
        const QString states = QString("%1%2%3")
                                   .arg(int(buttons[0]->isEnabled()))
                                   .arg(int(buttons[1]->isEnabled()))
                                   .arg(int(buttons[2]->isEnabled()));
        QCOMPARE(ListItems(list).join(',') + "|" + states + "|" + field->text(), expected.trimmed());
    }
    // The widget changes only when the page is applied.
    const QStringList shown = ListItems(list);
    // Up to here the buttons have worked on the page's list, and the widget must still hold the
    // row's original items.
    QCOMPARE(combo ? static_cast<DlgComboBox*>(w.get())->GetItems()
                   : static_cast<DlgListBox*>(w.get())->GetItems(),
             items);
    p.Apply(w.get());
    QCOMPARE(combo ? static_cast<DlgComboBox*>(w.get())->GetItems()
                   : static_cast<DlgListBox*>(w.get())->GetItems(),
             shown);
    // The expected Item lines in list order. The loop below collects the real ones from the saved
    // block, so order and duplicates are compared too.
    QString keys;
    for (const QString& item : shown)
        keys += Line("Item", item);
    const QString block = Block(w.get());
    QString savedItems;
    for (const QString& line : block.split('\n'))
        if (line.startsWith("\t\tItem {"))
            savedItems += line + "\n";
    QCOMPARE(savedItems, keys);
    qDeleteAll(p.pages);
}

void TestTypePages::comboStyleEnabling()
{
    auto w = Make(&frame, ComboBox);
    Pages p(w.get(), &host);
    QWidget* page = p.page("ComboBox");
    // A new combo box: read-only, the toolkit's numbers.
    QVERIFY(Child<QRadioButton>(page, "RadioButton_1")->isChecked());
    QCOMPARE(Child<QLineEdit>(page, "LineEdit_5")->text(), QString("10"));
    // The largest 32-bit int, shown as a plain number and not as an empty field.
    QCOMPARE(Child<QLineEdit>(page, "maxCount")->text(), QString("2147483647"));
    // One digit per control, in the order of the names, 1 for enabled. The size limit and its
    // label come first, the policy and auto-completion follow, and the last two are expected to
    // stay on in each style.
    const auto enabled = [page] {
        QString s;
        for (const char* name :
             {"Label_3", "LineEdit_5", "Label_4", "ComboBox_1", "autoCompletion", "maxCount", "CheckBox_1"})
            s += Child<QWidget>(page, name)->isEnabled() ? '1' : '0';
        return s;
    };
    // Read-only leaves the insertion policy with its label and auto-completion off, as these are
    // digits three to five.
    QCOMPARE(enabled(), QString("1100011"));
    Child<QRadioButton>(page, "RadioButton_2")->click();
    QCOMPARE(enabled(), QString("1111111"));
    Child<QRadioButton>(page, "RadioButton_3")->click();
    // The third style turns off the size limit as well, leaving the maximum count and the last
    // check box.
    QCOMPARE(enabled(), QString("0000011"));
    // Disabled values are applied all the same.
    Child<QLineEdit>(page, "LineEdit_5")->setText("4");
    Child<QCheckBox>(page, "autoCompletion")->setChecked(true);
    Child<QComboBox>(page, "ComboBox_1")->setCurrentIndex(1);
    p.Apply(w.get());
    auto* box = static_cast<DlgComboBox*>(w.get());
    QCOMPARE(box->GetStyle(), 2);
    QCOMPARE(box->GetSizeLimit(), 4);
    QCOMPARE(box->GetInsertionPolicy(), 1);
    QVERIFY(box->GetAutoCompletion());
    const QString block = Block(w.get());
    QVERIFY(block.contains(Line("Style", "Motif1x")));
    QVERIFY(block.contains(Line("Policy", "AtTop")));
    QVERIFY(block.contains(Line("AutoCompletion", "TRUE")));
    // For this style the parent is the constructor's first argument, with no flag before it.
    QVERIFY(Creation(w.get(), "b", "this").contains("new QComboBox( this, "));
    qDeleteAll(p.pages);
}

void TestTypePages::comboMaxCountBeforeItems()
{
    auto w = Make(&frame, ComboBox);
    auto* box = static_cast<DlgComboBox*>(w.get());
    // The limit is exactly used up, so two more items fit only if the new maximum is in force
    // first.
    box->SetMaxCount(2);
    box->SetItems({"a", "b"});
    ScriptedPrompt prompt;
    {
        // A raised maximum keeps the items added with it.
        Pages p(w.get(), &host);
        QWidget* page = p.page("ComboBox");
        // Apply has to store the 5 before the items. In the other order the four items would meet
        // the old limit of 2 and "c" and "d" would be lost.
        Child<QLineEdit>(page, "maxCount")->setText("5");
        auto* field = Child<QLineEdit>(page, "LineEdit_2");
        for (const char* item : {"c", "d"}) {
            field->setText(item);
            Child<QPushButton>(page, "PushButton_1")->click();
        }
        p.Apply(w.get());
        QCOMPARE(box->GetMaxCount(), 5);
        QCOMPARE(box->GetItems(), QStringList({"a", "b", "c", "d"}));
        // In the generated code the order is the reverse: setMaxCount follows the last insertItem.
        QVERIFY(Properties(w.get(), "\tc->").contains("\tc->insertItem( \"d\" );\n\tc->setMaxCount( 5 );\n"));
        qDeleteAll(p.pages);
    }
    // An empty field and a word are both refused. The old 5 stays, so the four items are not cut
    // to some replacement value.
    for (const QString& bad : {QString(), QString("many")}) {
        // A maximum that is no number deletes nothing.
        Pages p(w.get(), &host);
        Child<QLineEdit>(p.page("ComboBox"), "maxCount")->setText(bad);
        p.Apply(w.get());
        QCOMPARE(box->GetMaxCount(), 5);
        QCOMPARE(box->GetItems(), QStringList({"a", "b", "c", "d"}));
        qDeleteAll(p.pages);
    }
    // One message from each refused maximum, which also shows that the raised maximum before them
    // passed without one.
    QCOMPARE(prompt.requests.size(), 2);
    {
        // A lowered maximum drops the items beyond it.
        Pages p(w.get(), &host);
        // Here the new limit does take effect on the list: of four items the first three remain
        // and "d" goes.
        Child<QLineEdit>(p.page("ComboBox"), "maxCount")->setText("3");
        p.Apply(w.get());
        QCOMPARE(box->GetItems(), QStringList({"a", "b", "c"}));
        qDeleteAll(p.pages);
    }
}

void TestTypePages::lineEditMaxLengthBeforeText()
{
    auto w = Make(&frame, LineEdit);
    auto* edit = static_cast<DlgLineEdit*>(w.get());
    // The limit is kept small so that the order shows. The new text has 13 characters, and if it
    // were stored before the new maximum of 20, the old limit of 5 would still apply.
    edit->SetMaxLength(5);
    edit->SetText("abc");
    Pages p(w.get(), &host);
    QWidget* page = p.page("LineEdit");
    QVERIFY(Child<QRadioButton>(page, "RadioButton_1")->isChecked());
    QVERIFY(Child<QCheckBox>(page, "CheckBox_1")->isChecked());
    Child<QLineEdit>(page, "LineEdit_2")->setText("20");
    Child<QLineEdit>(page, "LineEdit_1")->setText("a longer text");
    Child<QRadioButton>(page, "RadioButton_3")->setChecked(true);
    Child<QCheckBox>(page, "CheckBox_1")->setChecked(false);
    p.Apply(w.get());
    QCOMPARE(edit->GetText(), QString("a longer text"));
    QCOMPARE(edit->GetMaxLength(), 20);
    // The line edit's own statements close its part of the generated code.
    QVERIFY(Properties(w.get(), "\te->")
                .endsWith("\te->setText( \"a longer text\" );\n\te->setMaxLength( 20 );\n"
                          "\te->setEchoMode( QLineEdit::Password );\n\te->setFrame( FALSE );\n"));
    // The four lines are searched for as one string, so their order is fixed as well. The file
    // puts EchoMode before MaxLength, unlike the generated statements above.
    QVERIFY(Block(w.get()).contains(Line("Text", "a longer text") + Line("EchoMode", "Password") +
                                    Line("MaxLength", "20") + Line("FrameShown", "FALSE")));
    qDeleteAll(p.pages);
}

// With no radio button of a group on, Apply takes the Part's fallback; the
// first checked one in the tested order wins.
void TestTypePages::radioFallbacks()
{
    auto lcd = Make(&frame, LCDNumber);
    auto* number = static_cast<DlgLCDNumber*>(lcd.get());
    // Both start at 2 because neither fallback is 2, so a value that was simply left alone cannot
    // pass for the fallback.
    number->SetMode(2);
    number->SetSegmentStyle(2);
    {
        Pages p(lcd.get(), &host);
        QWidget* page = p.page("LCDNumber");
        QVERIFY(Child<QRadioButton>(page, "RadioButton_3")->isChecked());
        QVERIFY(Child<QRadioButton>(page, "RadioButton_7")->isChecked());
        // With the buttons as loaded, Apply returns both values unchanged, so what follows is due
        // to the unchecking.
        p.Apply(lcd.get());
        QCOMPARE(number->GetMode(), 2);
        QCOMPARE(number->GetSegmentStyle(), 2);
        // The first four buttons belong to the mode and the last three to the segment style; both
        // groups are emptied together.
        UncheckAll(page, {"RadioButton_1", "RadioButton_2", "RadioButton_3", "RadioButton_4", "RadioButton_5",
                          "RadioButton_6", "RadioButton_7"});
        p.Apply(lcd.get());
        // The two groups fall back differently: the mode to 1, saved as "Dec", and the segment
        // style to 0.
        QCOMPARE(number->GetMode(), 1);
        QCOMPARE(number->GetSegmentStyle(), 0);
        QVERIFY(Block(lcd.get()).contains(Line("Mode", "Dec")));
        qDeleteAll(p.pages);
    }
    auto line = Make(&frame, LineEdit);
    // Again a value other than the fallback, which for the echo mode is 0.
    static_cast<DlgLineEdit*>(line.get())->SetEchoMode(2);
    Pages p(line.get(), &host);
    UncheckAll(p.page("LineEdit"), {"RadioButton_1", "RadioButton_2", "RadioButton_3"});
    p.Apply(line.get());
    QCOMPARE(static_cast<DlgLineEdit*>(line.get())->GetEchoMode(), 0);
    qDeleteAll(p.pages);
}

namespace {
// Each row as "number|label|width|width mode|alignment", for example "2|Size|60|Manual|2".
QStringList rows(QTreeWidget* view)
{
    QStringList result;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << view->topLevelItem(i)->text(c);
        result << cells.join('|');
    }
    return result;
}

// The values of the saved Header lines in file order, each in the form "width mode alignment
// label". The label comes last and may contain blanks.
QStringList headers(DlgWidget* w)
{
    QStringList result;
    for (const ParsedBlock& b : ParseBlocks(Block(w)))
        for (const auto& pair : b.pairs)
            if (pair.first == "Header")
                result << pair.second;
    return result;
}
} // namespace

// Three dialogs in turn on one widget, so each part starts from the columns the previous one
// applied.
void TestTypePages::listViewColumns()
{
    auto w = Make(&frame, ListView);
    auto* view = static_cast<DlgListView*>(w.get());
    // Read from the widget and not written as a number, so the test does not depend on the width
    // of a particular font.
    const int sampleWidth = view->GetColumns()[0].width;
    // Shared by the three parts. The check at the end still expects one message, the one for the
    // width "wide" in the first part.
    ScriptedPrompt prompt;
    {
        // A new list view: one row, current, loaded into the fields; Remove disabled.
        Pages p(w.get(), &host);
        QWidget* page = p.page("List View Columns");
        auto* list = Child<QTreeWidget>(page, "ListView_1");
        QCOMPARE(rows(list), QStringList{"1|Sample items|" + QString::number(sampleWidth) + "|Maximum|1"});
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QCOMPARE(Child<QLineEdit>(page, "LineEdit_1")->text(), QString("Sample items"));
        QVERIFY(Child<QRadioButton>(page, "RadioButton_2")->isChecked());
        QVERIFY(Child<QRadioButton>(page, "RadioButton_3")->isChecked());
        QVERIFY(!Child<QPushButton>(page, "PushButton_3")->isEnabled());

        Child<QLineEdit>(page, "LineEdit_1")->setText("Size");
        Child<QLineEdit>(page, "LineEdit_2")->setText("60");
        Child<QRadioButton>(page, "RadioButton_1")->click();
        Child<QRadioButton>(page, "RadioButton_5")->click();
        Child<QPushButton>(page, "PushButton_1")->click();
        // The new row takes its width mode and alignment from the radio buttons just clicked. It
        // does not become current, so the first row stays selected.
        QCOMPARE(rows(list).value(1), QString("2|Size|60|Manual|2"));
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QVERIFY(Child<QPushButton>(page, "PushButton_3")->isEnabled());
        // Adding a row affects the page alone; the widget has its one column until Apply.
        QCOMPARE(view->GetColumnCount(), 1u);

        // The radio buttons are not touched again, so this row also gets Manual and 2. "wide" is
        // accepted into the row at this stage and dealt with on Apply.
        Child<QLineEdit>(page, "LineEdit_1")->setText("Date");
        Child<QLineEdit>(page, "LineEdit_2")->setText("wide");
        Child<QPushButton>(page, "PushButton_1")->click();
        p.Apply(w.get());
        QCOMPARE(view->GetColumnCount(), 3u);
        QCOMPARE(view->GetColumns().size(), 3);
        // A width that is no number: a new column takes its label's width, and says so.
        QCOMPARE(prompt.requests.size(), 1);
        // Sizes that were numbers are written as entered, while "Date" gets the width computed
        // from its label.
        QCOMPARE(headers(w.get()),
                 QStringList({QString::number(sampleWidth) + " Maximum 1 Sample items", "60 Manual 2 Size",
                              QString::number(DlgListView::LabelWidth("Date")) + " Manual 2 Date"}));
        qDeleteAll(p.pages);
    }
    {
        // Removing the second of three renumbers the rows and blanks column 2.
        Pages p(w.get(), &host);
        QWidget* page = p.page("List View Columns");
        auto* list = Child<QTreeWidget>(page, "ListView_1");
        list->setCurrentItem(list->topLevelItem(1));
        QCOMPARE(Child<QLineEdit>(page, "LineEdit_1")->text(), QString("Size"));
        Child<QPushButton>(page, "PushButton_3")->click();
        QCOMPARE(list->topLevelItemCount(), 2);
        // "Date" moves up from 3 to 2, so the numbers in the first cell stay without a gap.
        QCOMPARE(list->topLevelItem(1)->text(0), QString("2"));
        QCOMPARE(list->topLevelItem(1)->text(1), QString("Date"));
        QCOMPARE(list->currentItem(), nullptr);
        // With no row current the fields are not reloaded and still show the removed column, which
        // is what the Update click below would wrongly write if it acted.
        QCOMPARE(Child<QLineEdit>(page, "LineEdit_1")->text(), QString("Size"));
        // Without a current row Update does nothing.
        Child<QPushButton>(page, "PushButton_2")->click();
        QCOMPARE(list->topLevelItem(1)->text(1), QString("Date"));
        p.Apply(w.get());
        QCOMPARE(view->GetColumnCount(), 2u);
        // The count and the list differ on purpose: two columns are in use, while the third entry
        // stays in the list with its contents cleared.
        QCOMPARE(view->GetColumns().size(), 3);
        QCOMPARE(view->GetColumns()[2].label, QString());
        QCOMPARE(view->GetColumns()[2].width, 0);
        QCOMPARE(view->GetColumns()[2].widthMode, 0);
        // The file and the generated code go by the count, so the blanked entry appears in
        // neither.
        QCOMPARE(headers(w.get()).size(), 2);
        QCOMPARE(Properties(w.get(), "\tl->").count("addColumn"), 2);
        qDeleteAll(p.pages);
    }
    {
        // Reopened: two rows; a further row reuses the blanked column in place.
        Pages p(w.get(), &host);
        QWidget* page = p.page("List View Columns");
        auto* list = Child<QTreeWidget>(page, "ListView_1");
        QCOMPARE(list->topLevelItemCount(), 2);
        // The width mode is not chosen here. It comes from the first row, loaded on opening, which
        // explains "Maximum" in the header checked below.
        Child<QLineEdit>(page, "LineEdit_1")->setText("Owner");
        Child<QLineEdit>(page, "LineEdit_2")->setText("70");
        Child<QRadioButton>(page, "RadioButton_4")->click();
        Child<QPushButton>(page, "PushButton_1")->click();
        // An alignment cell with further bits shows its horizontal part and keeps them.
        list->topLevelItem(0)->setText(4, "33");
        // Moving away and back makes the page read the first row into its fields again, as setting
        // the cell's text alone does not.
        list->setCurrentItem(list->topLevelItem(1));
        list->setCurrentItem(list->topLevelItem(0));
        QVERIFY(Child<QRadioButton>(page, "RadioButton_3")->isChecked());
        p.Apply(w.get());
        // Still three entries: the new column fills the blanked one instead of being appended
        // after it.
        QCOMPARE(view->GetColumns().size(), 3);
        QCOMPARE(view->GetColumnCount(), 3u);
        // 33 is 32 + 1. The button shows the left part, and Apply stores the cell's full number.
        QCOMPARE(view->GetColumns()[0].alignment, 33);
        QCOMPARE(headers(w.get()).value(2), QString("70 Maximum 4 Owner"));
        qDeleteAll(p.pages);
    }
    QCOMPARE(prompt.requests.size(), 1);
}

void TestTypePages::listViewColumnsWithoutRows()
{
    auto w = Make(&frame, ListView);
    auto* view = static_cast<DlgListView*>(w.get());
    // Takes away the sample column that a new list view starts with, so the page opens without a
    // row to load.
    view->SetColumnCount(0);
    Pages p(w.get(), &host);
    QWidget* page = p.page("List View Columns");
    auto* list = Child<QTreeWidget>(page, "ListView_1");
    QCOMPARE(list->topLevelItemCount(), 0);
    QCOMPARE(Child<QLineEdit>(page, "LineEdit_1")->text(), QString());
    // With no current row to describe, the width mode and alignment groups both have no button on.
    for (const char* name :
         {"RadioButton_1", "RadioButton_2", "RadioButton_3", "RadioButton_4", "RadioButton_5"})
        QVERIFY(!Child<QRadioButton>(page, name)->isChecked());
    QVERIFY(!Child<QPushButton>(page, "PushButton_3")->isEnabled());
    p.Apply(w.get());
    QCOMPARE(view->GetColumnCount(), 0u);
    // An entry remains in the list although the count is 0, and Apply leaves it with an empty
    // label.
    QCOMPARE(view->GetColumns()[0].label, QString());
    QVERIFY(headers(w.get()).isEmpty());
    qDeleteAll(p.pages);
}

// A text holding "}" would end its value in the dialog file: it is refused
// with a message and the old text stays.
// Before anything is applied, every row's width must be a number.
void TestTypePages::listViewColumnWidthsChecked()
{
    auto w = Make(&frame, ListView);
    Pages p(w.get(), &host);
    QWidget* page = p.page("List View Columns");
    // The check is an interface the page has besides being a QWidget, so it takes a dynamic_cast
    // to get from one to the other.
    const auto* check = dynamic_cast<const PageCheck*>(page);
    QVERIFY(check);
    QString reason;
    // CheckInput returns the control at fault, or null when the page can be applied.
    QVERIFY(!check->CheckInput(reason));
    Child<QLineEdit>(page, "LineEdit_1")->setText("Date");
    Child<QLineEdit>(page, "LineEdit_2")->setText("wide");
    Child<QPushButton>(page, "PushButton_1")->click();
    // The list is returned and not the width field, because the bad width now belongs to a row.
    // The column number in the message counts from 1.
    QCOMPARE(check->CheckInput(reason), Child<QWidget>(page, "ListView_1"));
    QCOMPARE(reason, QString("Width of column 2: \"wide\" is not a whole number."));
    qDeleteAll(p.pages);
}

void TestTypePages::unstorableTexts()
{
    // One prompt for the three parts, so the expected count grows from 1 to 2 to 4.
    ScriptedPrompt prompt;
    auto button = Make(&frame, Button);
    static_cast<DlgButton*>(button.get())->SetText("Old");
    {
        Pages p(button.get(), &host);
        // The page accepts the text while it is typed; the refusal comes on Apply.
        Child<QLineEdit>(p.page("Button"), "LineEdit_1")->setText("a}b");
        p.Apply(button.get());
        QCOMPARE(static_cast<DlgButton*>(button.get())->GetText(), QString("Old"));
        QCOMPARE(prompt.requests.size(), 1);
        QVERIFY(prompt.requests[0].text.contains("}"));
        qDeleteAll(p.pages);
    }
    auto list = Make(&frame, ListBox);
    {
        Pages p(list.get(), &host);
        QWidget* page = p.page("ListBox");
        Child<QLineEdit>(page, "LineEdit_3")->setText("x}y");
        // For list items the refusal comes earlier, when Add is clicked, and no row is created.
        Child<QPushButton>(page, "PushButton_4")->click();
        QCOMPARE(Child<QListWidget>(page, "ListBox_3")->count(), 0);
        QCOMPARE(prompt.requests.size(), 2);
        qDeleteAll(p.pages);
    }
    auto view = Make(&frame, ListView);
    {
        Pages p(view.get(), &host);
        QWidget* page = p.page("List View Columns");
        Child<QLineEdit>(page, "LineEdit_1")->setText("{a}");
        // Add and Update each refuse the label with a message of their own. The first row is
        // current, so an accepted Update would have replaced "Sample items".
        Child<QPushButton>(page, "PushButton_1")->click();
        Child<QPushButton>(page, "PushButton_2")->click();
        QCOMPARE(rows(Child<QTreeWidget>(page, "ListView_1")).size(), 1);
        QCOMPARE(rows(Child<QTreeWidget>(page, "ListView_1"))[0].section('|', 1, 1), QString("Sample items"));
        QCOMPARE(prompt.requests.size(), 4);
        qDeleteAll(p.pages);
    }
}

void TestTypePages::longTextKeptWhole()
{
    auto w = Make(&frame, LineEdit);
    auto* edit = static_cast<DlgLineEdit*>(w.get());
    // Longer than 32767, the length a QLineEdit allows by default, so the page's field must have
    // its limit raised before the text is loaded or the tail is lost. The widget's own limit of
    // 50000 leaves room.
    const QString text(40000, 'x');
    edit->SetMaxLength(50000);
    edit->SetText(text);
    Pages p(w.get(), &host);
    QCOMPARE(Child<QLineEdit>(p.page("LineEdit"), "LineEdit_1")->text().size(), 40000);
    p.Apply(w.get());
    QCOMPARE(edit->GetText(), text);
    qDeleteAll(p.pages);
}

// Every type opened through its pages and applied without edits saves and
// generates exactly what it read.
void TestTypePages::roundTrip()
{
    // The fixture serves as input and as expected output, so it has to be written exactly as
    // SaveProperties writes it.
    const QString text =
        QString::fromUtf8(TestSupport::readFile(TestSupport::fixture("properties/typepages.blocks")));
    QVERIFY(!text.isEmpty());
    ScriptedPrompt prompt;
    QString saved;
    QTextStream s(&saved);
    // Counts the blocks whose widget has a page besides the bitmap page.
    int withPages = 0;
    for (const ParsedBlock& parsed : ParseBlocks(text)) {
        std::unique_ptr<DlgWidget> w(Restore(&frame, parsed));
        QVERIFY2(w, qPrintable(parsed.type));
        // Taken before the pages exist, so it shows the widget exactly as restored.
        const QString generated = Properties(w.get(), "\tw->");
        Pages p(w.get(), &host);
        if (p.pages.size() > 1)
            ++withPages;
        // Applied twice, so that a page which shifts a value a little on each Apply is noticed
        // too.
        p.Apply(w.get());
        p.Apply(w.get());
        QCOMPARE(Properties(w.get(), "\tw->"), generated);
        // The blocks are appended to one string in fixture order and compared as a whole after the
        // loop.
        w->SaveProperties(s, true);
        qDeleteAll(p.pages);
    }
    s.flush();
    QCOMPARE(saved, text);
    QVERIFY(prompt.requests.isEmpty());
    // The number of blocks with pages of their own must equal the number of widget types, so a new
    // type needs a block in the fixture.
    QCOMPARE(withPages, int(WidgetTypeCount));
}

QTEST_MAIN(TestTypePages)
#include "tst_typepages.moc"
