/*
 * Tests the mapping, geometry, widget, colour and bitmap pages one at a time. A typical test makes
 * a model widget, opens a page on it, works the controls by object name, calls Apply and reads the
 * widget back. CheckInput is also tested without Apply: it returns the field at fault and fills in
 * a reason, or returns null. ScriptedPrompt answers the dialogs a page opens and records its
 * requests, so an answer has to be queued before the click that needs it.
 */
#include "properties/widgetbitmappage.h"
#include "properties/widgetcolorpage.h"
#include "properties/widgetcommonpage.h"
#include "properties/widgetgeometrypage.h"
#include "properties/widgetvarmappage.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "widgets/dlgwidget.h"
#include "widgets/signalconnection.h"
#include "widgets/widgettype.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

// The common pages one by one, on widgets of the model: what they read,
// what their controls do, and what they write.
class TestCommonPages : public QObject
{
    Q_OBJECT

    QWidget surface;
    // The caller owns the model widget, which goes at the end of the test, while surface stays for
    // the life of the test object. Type 14 is a push button and type 7 a label.
    std::unique_ptr<DlgWidget> make(int type)
    {
        return std::unique_ptr<DlgWidget>(CreateDlgWidget(&surface, type));
    }

    // The search goes through nested children and needs both type and name to match; otherwise the
    // result is null. Most callers use the pointer at once, so a renamed control stops the test
    // there.
    template <class T> static T* child(QWidget* page, const char* name) { return page->findChild<T*>(name); }
    // Reads the texts in the order the list shows them, so comparing the result checks the sorting
    // as well as the contents.
    static QStringList lines(QWidget* page)
    {
        QStringList texts;
        auto* list = child<QListWidget>(page, "ListBox_1");
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Queues one dialog answer: step works on the dialog, then the button named ok is clicked and
    // the dialog's result handed back. The name differs by dialog: PushButton_2 for the signal
    // selector, PushButton_20 for colours, PushButton_29 for fonts.
    static void selectorOk(ScriptedPrompt& prompt, std::function<void(QDialog*)> step, const char* ok)
    {
        // The lambda runs later, when the dialog opens, so it holds its own copies of the name and
        // of step.
        const QString okName = QString::fromLatin1(ok);
        prompt.dialogAnswers.append([step, okName](QDialog* d) {
            step(d);
            d->findChild<QPushButton*>(okName)->click();
            return d->result();
        });
    }

private slots:
    // ---------------------------------------------------------------- mapping
    void mappingReadsAndSorts()
    {
        auto widget = make(14); // push button
        // The order Public, BaseClass, Protected is chosen so that sorting has to move all three
        // entries.
        widget->GetConnections() << new SignalConnection(Public, "toggled", "OnToggle", "bool")
                                 << new SignalConnection(BaseClass, "clicked", "accept", "")
                                 << new SignalConnection(Protected, "pressed", "OnPress", "");
        WidgetVarMapPage page(widget.get(), nullptr, "Mapping");
        QVERIFY(!child<QCheckBox>(&page, "CheckBox_1")->isChecked());
        QVERIFY(!child<QLineEdit>(&page, "LineEdit_1")->isEnabled());
        QVERIFY(!child<QLabel>(&page, "Label_1")->isEnabled());
        // Modify (PushButton_2) and Delete (PushButton_3) need a selected line, and a fresh page
        // has none.
        QVERIFY(!child<QPushButton>(&page, "PushButton_2")->isEnabled());
        QVERIFY(!child<QPushButton>(&page, "PushButton_3")->isEnabled());
        // The order is that of the whole texts, access first: "[BaseClass]" comes before
        // "[Protected]", and that before "[Public]" because r sorts before u.
        const QStringList sorted = {"[BaseClass]  clicked --> accept  ()",
                                    "[Protected]  pressed --> OnPress  ()",
                                    "[Public]  toggled --> OnToggle  (bool)"};
        QCOMPARE(lines(&page), sorted);
        // Applying without an edit still stores the sorted order in the widget's own list.
        page.Apply(widget.get());
        QStringList stored;
        for (const SignalConnection* c : widget->GetConnections())
            stored << c->ToText();
        QCOMPARE(stored, sorted);
    }

    // Unchecking the box removes the variable from the widget at Apply but leaves the text in the
    // field, so checking it again brings the same name back.
    void mappingVariable()
    {
        auto widget = make(14);
        widget->SetVariable("okButton");
        WidgetVarMapPage page(widget.get(), nullptr, "Mapping");
        auto* check = child<QCheckBox>(&page, "CheckBox_1");
        QVERIFY(check->isChecked());
        check->click();
        QVERIFY(!child<QLineEdit>(&page, "LineEdit_1")->isEnabled());
        page.Apply(widget.get());
        QCOMPARE(widget->GetVariable(), QString());
        QCOMPARE(child<QLineEdit>(&page, "LineEdit_1")->text(), QStringLiteral("okButton"));
        check->click();
        page.Apply(widget.get());
        QCOMPARE(widget->GetVariable(), QStringLiteral("okButton"));
        // Only an identifier can be typed.
        auto* edit = child<QLineEdit>(&page, "LineEdit_1");
        edit->clear();
        // The keys go through the field's input filter, which setText would bypass. The 2 is
        // refused as a first character, and the space and the hyphen are refused too, which leaves
        // myvar.
        QTest::keyClicks(edit, "2 my-var");
        QCOMPARE(edit->text(), QStringLiteral("myvar"));
    }

    // A member the generated code cannot declare is refused with a message,
    // and the variable there was stays.
    void mappingRefusesReservedWords_data()
    {
        // An empty value means the widget starts without a variable, which changes the second line
        // of the message.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString unusable = ": the generated code could not use it as a name.";
        QTest::newRow("keyword over a variable")
            << "okButton"
            << "class"
            << "The variable \"class\" is a C++ keyword" + unusable + "\nThe variable okButton is kept.";
        QTest::newRow("macro on an unmapped widget")
            << QString() << "NULL"
            << "The variable \"NULL\" is a macro where the generated code is compiled" + unusable +
                   "\nThe widget stays without a variable.";
    }
    void mappingRefusesReservedWords()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto widget = make(14);
        widget->SetVariable(before);
        WidgetVarMapPage page(widget.get(), nullptr, "Mapping");
        auto* check = child<QCheckBox>(&page, "CheckBox_1");
        // The box starts checked only if the widget has a variable. Clicking it in the "okButton"
        // row would switch the field off instead of on.
        if (!check->isChecked())
            check->click();
        auto* edit = child<QLineEdit>(&page, "LineEdit_1");
        edit->clear();
        QTest::keyClicks(edit, typed);
        // A keyword has the form of an identifier, so the typing filter lets it through and the
        // refusal has to come from Apply.
        QCOMPARE(edit->text(), typed);
        ScriptedPrompt prompt;
        page.Apply(widget.get());
        QCOMPARE(widget->GetVariable(), before);
        QCOMPARE(prompt.messageTexts(), QStringList{message});
        QCOMPARE(prompt.requests.first().caption, QStringLiteral("Error"));
        // A name that only starts like a keyword is a sound variable.
        edit->setText(typed + "Button");
        page.Apply(widget.get());
        QCOMPARE(widget->GetVariable(), typed + "Button");
        // The count is still 1, so the second Apply, with classButton or NULLButton, gave no
        // message.
        QCOMPARE(prompt.requests.size(), 1);
    }

    // Takes one list through add, cancelled edit, modify and two deletions. Each step builds on
    // the rows the step before left, so their order matters.
    void mappingAddModifyDelete()
    {
        auto widget = make(14);
        widget->GetConnections() << new SignalConnection(Public, "clicked", "OnClick", "");
        WidgetVarMapPage page(widget.get(), nullptr, "Mapping");
        ScriptedPrompt prompt;
        // Add: toggled(bool) -> OnToggle, protected.
        selectorOk(
            prompt,
            [](QDialog* s) {
                // Signals are listed with their argument types, hence "toggled(bool)". No access
                // button is touched, so the [Protected] of the new line is what the selector
                // starts with.
                auto* list = s->findChild<QListWidget*>("ListBox_1");
                list->setCurrentItem(list->findItems("toggled(bool)", Qt::MatchExactly).first());
                s->findChild<QLineEdit*>("LineEdit_1")->setText("OnToggle");
            },
            "PushButton_2");
        // The click returns only after the queued answer has closed the selector, so the list can
        // be read straight away.
        child<QPushButton>(&page, "PushButton_1")->click();
        QCOMPARE(lines(&page), QStringList({"[Protected]  toggled --> OnToggle  (bool)",
                                            "[Public]  clicked --> OnClick  ()"}));

        // A double-click opens the selector preset with the line; Cancel keeps it.
        auto* list = child<QListWidget>(&page, "ListBox_1");
        // Row 1 is the Public clicked line, since the new Protected line was sorted in above it.
        list->setCurrentRow(1);
        QVERIFY(child<QPushButton>(&page, "PushButton_2")->isEnabled());
        QString preset;
        prompt.dialogAnswers.append([&preset](QDialog* s) {
            auto* l = s->findChild<QListWidget*>("ListBox_1");
            preset = l->currentItem()->text() + " " + s->findChild<QLineEdit*>("LineEdit_1")->text();
            return int(QDialog::Rejected);
        });
        // The signal is emitted by hand because whether a single or a double click activates an
        // item depends on the platform's style.
        emit list->itemActivated(list->item(1));
        QCOMPARE(preset, QStringLiteral("clicked() OnClick"));
        QCOMPARE(lines(&page).size(), 2);

        // Modify with OK moves the line to its sorted place.
        selectorOk(
            prompt, [](QDialog* s) { s->findChild<QRadioButton*>("RadioButton_13")->setChecked(true); },
            "PushButton_2");
        // Row 1 is still current after the cancelled edit, so this modifies the clicked line.
        // RadioButton_13 makes it BaseClass, which sorts before Protected and moves it from row 1
        // to row 0.
        child<QPushButton>(&page, "PushButton_2")->click();
        QCOMPARE(lines(&page), QStringList({"[BaseClass]  clicked --> OnClick  ()",
                                            "[Protected]  toggled --> OnToggle  (bool)"}));

        // The row is selected before each deletion, so the test does not depend on what the page
        // selects after a removal. The line left over is row 0 again.
        list->setCurrentRow(0);
        child<QPushButton>(&page, "PushButton_3")->click();
        list->setCurrentRow(0);
        child<QPushButton>(&page, "PushButton_3")->click();
        QVERIFY(lines(&page).isEmpty());
        QVERIFY(!child<QPushButton>(&page, "PushButton_2")->isEnabled());
        QVERIFY(!child<QPushButton>(&page, "PushButton_3")->isEnabled());
        // The widget still has its original connection until this Apply stores the empty list.
        page.Apply(widget.get());
        QVERIFY(widget->GetConnections().isEmpty());
    }

    // ---------------------------------------------------------------- geometry
    void geometry_data()
    {
        // The rows start from the geometry 10, 10, 100, 30, no minimum and a maximum of 150 by
        // 150, which the test body sets up. A field left alone keeps these values.
        QTest::addColumn<QStringList>("fields"); // x y w h minw minh maxw maxh; "-" leaves a field
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        QTest::newRow("plain") << QStringList{"5", "6", "70", "20", "10", "10", "200", "100"} << ""
                               << QRect(5, 6, 70, 20) << QSize(10, 10) << QSize(200, 100);
        // The button wins over the limits typed before it: 40 and 50 give way to 0 and 32767, Qt's
        // own bounds for a widget's size.
        QTest::newRow("variable size")
            << QStringList{"-", "-", "-", "-", "40", "40", "50", "50"} << "variable" << QRect(10, 10, 100, 30)
            << QSize(0, 0) << QSize(32767, 32767);
        // The button takes the size in the fields, here the typed 120 by 30, as both minimum and
        // maximum.
        QTest::newRow("fixed size") << QStringList{"-", "-", "120", "30", "-", "-", "-", "-"} << "fixed"
                                    << QRect(10, 10, 120, 30) << QSize(120, 30) << QSize(120, 30);
        // The limits go first: a width raised with its maximum is reached at once.
        QTest::newRow("width and maximum raised together")
            << QStringList{"-", "-", "400", "-", "-", "-", "500", "-"} << "" << QRect(10, 10, 400, 30)
            << QSize(0, 0) << QSize(500, 150);
        // The empty x, width and maximum height keep 10, 100 and 150; an empty field does not
        // count as 0.
        QTest::newRow("empty and bad fields keep the old values")
            << QStringList{"", "-", "", "-", "-", "-", "-", ""} << "" << QRect(10, 10, 100, 30) << QSize(0, 0)
            << QSize(150, 150);
        // Only sizes are raised to 0: the minimum width -5 becomes 0, while x is a position and
        // stays at -20.
        QTest::newRow("negative sizes become 0")
            << QStringList{"-20", "-", "-", "-", "-5", "-", "-", "-"} << "" << QRect(-20, 10, 100, 30)
            << QSize(0, 0) << QSize(150, 150);
    }
    void geometry()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, button);
        QFETCH(QRect, rect);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        auto widget = make(0);
        widget->SetGeometry(QRect(10, 10, 100, 30));
        // This maximum gives the row that raises width and maximum together its point: if Apply
        // set the geometry before the limits, the width 400 would be cut to 150.
        widget->SetMaximumSize(QSize(150, 150));
        WidgetGeometryPage page(widget.get(), nullptr, "Geometry");
        // LineEdit_9 is the maximum width, the seventh of the eight fields.
        QCOMPARE(child<QLineEdit>(&page, "LineEdit_9")->text(), QStringLiteral("150"));
        // Field i is LineEdit_(i + 3), so x is LineEdit_3 and the maximum height LineEdit_10. An
        // empty string is set like any other value and clears the field; only "-" skips it.
        for (int i = 0; i < 8; ++i)
            if (fields[i] != "-")
                child<QLineEdit>(&page, QByteArray("LineEdit_" + QByteArray::number(i + 3)).constData())
                    ->setText(fields[i]);
        // The buttons come after the fields are filled, because the fixed size is taken from what
        // was typed.
        if (button == "variable")
            child<QPushButton>(&page, "PushButton_2")->click();
        if (button == "fixed")
            child<QPushButton>(&page, "PushButton_1")->click();
        page.Apply(widget.get());
        QCOMPARE(widget->GetGeometry(), rect);
        QCOMPARE(widget->GetMinimumSize(), minimum);
        QCOMPARE(widget->GetMaximumSize(), maximum);
        // The model's rectangle and that of the live widget on the surface must agree after Apply.
        QCOMPARE(widget->GetWidget()->geometry(), rect);
    }

    // Limits that the dialog file would not read back are refused before
    // anything is applied, naming the limit; a field that holds no number
    // stands for the limit it showed.
    void geometryLimitChecks_data()
    {
        QTest::addColumn<QStringList>("fields"); // minw minh maxw maxh; "-" leaves a field
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        // The heights are crossed as well, 50 over 40, but one problem is reported at a time and
        // the widths come first.
        QTest::newRow("crossed widths") << QStringList{"200", "50", "100", "40"} << "LineEdit_7"
                                        << "The minimum width 200 is larger than the maximum width 100.";
        QTest::newRow("crossed heights") << QStringList{"-", "90", "-", "40"} << "LineEdit_8"
                                         << "The minimum height 90 is larger than the maximum height 40.";
        // The emptied field showed 20, the minimum set in the test body, so 20 is compared with 15
        // and the limits count as crossed.
        QTest::newRow("empty minimum stands for the shown one")
            << QStringList{"", "-", "15", "-"} << "LineEdit_7"
            << "The minimum width 20 is larger than the maximum width 15.";
        // Both heights are 0, so they are not crossed; the maximum is refused for being below 1,
        // and its field is the one returned.
        QTest::newRow("maximum below one") << QStringList{"-", "0", "-", "0"} << "LineEdit_10"
                                           << "The maximum height must be at least 1.";
        // Equal limits are a fixed size and pass; only a minimum above its maximum is refused.
        QTest::newRow("equal limits") << QStringList{"120", "30", "120", "30"} << ""
                                      << "";
        QTest::newRow("untouched") << QStringList{"-", "-", "-", "-"} << ""
                                   << "";
    }
    void geometryLimitChecks()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        auto widget = make(7);
        widget->SetGeometry(QRect(10, 10, 100, 30));
        widget->SetMinimumSize(QSize(20, 10));
        widget->SetMaximumSize(QSize(150, 150));
        WidgetGeometryPage page(widget.get(), nullptr, "Geometry");
        // These four fields are the limits alone, so field i is LineEdit_(i + 7): 7 and 8 for the
        // minimum, 9 and 10 for the maximum.
        for (int i = 0; i < 4; ++i)
            if (fields[i] != "-")
                child<QLineEdit>(&page, QByteArray("LineEdit_" + QByteArray::number(i + 7)).constData())
                    ->setText(fields[i]);
        QString reason;
        // Apply is not called here, so the verdict comes from the fields alone. When nothing is
        // wrong the result is null and reason stays empty.
        QWidget* edit = page.CheckInput(reason);
        QCOMPARE(reason, message);
        // Compares pointers: the result must be the very field at fault, not just one showing the
        // same text.
        QCOMPARE(edit, refused.isEmpty() ? nullptr : child<QWidget>(&page, refused.toLatin1()));
    }

    // The message says why the name cannot be declared: a keyword has the
    // form of an identifier, so "must be an identifier" would not tell.
    void mappingVariableCheck_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("message");
        // Typing could not produce this name, since the filter drops a leading digit; the test
        // body puts it in with setText.
        QTest::newRow("leading digit")
            << "2go"
            << "The variable \"2go\" is no C++ identifier: the generated code could not use it as a name.";
        QTest::newRow("keyword")
            << "class"
            << "The variable \"class\" is a C++ keyword: the generated code could not use it as a name.";
        QTest::newRow("old toolkit macro") << "slots"
                                           << "The variable \"slots\" is a macro where the generated code is "
                                              "compiled: the generated code could not use it as a name.";
    }
    void mappingVariableCheck()
    {
        QFETCH(QString, variable);
        QFETCH(QString, message);
        auto widget = make(14);
        WidgetVarMapPage page(widget.get(), nullptr, "Mapping");
        auto* edit = child<QLineEdit>(&page, "LineEdit_1");
        QString reason;
        // With the box unchecked there is no variable to check. The next check shows that a
        // checked box with an empty field passes too.
        QVERIFY(!page.CheckInput(reason));
        child<QCheckBox>(&page, "CheckBox_1")->click();
        QVERIFY(!page.CheckInput(reason));
        edit->setText(variable);
        QCOMPARE(page.CheckInput(reason), edit);
        QCOMPARE(reason, message);
        // The bad name is still in the field, but unchecking the box takes it out of use and the
        // complaint goes with it.
        child<QCheckBox>(&page, "CheckBox_1")->click();
        QVERIFY(!page.CheckInput(reason));
    }

    void geometryTypesNumbersOnly()
    {
        auto widget = make(0);
        WidgetGeometryPage page(widget.get(), nullptr, "Geometry");
        auto* edit = child<QLineEdit>(&page, "LineEdit_5");
        edit->clear();
        // The letter is dropped as it is typed and the digits around it close up, so 1a2 becomes
        // 12. LineEdit_5 is the width.
        QTest::keyClicks(edit, "1a2");
        QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    // ---------------------------------------------------------------- widget page
    void widgetPageItems_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("value");
        QTest::newRow("no focus") << "ComboBox_1"
                                  << "No Focus" << 0;
        QTest::newRow("tab focus") << "ComboBox_1"
                                   << "Tab Focus" << 1;
        QTest::newRow("strong focus") << "ComboBox_1"
                                      << "Strong Focus" << 3;
        QTest::newRow("palette base") << "backgroundMode"
                                      << "Palette Base" << 10;
        QTest::newRow("no background") << "backgroundMode"
                                       << "No Background" << 2;
        // The 8 is the mode the widget had before the page opened. Choosing a fixed mode here
        // leaves it alone, and so does the next row.
        QTest::newRow("fixed color sets nothing") << "backgroundMode"
                                                  << "Fixed Color" << 8;
        QTest::newRow("fixed pixmap sets nothing") << "backgroundMode"
                                                   << "Fixed Pixmap" << 8;
        QTest::newRow("same font") << "fontPropagation"
                                   << "Same Font" << 2;
        QTest::newRow("all children") << "fontPropagation"
                                      << "All Children" << 1;
        QTest::newRow("same palette") << "palettePropagation"
                                      << "Same Palette" << 2;
    }
    void widgetPageItems()
    {
        QFETCH(QString, combo);
        QFETCH(QString, item);
        QFETCH(int, value);
        auto widget = make(7);
        // Starting from 8, shown as Palette Mid, makes an unchanged mode visible in the two fixed
        // rows; the other background rows expect 10 and 2.
        widget->SetBackgroundMode(8);
        WidgetCommonPage page(widget.get(), nullptr, "Widget");
        QCOMPARE(page.findChild<QComboBox*>("backgroundMode")->currentText(), QStringLiteral("Palette Mid"));
        auto* box = page.findChild<QComboBox*>(combo);
        // An item the box does not have would give index -1 and clear the selection, so the texts
        // in the rows must match the box exactly.
        box->setCurrentIndex(box->findText(item));
        page.Apply(widget.get());
        // The last branch has no test of its own: a combo name that matches none of the first
        // three is read as palette propagation.
        const int actual = combo == "ComboBox_1"        ? widget->GetFocusPolicy()
                           : combo == "backgroundMode"  ? widget->GetBackgroundMode()
                           : combo == "fontPropagation" ? widget->GetFontPropagation()
                                                        : widget->GetPalettePropagation();
        QCOMPARE(actual, value);
    }

    // A widget that already has mode 0 shows it as Fixed Color and keeps it through an untouched
    // Apply, although choosing that entry on another widget writes nothing.
    void widgetPageShowsFixedModes()
    {
        auto widget = make(7);
        widget->SetBackgroundMode(0);
        WidgetCommonPage page(widget.get(), nullptr, "Widget");
        QCOMPARE(page.findChild<QComboBox*>("backgroundMode")->currentText(), QStringLiteral("Fixed Color"));
        page.Apply(widget.get());
        QCOMPARE(widget->GetBackgroundMode(), 0);
    }

    void widgetPageNameAndCaption()
    {
        auto widget = make(7);
        const QString name = widget->GetName();
        WidgetCommonPage page(widget.get(), nullptr, "Widget");
        auto* nameEdit = page.findChild<QLineEdit*>("LineEdit_1");
        QCOMPARE(nameEdit->text(), name);
        page.findChild<QLineEdit*>("LineEdit_2")->setText("Hello");
        // An empty name is refused with one request and the old name stays, yet the caption set
        // beside it is stored: the refusal does not stop the rest of Apply.
        nameEdit->clear();
        ScriptedPrompt prompt;
        page.Apply(widget.get());
        QCOMPARE(widget->GetName(), name);
        QCOMPARE(prompt.requests.size(), 1);
        QCOMPARE(WidgetCommonPage::Caption(widget.get()), QStringLiteral("Hello"));
        // The space is dropped while typing, so the name becomes newname. Apply must also pass it
        // on to the live widget's object name.
        QTest::keyClicks(nameEdit, "new name");
        QCOMPARE(nameEdit->text(), QStringLiteral("newname"));
        page.Apply(widget.get());
        QCOMPARE(widget->GetName(), QStringLiteral("newname"));
        QCOMPARE(widget->GetWidget()->objectName(), QStringLiteral("newname"));
        QCOMPARE(prompt.requests.size(), 1);
    }

    // ---------------------------------------------------------------- colours and font
    void colorPageUntouchedWritesNothing()
    {
        auto widget = make(7);
        WidgetColorPage page(widget.get(), nullptr, "Color");
        auto* groups = page.findChild<QComboBox*>("ComboBox_1");
        // Changing the index from code does not send activated, so the signal is emitted by hand
        // to stand for a user's choice. Looking at another group must not give the widget a
        // palette of its own.
        groups->setCurrentIndex(1);
        emit groups->activated(1);
        page.Apply(widget.get());
        QVERIFY(!widget->HasOwnPalette());
        QVERIFY(!widget->HasOwnFont());
    }

    void colorPageGroups()
    {
        auto widget = make(7);
        WidgetColorPage page(widget.get(), nullptr, "Color");
        auto* groups = page.findChild<QComboBox*>("ComboBox_1");
        auto* foreground = page.findChild<QPushButton*>("PushButton_1");
        ScriptedPrompt prompt;
        // A cancelled pick changes nothing.
        foreground->click();
        // No answer was queued for this click, so the colour dialog counts as cancelled and the
        // button stays black.
        QCOMPARE(foreground->palette().color(QPalette::Window), QColor(Qt::black));
        selectorOk(
            prompt, [](QDialog* s) { s->findChild<QPushButton*>("PushButton_8")->click(); }, "PushButton_20");
        foreground->click();
        QCOMPARE(foreground->palette().color(QPalette::Window), QColor(Qt::blue));
        // Going to group 1 and back to 0 makes the page reload the button's colour, so the pick
        // must have been kept with its group.
        for (int group : {1, 0}) {
            groups->setCurrentIndex(group);
            emit groups->activated(group);
        }
        QCOMPARE(foreground->palette().color(QPalette::Window), QColor(Qt::blue));
        page.Apply(widget.get());
        QCOMPARE(widget->GetPalette().normal().foreground(), QColor(Qt::blue));
        // The blue was picked for one group only, so the disabled group must still equal the
        // standard palette.
        QCOMPARE(widget->GetPalette().disabled(), DlgPalette::standard().disabled());

        // The entire palette from one colour, shown in the current (active) group.
        groups->setCurrentIndex(2);
        emit groups->activated(2);
        selectorOk(
            prompt, [](QDialog* s) { s->findChild<QPushButton*>("PushButton_6")->click(); }, "PushButton_20");
        page.findChild<QPushButton*>("setPaletteButton")->click();
        const DlgPalette red = DlgPalette::fromBackground(QColor(Qt::red));
        // The current group's button turns red without being picked itself, since the page
        // refreshes it from the new palette.
        QCOMPARE(page.findChild<QPushButton*>("PushButton_2")->palette().color(QPalette::Window),
                 QColor(Qt::red));
        page.Apply(widget.get());
        // The comparison is with a palette built from red alone, so the blue foreground applied
        // earlier must be gone.
        QVERIFY(widget->GetPalette() == red);
    }

    void colorPageFont()
    {
        auto widget = make(7);
        // The arguments are family, size 14, weight 40 and italic on. Underline is set apart, and
        // the font dialog below never touches it.
        DlgFont font(QStringLiteral("Times"), 14, 40, true);
        font.underline = true;
        widget->SetFont(font);
        WidgetColorPage page(widget.get(), nullptr, "Color");
        // isVisible is false for children of a hidden page, so without this the checks on Label_17
        // and Label_18 would fail.
        page.show();
        QCOMPARE(page.findChild<QLabel*>("Label_12")->text(), QStringLiteral("Times"));
        QCOMPARE(page.findChild<QLabel*>("Label_14")->text(), QStringLiteral("14"));
        QCOMPARE(page.findChild<QLabel*>("Label_16")->text(), QStringLiteral("40"));
        QVERIFY(page.findChild<QLabel*>("Label_17")->isVisible());
        QVERIFY(page.findChild<QLabel*>("Label_18")->isVisible());
        QVERIFY(!page.findChild<QLabel*>("Label_19")->isVisible());
        ScriptedPrompt prompt;
        selectorOk(
            prompt,
            [](QDialog* s) {
                // The signal stands for a user's choice of the entry. The italic box starts
                // checked from the widget's font, so a single click turns italic off.
                emit s->findChild<QComboBox*>("ComboBox_5")->textActivated("Bold (75)");
                s->findChild<QCheckBox*>("CheckBox_1")->click();
            },
            "PushButton_29");
        page.findChild<QPushButton*>("PushButton_8")->click();
        // A weight with a name is shown by that name, while 40 was shown as a number. The model
        // still stores 75.
        QCOMPARE(page.findChild<QLabel*>("Label_16")->text(), QStringLiteral("Bold"));
        QVERIFY(!page.findChild<QLabel*>("Label_17")->isVisible());
        page.Apply(widget.get());
        QCOMPARE(widget->GetFont().weight, 75);
        QVERIFY(!widget->GetFont().italic);
        // Underline came from the widget's first font, so a value the dialog left alone survives
        // the round trip.
        QVERIFY(widget->GetFont().underline);
    }

    // ---------------------------------------------------------------- bitmap
    void bitmapEnabledStates()
    {
        // The controls open in two stages: CheckBox_1 frees the file name and the options, and
        // CheckBox_4, one of these, then frees the two data names.
        auto widget = make(7);
        WidgetBitmapPage page(widget.get(), nullptr, "Bitmap");
        for (const char* name : {"CheckBox_2", "CheckBox_3", "CheckBox_4"})
            QVERIFY(!child<QCheckBox>(&page, name)->isChecked());
        QVERIFY(child<QCheckBox>(&page, "CheckBox_1")->isEnabled());
        QVERIFY(!child<QLineEdit>(&page, "LineEdit_1")->isEnabled());
        QVERIFY(!child<QCheckBox>(&page, "CheckBox_4")->isEnabled());
        // setChecked sends toggled but not clicked, so the page has to follow toggled for this to
        // work.
        child<QCheckBox>(&page, "CheckBox_1")->setChecked(true);
        QVERIFY(child<QLineEdit>(&page, "LineEdit_1")->isEnabled());
        QVERIFY(child<QPushButton>(&page, "PushButton_1")->isEnabled());
        QVERIFY(!child<QLineEdit>(&page, "LineEdit_2")->isEnabled());
        child<QCheckBox>(&page, "CheckBox_4")->setChecked(true);
        QVERIFY(child<QLineEdit>(&page, "LineEdit_2")->isEnabled());
        QVERIFY(child<QLineEdit>(&page, "LineEdit_3")->isEnabled());
    }

    void bitmapBrowse()
    {
        auto widget = make(7);
        // The arguments are use, adjust, add and from data, then the data name, the length name
        // and the file.
        widget->SetBitmapSettings(true, false, false, false, "", "", "old.bmp");
        WidgetBitmapPage page(widget.get(), nullptr, "Bitmap");
        ScriptedPrompt prompt;
        // No file answer is queued yet, so this browse counts as cancelled and the old name must
        // stay in the field.
        child<QPushButton>(&page, "PushButton_1")->click();
        QCOMPARE(prompt.requests.last().filter, QStringLiteral("*.bmp"));
        QCOMPARE(child<QLineEdit>(&page, "LineEdit_1")->text(), QStringLiteral("old.bmp"));
        prompt.fileAnswers << "/pics/new.bmp";
        child<QPushButton>(&page, "PushButton_1")->click();
        QCOMPARE(child<QLineEdit>(&page, "LineEdit_1")->text(), QStringLiteral("/pics/new.bmp"));
    }

    void bitmapApply_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("adjust");
        QTest::newRow("label, adjusted") << 7 << true;
        QTest::newRow("label, limits reset") << 7 << false;
        QTest::newRow("push button, adjusted") << 14 << true;
    }
    void bitmapApply()
    {
        QFETCH(int, type);
        QFETCH(bool, adjust);
        QTemporaryDir dir;
        const QString file = dir.filePath("back.bmp");
        // The adjusted rows expect exactly this size, 24 by 12, as the widget's size.
        QImage image(24, 12, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(file, "BMP"));
        auto widget = make(type);
        // Both limits leave room for 24 by 12, and both differ from 0 and 32767, so the row
        // without adjusting can tell that Apply reset them.
        widget->SetMinimumSize(QSize(5, 5));
        widget->SetMaximumSize(QSize(300, 300));
        WidgetBitmapPage page(widget.get(), nullptr, "Bitmap");
        child<QCheckBox>(&page, "CheckBox_1")->setChecked(true);
        child<QCheckBox>(&page, "CheckBox_3")->setChecked(adjust);
        child<QLineEdit>(&page, "LineEdit_1")->setText(file);
        page.Apply(widget.get());
        bool use = false, adj = false, add = true, data = true;
        QString var, len, stored;
        widget->GetBitmapSettings(use, adj, add, data, var, len, stored);
        QVERIFY(use);
        QCOMPARE(adj, adjust);
        QCOMPARE(stored, file);
        if (adjust) {
            QCOMPARE(widget->GetGeometry().size(), QSize(24, 12));
        } else {
            QCOMPARE(widget->GetMinimumSize(), QSize(0, 0));
            QCOMPARE(widget->GetMaximumSize(), QSize(32767, 32767));
        }
        QWidget* live = widget->GetWidget();
        // A button carries the bitmap as its icon, another widget as the texture of its background
        // brush. The lambda looks again at each call, but through the pointer taken once above, so
        // Apply must keep the same live widget.
        auto shown = [&] {
            if (auto* button = qobject_cast<QAbstractButton*>(live))
                return !button->icon().isNull();
            return !live->palette().brush(live->backgroundRole()).texture().isNull();
        };
        QVERIFY(shown());
        // Turning the bitmap off takes it off the live widget.
        child<QCheckBox>(&page, "CheckBox_1")->setChecked(false);
        page.Apply(widget.get());
        QVERIFY(!shown());
        QVERIFY(!widget->UsesBackgroundPixmap());
    }

    // The adjust option is on as well, so a failed load must stop before the resize: the widget
    // keeps both its geometry and its state without a bitmap.
    void unreadableBitmapChangesNothing()
    {
        auto widget = make(7);
        widget->SetGeometry(QRect(1, 2, 80, 20));
        WidgetBitmapPage page(widget.get(), nullptr, "Bitmap");
        child<QCheckBox>(&page, "CheckBox_1")->setChecked(true);
        child<QCheckBox>(&page, "CheckBox_3")->setChecked(true);
        child<QLineEdit>(&page, "LineEdit_1")->setText("/no/such/file.bmp");
        ScriptedPrompt prompt;
        page.Apply(widget.get());
        QCOMPARE(prompt.requests.size(), 1);
        QVERIFY(prompt.requests[0].text.contains("/no/such/file.bmp"));
        QVERIFY(!widget->UsesBackgroundPixmap());
        QCOMPARE(widget->GetGeometry(), QRect(1, 2, 80, 20));
    }

    // A FIFO named as the bitmap is refused at once, never waited on: as a
    // new name with a message, as the widget's own name silently.
    void fifoBitmapDoesNotBlock()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe.bmp");
        // Opening a FIFO for reading normally waits until something opens it for writing. Nothing
        // does so here, so a plain open would hang the test instead of failing it.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        auto widget = make(7);
        widget->SetGeometry(QRect(1, 2, 80, 20));
        {
            WidgetBitmapPage page(widget.get(), nullptr, "Bitmap");
            child<QCheckBox>(&page, "CheckBox_1")->setChecked(true);
            child<QLineEdit>(&page, "LineEdit_1")->setText(fifo);
            QString message;
            // CheckInput gives the same text that Apply shows below, so both refuse the file for
            // the same reason.
            QCOMPARE(page.CheckInput(message), child<QLineEdit>(&page, "LineEdit_1"));
            QCOMPARE(message, "The bitmap file \"" + fifo + "\" cannot be read.\nThe bitmap is not changed.");
            ScriptedPrompt prompt;
            page.Apply(widget.get());
            QCOMPARE(prompt.messageTexts(), QStringList{message});
            QVERIFY(!widget->UsesBackgroundPixmap());
        }
        // Now the FIFO is the widget's stored bitmap. The second page is built after this call
        // because a page takes its settings when it is constructed. Adjust is on, yet the size
        // must stay, as there is no image to take one from.
        widget->SetBitmapSettings(true, true, false, false, QString(), QString(), fifo);
        WidgetBitmapPage page(widget.get(), nullptr, "Bitmap");
        ScriptedPrompt prompt;
        page.Apply(widget.get());
        QCOMPARE(prompt.requests.size(), 0);
        QCOMPARE(widget->GetGeometry(), QRect(1, 2, 80, 20));
    }

    // A bitmap the widget already uses that cannot be read from here is kept,
    // without a message, and the page's other settings are stored.
    void unreadableBitmapInUseIsKept()
    {
        auto widget = make(7);
        widget->SetGeometry(QRect(1, 2, 80, 20));
        // The name belongs to the widget before the page opens, which is what exempts it from the
        // refusal that a new unreadable name gets.
        widget->SetBitmapSettings(true, false, false, false, QString(), QString(), "pics/gone.bmp");
        WidgetBitmapPage page(widget.get(), nullptr, "Bitmap");
        child<QCheckBox>(&page, "CheckBox_4")->setChecked(true);
        child<QLineEdit>(&page, "LineEdit_2")->setText("gone_data");
        child<QLineEdit>(&page, "LineEdit_3")->setText("gone_len");
        ScriptedPrompt prompt;
        page.Apply(widget.get());
        QCOMPARE(prompt.requests.size(), 0);
        // Each flag starts as the opposite of what is expected, so a value that GetBitmapSettings
        // failed to write would show.
        bool use = false, adjust = true, add = true, fromData = false;
        QString var, len, file;
        widget->GetBitmapSettings(use, adjust, add, fromData, var, len, file);
        QVERIFY(use && !adjust && !add && fromData);
        QCOMPARE(var, QStringLiteral("gone_data"));
        QCOMPARE(len, QStringLiteral("gone_len"));
        QCOMPARE(file, QStringLiteral("pics/gone.bmp"));
        QCOMPARE(widget->GetGeometry(), QRect(1, 2, 80, 20));

        // Another unreadable name is still refused.
        child<QLineEdit>(&page, "LineEdit_1")->setText("pics/other.bmp");
        page.Apply(widget.get());
        QCOMPARE(prompt.requests.size(), 1);
        widget->GetBitmapSettings(use, adjust, add, fromData, var, len, file);
        // The exemption holds for the stored name only: the refused name is not stored and the old
        // one stays.
        QCOMPARE(file, QStringLiteral("pics/gone.bmp"));
    }

    // A bitmap loaded from data is declared and loaded under its two data
    // names: they are needed, must be names the code can declare and must differ.
    void bitmapDataNames_data()
    {
        // An empty problem means that Apply must store the settings; otherwise it is the middle
        // part of the message, between a fixed start and a fixed end.
        QTest::addColumn<bool>("fromData");
        QTest::addColumn<QString>("var");
        QTest::addColumn<QString>("len");
        QTest::addColumn<QString>("problem");
        QTest::newRow("both names") << true << "back_data"
                                    << "back_len" << QString();
        // With both names missing, only the variable is reported, as it is checked before the
        // length.
        QTest::newRow("both empty") << true << QString() << QString() << "the data variable name is empty";
        QTest::newRow("length empty") << true << "back_data" << QString() << "the data length name is empty";
        QTest::newRow("variable a keyword") << true << "class"
                                            << "back_len"
                                            << "the data variable name \"class\" is a C++ keyword";
        QTest::newRow("length a macro")
            << true << "back_data"
            << "NULL"
            << "the data length name \"NULL\" is a macro where the generated code is compiled";
        QTest::newRow("the same name") << true << "back"
                                       << "back"
                                       << "the data variable and the data length have the same name \"back\"";
        // Without loading from data the names are not used, so empty ones are accepted.
        QTest::newRow("not loaded from data") << false << QString() << QString() << QString();
    }
    void bitmapDataNames()
    {
        QFETCH(bool, fromData);
        QFETCH(QString, var);
        QFETCH(QString, len);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString file = dir.filePath("back.bmp");
        // The file is a real, readable image, so only the two names can cause a refusal.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(file, "BMP"));
        auto widget = make(7);
        WidgetBitmapPage page(widget.get(), nullptr, "Bitmap");
        child<QCheckBox>(&page, "CheckBox_1")->setChecked(true);
        child<QCheckBox>(&page, "CheckBox_4")->setChecked(fromData);
        child<QLineEdit>(&page, "LineEdit_1")->setText(file);
        child<QLineEdit>(&page, "LineEdit_2")->setText(var);
        child<QLineEdit>(&page, "LineEdit_3")->setText(len);
        ScriptedPrompt prompt;
        page.Apply(widget.get());
        bool use = false, adjust = false, add = false, data = false;
        QString storedVar, storedLen, storedFile;
        widget->GetBitmapSettings(use, adjust, add, data, storedVar, storedLen, storedFile);
        if (problem.isEmpty()) {
            QCOMPARE(prompt.requests.size(), 0);
            QVERIFY(use);
            QCOMPARE(data, fromData);
            QCOMPARE(storedVar, var);
            QCOMPARE(storedLen, len);
            return;
        }
        QCOMPARE(prompt.messageTexts(), QStringList{"The bitmap is loaded from data, but " + problem +
                                                    ".\nThe bitmap is not changed."});
        QCOMPARE(prompt.requests.first().caption, QStringLiteral("Error..."));
        // A refusal covers the whole page: the readable file name is not stored either, and the
        // widget stays without a bitmap.
        QVERIFY(!use && !data);
        QCOMPARE(storedFile, QString());
        QVERIFY(!widget->UsesBackgroundPixmap());
    }

    // The page opens with the widget's seven settings in its controls, and
    // with the file and options usable only while the bitmap is in use, the
    // data names only while it is loaded from data too.
    void bitmapPageReadsTheSettings_data()
    {
        QTest::addColumn<bool>("use");
        QTest::addColumn<bool>("adjust");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("fromData");
        QTest::newRow("in use, from data") << true << true << false << true;
        QTest::newRow("in use, from the file") << true << false << true << false;
        // The other settings are on although the bitmap is not in use, so the page must show and
        // store them even while their controls are disabled.
        QTest::newRow("not in use") << false << true << true << true;
    }
    void bitmapPageReadsTheSettings()
    {
        QFETCH(bool, use);
        QFETCH(bool, adjust);
        QFETCH(bool, add);
        QFETCH(bool, fromData);
        auto widget = make(7);
        widget->SetBitmapSettings(use, adjust, add, fromData, "back_data", "back_len", "pics/back.bmp");
        WidgetBitmapPage page(widget.get(), nullptr, "Bitmap");
        QCOMPARE(child<QCheckBox>(&page, "CheckBox_1")->isChecked(), use);
        QCOMPARE(child<QCheckBox>(&page, "CheckBox_3")->isChecked(), adjust);
        QCOMPARE(child<QCheckBox>(&page, "CheckBox_2")->isChecked(), add);
        QCOMPARE(child<QCheckBox>(&page, "CheckBox_4")->isChecked(), fromData);
        QCOMPARE(child<QLineEdit>(&page, "LineEdit_1")->text(), QStringLiteral("pics/back.bmp"));
        QCOMPARE(child<QLineEdit>(&page, "LineEdit_2")->text(), QStringLiteral("back_data"));
        QCOMPARE(child<QLineEdit>(&page, "LineEdit_3")->text(), QStringLiteral("back_len"));
        QVERIFY(child<QCheckBox>(&page, "CheckBox_1")->isEnabled());
        // The list type is written out because the elements are pointers to different classes,
        // from which no common type would be deduced.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 child<QLineEdit>(&page, "LineEdit_1"), child<QPushButton>(&page, "PushButton_1"),
                 child<QLabel>(&page, "Label_1"), child<QCheckBox>(&page, "CheckBox_2"),
                 child<QCheckBox>(&page, "CheckBox_3"), child<QCheckBox>(&page, "CheckBox_4")})
            QCOMPARE(control->isEnabled(), use);
        // Both flags are needed: in the last row fromData is true but use is false, so these four
        // stay disabled.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 child<QLabel>(&page, "Label_2"), child<QLineEdit>(&page, "LineEdit_2"),
                 child<QLabel>(&page, "Label_4"), child<QLineEdit>(&page, "LineEdit_3")})
            QCOMPARE(control->isEnabled(), use && fromData);
        // Applied untouched, the page stores what it read.
        ScriptedPrompt prompt;
        page.Apply(widget.get());
        bool storedUse = false, storedAdjust = false, storedAdd = false, storedData = false;
        QString var, len, file;
        widget->GetBitmapSettings(storedUse, storedAdjust, storedAdd, storedData, var, len, file);
        // The extra parentheses keep the commas inside the braces from being taken as further
        // arguments of the macro.
        QCOMPARE((QList<bool>{storedUse, storedAdjust, storedAdd, storedData}),
                 (QList<bool>{use, adjust, add, fromData}));
        QCOMPARE((QStringList{var, len, file}), (QStringList{"back_data", "back_len", "pics/back.bmp"}));
    }
};

// The macro creates the application before the test object, as the surface member needs: a QWidget
// cannot be constructed without a QApplication.
QTEST_MAIN(TestCommonPages)
#include "tst_commonpages.moc"
