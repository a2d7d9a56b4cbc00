// The widget property dialog with the type pages, from the editor: a dialog
// of every widget type is opened in its editing window, each widget's
// dialog is opened as a user opens it (double-click or the pop-up menu's
// Properties), one value of its type page is edited, OK pressed and the
// document saved.
#include "propdialogsupport.h"
#include "scriptedprompt.h"
#include "testsupport.h"

#include "documents/dialog.h"
#include "shell/projectwnd.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>

using namespace PropDialogTest;

namespace {

// Titles expected in front of the type pages, in tab order. The test compares the dialog's titles
// with FixedTabs + tabs as one list, so a reordered or additional tab fails every row. "Bitmap" is
// already included here, which is why the rows' own lists begin after it.
const QStringList FixedTabs = {"Mapping", "Geometry", "Widget", "Colors & Font", "Bitmap"};

// How the control is changed: TypeText replaces a line edit's text, Toggle flips a button whatever
// its state, Pick switches a button on. The table stores the value as int, so the enum needs no
// metatype declaration.
enum Edit { TypeText, Toggle, Pick };

// The block of the widget named name in a saved dialog file.
QByteArray BlockOf(const QByteArray& file, const QByteArray& name)
{
    // The tabs, both braces and the newline are part of the search, so the match is exact:
    // "Button_4" finds neither "PushButton_4" nor "Button_42".
    const int nameAt = file.indexOf("\t\tName {" + name + "}\n");
    // An empty result makes the caller's check for the "before" line fail, so a misspelt widget
    // name stops the row there.
    if (nameAt < 0)
        return QByteArray();
    // A block closes with a brace in the first column. The slice starts after the three characters
    // of the last such close before the name; with that newline at offset 100 it starts at 103.
    // Whatever stands between the two blocks is included, which does no harm because the slice is
    // later swapped as a whole.
    const int start = file.lastIndexOf("\n}\n", nameAt) + 3;
    // The three characters added here keep the widget's own closing brace and newline inside the
    // slice.
    const int end = file.indexOf("\n}\n", nameAt) + 3;
    return file.mid(start, end - start);
}

} // namespace

// One data-driven test with a row per widget type. Each row writes the dialog file afresh and
// opens it in a new ProjectWnd, so rows share nothing but the working directory set up in
// initTestCase.
class TestPropIntegration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typePageFromEditor_data();
    void typePageFromEditor();

private:
    // Opens the properties of live as the user does; false if no dialog ran.
    bool OpenProperties(QWidget* live, bool byMenu, ScriptedPrompt& prompt);

    // Holds all.dlg. The directory is removed when this object is destroyed, after cleanupTestCase
    // has left it.
    std::unique_ptr<QTemporaryDir> dir;
    QString oldDir;
};

void TestPropIntegration::initTestCase()
{
    // Runs once, before a row opens a property dialog; the type pages compared in the rows depend
    // on it.
    PropertySetup::Install();
    dir = std::make_unique<QTemporaryDir>();
    oldDir = QDir::currentPath();
    // The test writes, opens and reads back "all.dlg" by its bare name, so the current directory
    // has to be the temporary one from here on.
    QDir::setCurrent(dir->path());
}

void TestPropIntegration::cleanupTestCase()
{
    // Step out before dir is destroyed: some platforms refuse to remove a directory that is a
    // process's current one.
    QDir::setCurrent(oldDir);
}

// The number at the start of each row's tag is read by the test: it is the type code, and its
// parity chooses between menu and double-click. A new row must keep this form, since a tag without
// a leading number would count as 0.
void TestPropIntegration::typePageFromEditor_data()
{
    // The widget's name in the fixture, which need not follow the type's name: the combo box is
    // "colours" and the slider "redSlider".
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("tabs"); // after the fixed tabs and "Bitmap"
    // Object name of the page, as opposed to the title in tabs: the button group page is titled
    // "Button Group" but found as "ButtonGroup".
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("value");
    // Written without the two leading tabs and the newline, which the test adds so that it matches
    // a whole line.
    QTest::addColumn<QString>("before"); // the saved line the edit changes
    QTest::addColumn<QString>("after");

    const QStringList frame = {"Frame"};
    QTest::newRow("0 button") << "Button_4" << QStringList{"Button"} << "Button"
                              << "LineEdit_1" << int(TypeText) << "Pressed"
                              << "Text {Press me}"
                              << "Text {Pressed}";
    QTest::newRow("1 button group") << "ButtonGroup_2" << QStringList{"Frame", "Button Group"}
                                    << "ButtonGroup"
                                    << "LineEdit_1" << int(TypeText) << "Options"
                                    << "Title {Choices}"
                                    << "Title {Options}";
    // Toggle and Pick ignore the value column, so their rows leave it empty.
    QTest::newRow("2 check box") << "CheckBox_5" << QStringList{"Check Box"} << "CheckBox"
                                 << "CheckBox_1" << int(Toggle) << ""
                                 << "Checked {TRUE}"
                                 << "Checked {FALSE}";
    QTest::newRow("3 combo box") << "colours" << QStringList{"Combo Box"} << "ComboBox"
                                 << "LineEdit_5" << int(TypeText) << "9"
                                 << "SizeLimit {7}"
                                 << "SizeLimit {9}";
    QTest::newRow("4 frame") << "Frame_9" << frame << "Frame"
                             << "LineEdit_1" << int(TypeText) << "5"
                             << "LineWidth {3}"
                             << "LineWidth {5}";
    QTest::newRow("5 group box") << "GroupBox_3" << QStringList{"Frame", "Group Box"} << "GroupBox"
                                 << "LineEdit_1" << int(TypeText) << "Box title"
                                 << "Title {Group title}"
                                 << "Title {Box title}";
    QTest::newRow("6 lcd number") << "LCDNumber_2" << QStringList{"Frame", "LCD Number"} << "LCDNumber"
                                  << "LineEdit_2" << int(TypeText) << "6"
                                  << "Digits {8}"
                                  << "Digits {6}";
    QTest::newRow("7 label") << "Label_12" << QStringList{"Frame", "Label"} << "Label"
                             << "CheckBox_3" << int(Toggle) << ""
                             << "AutoResize {TRUE}"
                             << "AutoResize {FALSE}";
    QTest::newRow("8 line edit") << "LineEdit_3" << QStringList{"Line Edit"} << "LineEdit"
                                 << "LineEdit_2" << int(TypeText) << "12"
                                 << "MaxLength {5}"
                                 << "MaxLength {12}";
    // The one Toggle row that goes from FALSE to TRUE; the outcome depends on the state in the
    // fixture.
    QTest::newRow("9 list box") << "ListBox_2" << QStringList{"Frame", "List Box"} << "ListBox"
                                << "autoUpdate" << int(Toggle) << ""
                                << "AutoUpdate {FALSE}"
                                << "AutoUpdate {TRUE}";
    // The edited page is not the last tab here: the columns page follows it.
    QTest::newRow("10 list view") << "files"
                                  << QStringList{"Frame", "Scroll View", "List View", "List View Columns"}
                                  << "ListView"
                                  << "LineEdit_1" << int(TypeText) << "20"
                                  << "TreeStepSize {15}"
                                  << "TreeStepSize {20}";
    // No page of its own: the frame page is its last.
    QTest::newRow("11 menu bar") << "MenuBar_3" << frame << "Frame"
                                 << "LineEdit_1" << int(TypeText) << "2"
                                 << "LineWidth {1}"
                                 << "LineWidth {2}";
    QTest::newRow("12 multi line edit")
        << "MultiLineEdit_4" << QStringList{"Frame", "Multi Line Edit"} << "MultiLineEdit"
        << "CheckBox_1" << int(Toggle) << ""
        << "ReadOnly {TRUE}"
        << "ReadOnly {FALSE}";
    QTest::newRow("13 progress bar") << "ProgressBar_6" << QStringList{"Frame", "Progress Bar"}
                                     << "ProgressBar"
                                     << "LineEdit_2" << int(TypeText) << "300"
                                     << "TotalSteps {250}"
                                     << "TotalSteps {300}";
    QTest::newRow("14 push button") << "PushButton_7" << QStringList{"Push Button"} << "PushButton"
                                    << "CheckBox_2" << int(Toggle) << ""
                                    << "Default {TRUE}"
                                    << "Default {FALSE}";
    QTest::newRow("15 radio button") << "RadioButton_2" << QStringList{"Radio Button"} << "RadioButton"
                                     << "LineEdit_1" << int(TypeText) << "Option B"
                                     << "Text {Option A}"
                                     << "Text {Option B}";
    QTest::newRow("16 scroll bar") << "ScrollBar_2" << QStringList{"Scroll Bar"} << "ScrollBar"
                                   << "LineEdit_4" << int(TypeText) << "25"
                                   << "PageStep {20}"
                                   << "PageStep {25}";
    // Pick names the radio button to be switched on, so "before" must hold a different choice or
    // the row would have nothing to change.
    QTest::newRow("17 scroll view") << "ScrollView_5" << QStringList{"Frame", "Scroll View"} << "ScrollView"
                                    << "RadioButton_3" << int(Pick) << ""
                                    << "ResizePolicy {Manual}"
                                    << "ResizePolicy {AutoOne}";
    QTest::newRow("18 slider") << "redSlider" << QStringList{"Slider"} << "Slider"
                               << "LineEdit_6" << int(TypeText) << "64"
                               << "TickInterval {32}"
                               << "TickInterval {64}";
    // The leading space belongs to the value. It has to survive both the line edit and the file,
    // so trimming anywhere on the way would fail this row.
    QTest::newRow("19 spin box") << "SpinBox_7" << QStringList{"Frame", "Spin Box"} << "SpinBox"
                                 << "LineEdit_12" << int(TypeText) << " euros"
                                 << "Suffix { cents}"
                                 << "Suffix { euros}";
    QTest::newRow("20 tab bar") << "TabBar_4" << QStringList{"Tab Bar"} << "TabBar"
                                << "RadioButton_8" << int(Pick) << ""
                                << "Shape {TriangularBelow}"
                                << "Shape {RoundedAbove}";
    QTest::newRow("21 user") << "User_2" << QStringList{"User Widget"} << "User"
                             << "LineEdit_1" << int(TypeText) << "OtherView"
                             << "UserClassName {MyView}"
                             << "UserClassName {OtherView}";
}

bool TestPropIntegration::OpenProperties(QWidget* live, bool byMenu, ScriptedPrompt& prompt)
{
    // The count before the click. Success is measured as growth over it, so requests already
    // recorded are not mistaken for the new dialog.
    const int asked = prompt.requests.size();
    // A point where the widget is on top (a menu bar covers the top of the
    // button, a push button the foot of the list view).
    QPoint point;
    // Tries the centre, then 4 pixels above the foot, then 3 below the top. A widget of 100 by 30
    // gives (50,15), (50,26) and (50,3).
    for (const QPoint candidate :
         {QPoint(live->width() / 2, live->height() / 2), QPoint(live->width() / 2, live->height() - 4),
          QPoint(live->width() / 2, 3)}) {
        // childAt returns the innermost visible child at that place, or null. A hit inside live
        // counts too, because a composite widget is covered by its own children.
        QWidget* hit = live->window()->childAt(live->mapTo(live->window(), candidate));
        if (hit && (hit == live || live->isAncestorOf(hit))) {
            point = candidate;
            break;
        }
    }
    // A null point means that no candidate was accepted, so the widget is covered at the three
    // places and a click would reach a neighbour.
    if (point.isNull())
        return false;
    if (byMenu) {
        QTest::mouseClick(live, Qt::RightButton, Qt::NoModifier, point);
        // The lookup comes right after the click returns, so it relies on the menu being shown
        // without a blocking loop of its own.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        QAction* properties = nullptr;
        // The text is compared exactly; a mnemonic such as "&Properties" would not match.
        for (QAction* action : menu->actions())
            if (action->text() == QLatin1String("Properties"))
                properties = action;
        if (!properties)
            return false;
        // Clicks the entry at its place in the menu instead of triggering the action, so the
        // menu's own mouse handling is exercised as well.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(properties).center());
    } else {
        // The editor opens the dialog after the double-click has been handled.
        QTest::mouseDClick(live->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           live->mapTo(live->window(), point));
    }
    // Runs the event loop until a new request is recorded, for two seconds at most, and gives
    // false on timeout.
    return QTest::qWaitFor([&] { return prompt.requests.size() > asked; }, 2000);
}

void TestPropIntegration::typePageFromEditor()
{
    QFETCH(QString, name);
    QFETCH(QStringList, tabs);
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(int, edit);
    QFETCH(QString, value);
    QFETCH(QString, before);
    QFETCH(QString, after);

    const QByteArray blocks = TestSupport::readFile(TestSupport::fixture("widgets/alltypes.blocks"));
    // Wraps the fixture's widget blocks in a minimal dialog file: header, Dialog section and the
    // opening of WidgetLayout, which the last brace closes.
    QVERIFY(TestSupport::writeFile("all.dlg", "Wendlet:v1.2:Dialog:\nDialog {\n\tClassName {All}\n}\n"
                                              "WidgetLayout {\nInitialPos {-1 -1}\nSize {600 520}\n"
                                              "MinSize {0 0}\nMaxSize {32767 32767}\nGrid {10}\n\n" +
                                                  blocks + "\n}\n"));
    ProjectWnd projects;
    auto* dialog = qobject_cast<Dialog*>(projects.OpenObject("all.dlg", nullptr));
    QVERIFY(dialog && dialog->GetWindow());
    // One widget for each type code from 0 to 21, matching the 22 rows of the table.
    QCOMPARE(dialog->GetWidgetSet()->WidgetCount(), 22);
    DialogWnd* window = dialog->GetWindow();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // What the document saves untouched is what the edit is measured against.
    QVERIFY(dialog->Save());
    const QByteArray saved = TestSupport::readFile("all.dlg");
    const QByteArray block = BlockOf(saved, name.toUtf8());
    // Guards the table: if the line were missing, the replacement further down would change
    // nothing and the row would expect an unchanged file.
    QVERIFY2(block.contains("\t\t" + before.toUtf8() + "\n"), block.constData());

    DlgWidget* widget = dialog->GetWidgetSet()->FindWidget(name);
    QVERIFY(widget && widget->GetWidget());
    // Attached after the first save, so what it counts comes from the edit.
    QSignalSpy changed(dialog, &DlgObject::Changed);
    ScriptedPrompt prompt;
    QStringList titles;
    bool edited = false;
    // Registers what to do in the dialog before the dialog is opened. The lambda reports through
    // edited instead of using QVERIFY, which would return from the lambda alone and let the test
    // run on.
    Answer(prompt, [&](TabDialog* d) {
        titles = TabTitles(d);
        QWidget* target = On<QWidget>(d, page.toLatin1().constData(), control.toLatin1().constData());
        if (!target)
            return;
        if (edit == TypeText) {
            auto* line = qobject_cast<QLineEdit*>(target);
            if (!line)
                return;
            line->setText(value);
        } else {
            auto* button = qobject_cast<QAbstractButton*>(target);
            if (!button)
                return;
            if (edit == Toggle)
                button->toggle();
            else
                button->setChecked(true);
        }
        edited = true;
    });
    // Odd type codes go through the pop-up menu, even ones by double-click.
    const int type = QByteArray(QTest::currentDataTag()).split(' ').first().toInt();
    // The tag "7 label" gives 7 and goes through the menu; "10 list view" gives 10 and is
    // double-clicked.
    QVERIFY(OpenProperties(widget->GetWidget(), type % 2 == 1, prompt));
    // An empty queue shows that the prepared answer was used up by the dialog.
    QVERIFY(prompt.dialogAnswers.isEmpty());
    QCOMPARE(titles, FixedTabs + tabs);
    QVERIFY2(edited, "the control to edit was not found");
    QCOMPARE(prompt.messageTexts(), QStringList());

    QVERIFY(!changed.isEmpty());

    QVERIFY(dialog->Save());
    QByteArray expected = saved;
    QByteArray changedBlock = block;
    changedBlock.replace("\t\t" + before.toUtf8() + "\n", "\t\t" + after.toUtf8() + "\n");
    // OK stores the connections in the order the Mapping page lists them, sorted.
    QList<QByteArray> lines = changedBlock.split('\n');
    // Marks the connection lines, recognised by their two tabs, so that other properties keep
    // their places.
    const auto isSignal = [](const QByteArray& line) { return line.startsWith("\t\tSignal {"); };
    const auto first = std::find_if(lines.begin(), lines.end(), isSignal);
    // Sorts one unbroken run of Signal lines. Without such a line, first is the end of the list
    // and the sort covers an empty range.
    std::sort(first, std::find_if_not(first, lines.end(), isSignal));
    changedBlock = lines.join('\n');
    // The block holds the widget's name line, so it occurs once and the other widgets' text must
    // come back byte for byte.
    expected.replace(block, changedBlock);
    // Line by line, so that a failure names the first line that differs.
    QCOMPARE(QString::fromUtf8(TestSupport::readFile("all.dlg")).split('\n'),
             QString::fromUtf8(expected).split('\n'));
}

QTEST_MAIN(TestPropIntegration)
#include "tst_propintegration.moc"
