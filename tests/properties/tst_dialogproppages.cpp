/*
 * Checks each page by filling a document, letting a callback read or edit the controls in a modal
 * run, and comparing the document after OK or Cancel. Tests that need no storing build the dialog
 * directly and look at its fields. Tables cover the window flags, the names derived from the class
 * name, the number ranges and the base classes. The helpers at the top turn the page's controls
 * into label lists or joined strings, so that a whole page is compared at once.
 */
#include "dialogproptest.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

using namespace DialogPropTest;

// The four pages of the dialog property dialog: what each shows of a
// document and what OK stores.
class TestDialogPropPages : public QObject
{
    Q_OBJECT

    // The window page's controls, in the order the table of flags names them.
    static QStringList windowControlsOn(QWidget* p)
    {
        // CheckBox_6, the tool window box, stands last because the result follows this list and
        // the tables name that box last. Changing the order breaks the comparisons even when the
        // flags are right.
        const char* const names[] = {"RadioButton_3", "RadioButton_4", "RadioButton_5", "CheckBox_4",
                                     "CheckBox_5",    "CheckBox_7",    "CheckBox_8",    "CheckBox_6"};
        QStringList on;
        for (const char* name : names)
            if (QAbstractButton* b = button(p, "WindowPage", name); b->isChecked())
                on << b->text();
        return on;
    }

    static QAbstractButton* windowControl(QWidget* p, const QString& text)
    {
        // The rows name controls by their labels, so a row's text must match the label exactly;
        // without a match the result is null.
        for (QAbstractButton* b : page(p, "WindowPage")->findChildren<QAbstractButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    static const char* genEdit(int number)
    {
        // The empty first entry makes the index equal the number in a step such as "2=foo.hpp".
        // The argument is not checked and must lie within 0 to 6.
        static const char* const names[] = {"",           "LineEdit_1", "LineEdit_2", "LineEdit_3",
                                            "LineEdit_4", "LineEdit_5", "LineEdit_6"};
        return names[number];
    }

    static QString genTexts(QWidget* p)
    {
        QStringList texts;
        // Joins the texts in the order class name, header, source, data class name, header,
        // source, the same order that the "names" column uses.
        for (int i = 1; i <= 6; ++i)
            texts << edit(p, "GenPage", genEdit(i))->text();
        return texts.join('|');
    }

private slots:
    // ---------------------------------------------------------------- window page

    void windowFlags_data()
    {
        // The first number goes into the document, the labels are the controls found checked, and
        // the last number is what an unedited OK writes back. The two numbers differ where the
        // page normalizes the flags.
        QTest::addColumn<uint>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<uint>("storedAgain");
        QTest::newRow("default decoration") << 0u << QStringList() << 0u;
        QTest::newRow("none") << 0x1000u << QStringList{"None"} << 0x1000u;
        // 0x1000 is set along with any chosen control; here 0x2000 adds the normal border, 0x8000
        // the title bar and 0x10000 the system menu, 0x1B000 in all.
        QTest::newRow("normal, title bar, system menu")
            << 0x1B000u << QStringList{"Normal", "Title bar", "System menu"} << 0x1B000u;
        QTest::newRow("dialog with every box")
            << 0xFD000u << QStringList{"Dialog",          "Title bar",       "System menu",
                                       "Minimize button", "Maximize button", "Tool window"}
            << 0xFD000u;
        // No border is chosen, so "None" is shown beside the boxes: 0x1000, 0x20000 for minimize
        // and 0x80000 for the tool window.
        QTest::newRow("none with boxes")
            << 0xA1000u << QStringList{"None", "Minimize button", "Tool window"} << 0xA1000u;
        // A box without 0x1000 still shows, but no border button is checked. OK adds the missing
        // bit: 0x8000 becomes 0x9000.
        QTest::newRow("title bar without customize") << 0x8000u << QStringList{"Title bar"} << 0x9000u;
        QTest::newRow("border without customize") << 0x2000u << QStringList{"Normal"} << 0x3000u;
        QTest::newRow("unknown bit") << 0x1100u << QStringList{"None"} << 0x1000u;
        // Bits the page has no control for are dropped on OK. With nothing else set, nothing is
        // shown and 0x1000 is not added either, so the result is 0.
        QTest::newRow("unknown bit alone") << 0x800u << QStringList() << 0u;
        // 0x2000 and 0x4000 are both set, but the border buttons exclude each other. Dialog wins
        // and OK stores 0x1000 with 0x4000.
        QTest::newRow("both borders: one choice") << 0x7000u << QStringList{"Dialog"} << 0x5000u;
    }

    // Stored, shown, stored again by OK without a change, and shown again.
    void windowFlags()
    {
        QFETCH(uint, stored);
        QFETCH(QStringList, shown);
        QFETCH(uint, storedAgain);
        Dialog d(nullptr, QString());
        d.WindowFlags = int(stored);
        QStringList seen;
        ScriptedPrompt prompt;
        QCOMPARE(run(
                     prompt, d, [&seen](DialogPropDialog* p) { seen = windowControlsOn(p); }, true),
                 1);
        QCOMPARE(seen, shown);
        QCOMPARE(uint(d.WindowFlags), storedAgain);
        // What OK stored is stable.
        run(prompt, d, {}, true);
        // Flags that were normalized once must not change again. For 0x8000 the second OK reads
        // 0x9000 and writes 0x9000.
        QCOMPARE(uint(d.WindowFlags), storedAgain);
    }

    void choosingWindowFlags_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<uint>("stored");
        // Pressing OK on an untouched page keeps the default of 0 instead of turning it into an
        // explicit "None", which would be 0x1000.
        QTest::newRow("nothing") << QStringList() << 0u;
        QTest::newRow("none") << QStringList{"None"} << 0x1000u;
        QTest::newRow("normal, title bar, system menu")
            << QStringList{"Normal", "Title bar", "System menu"} << 0x1B000u;
        // A box alone brings in 0x1000 without any border button being clicked: 0x81000.
        QTest::newRow("tool window without border") << QStringList{"Tool window"} << 0x81000u;
        QTest::newRow("the border is one choice") << QStringList{"Normal", "Dialog"} << 0x5000u;
        // The second click clears the box, and 0x1000 goes with it, since nothing is chosen any
        // more.
        QTest::newRow("a box clicked twice") << QStringList{"Title bar", "Title bar"} << 0u;
    }

    void choosingWindowFlags()
    {
        QFETCH(QStringList, clicks);
        QFETCH(uint, stored);
        Dialog d(nullptr, QString());
        ScriptedPrompt prompt;
        run(
            prompt, d,
            [&clicks](DialogPropDialog* p) {
                for (const QString& text : clicks)
                    windowControl(p, text)->click();
            },
            true);
        QCOMPARE(uint(d.WindowFlags), stored);
    }

    void captionIsStoredAsTyped()
    {
        Dialog d(nullptr, QString());
        // A start value other than empty, so that the comparison with an empty caption also proves
        // the callback ran.
        QString shown = "not read";
        ScriptedPrompt prompt;
        run(
            prompt, d,
            [&shown](DialogPropDialog* p) {
                QLineEdit* caption = edit(p, "WindowPage", "LineEdit_2");
                shown = caption->text();
                // The blanks at both ends must survive, as the caption is stored without trimming.
                QTest::keyClicks(caption, "  My Dialog ");
            },
            true);
        QCOMPARE(shown, QString());
        QCOMPARE(d.WindowCaption, QStringLiteral("  My Dialog "));
    }

    // ---------------------------------------------------------------- file generation page

    // Typing into the edits, key by key. A step is the edit's number, then
    // "+" and text typed at the end, "<" for one backspace, or "=" and a text
    // that replaces the whole.
    void namesFollowTheClassName_data()
    {
        // Start and names hold six texts joined by "|", in the order of the edits. The five bars
        // alone stand for six empty texts.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("names");
        const QString empty = "|||||";
        QTest::newRow("a new dialog")
            << empty << QStringList{"1+Foo"} << "Foo|Foo.h|Foo.cpp|FooData|FooData.h|FooData.cpp";
        // Deriving does not stop at an empty class name: after two backspaces only the endings are
        // left, such as ".h" and "Data.cpp".
        QTest::newRow("erasing the class name") << "Fo|Fo.h|Fo.cpp|FoData|FoData.h|FoData.cpp"
                                                << QStringList{"1<", "1<"} << "|.h|.cpp|Data|Data.h|Data.cpp";
        // Following is on when the dialog opens, whatever names the document holds. One typed "s"
        // turns "Form" into "Forms" and replaces all five other names, even "ui/form.h".
        QTest::newRow("other names give way at the first change")
            << "Form|ui/form.h|form.cpp|FormBase|fb.h|fb.cpp" << QStringList{"1+s"}
            << "Forms|Forms.h|Forms.cpp|FormsData|FormsData.h|FormsData.cpp";
        // Header and source follow as a pair. Editing the header alone also leaves the source at
        // "Foo.cpp" when the class name becomes "Foox", while the data names go on following.
        QTest::newRow("an edited header stops the class files")
            << empty << QStringList{"1+Foo", "2=foo.hpp", "1+x"}
            << "Foox|foo.hpp|Foo.cpp|FooxData|FooxData.h|FooxData.cpp";
        // Typing "Foo.h" restores the name that would be derived, and that switches following on
        // again for both class files.
        QTest::newRow("a header typed back follows again")
            << empty << QStringList{"1+Foo", "2=foo.hpp", "2=Foo.h", "1+x"}
            << "Foox|Foox.h|Foox.cpp|FooxData|FooxData.h|FooxData.cpp";
        // Whether files follow is decided when a file name is edited, not when the class name
        // changes. "Bar.h" fits the class name "Bar" in the end, but the next "x" leaves it alone.
        QTest::newRow("a class name matching again does not revive them")
            << empty << QStringList{"1+Foo", "2=Bar.h", "3=Bar.cpp", "1=Bar", "1+x"}
            << "Barx|Bar.h|Bar.cpp|BarxData|BarxData.h|BarxData.cpp";
        // The data class name no longer follows the class name, but its files still follow it:
        // "Base" gives "Base.h" and "Base.cpp".
        QTest::newRow("an own data class name")
            << empty << QStringList{"1+Foo", "4=Base", "1+x"} << "Foox|Foox.h|Foox.cpp|Base|Base.h|Base.cpp";
        QTest::newRow("the data class name typed back follows again")
            << empty << QStringList{"1+Foo", "4=Base", "4=FooData", "1+x"}
            << "Foox|Foox.h|Foox.cpp|FooxData|FooxData.h|FooxData.cpp";
        QTest::newRow("case counts") << empty << QStringList{"1+Foo", "2=foo.h", "1+x"}
                                     << "Foox|foo.h|Foo.cpp|FooxData|FooxData.h|FooxData.cpp";
        // Only the two data files are cut loose. The data class name still becomes "FooxData",
        // while the source stays at the "FooData.cpp" it had.
        QTest::newRow("edited data files stop following")
            << empty << QStringList{"1+Foo", "5=base.h", "1+x"}
            << "Foox|Foox.h|Foox.cpp|FooxData|base.h|FooData.cpp";
    }

    void namesFollowTheClassName()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QString, names);
        Dialog d(nullptr, QString());
        // split() keeps empty parts, so "|||||" gives six entries and the indexes below are valid.
        const QStringList s = start.split('|');
        d.ClassName = s[0];
        d.ClassHeader = s[1];
        d.ClassSource = s[2];
        d.DataName = s[3];
        d.DataHeader = s[4];
        d.DataSource = s[5];
        ScriptedPrompt prompt;
        QString shown;
        run(
            prompt, d,
            [&](DialogPropDialog* p) {
                for (const QString& step : steps) {
                    QLineEdit* e = edit(p, "GenPage", genEdit(step.left(1).toInt()));
                    // Typing and backspace act at the cursor and would replace a selection, so the
                    // cursor is put at the end with nothing selected.
                    e->end(false);
                    const QString text = step.mid(2);
                    if (step[1] == '+')
                        QTest::keyClicks(e, text);
                    else if (step[1] == '<')
                        QTest::keyClick(e, Qt::Key_Backspace);
                    else
                        retype(e, text);
                }
                // Read before OK, to compare what the page showed with what was stored afterwards;
                // the two must agree.
                shown = genTexts(p);
            },
            true);
        QCOMPARE(shown, names);
        const QStringList stored = {d.ClassName, d.ClassHeader, d.ClassSource,
                                    d.DataName,  d.DataHeader,  d.DataSource};
        QCOMPARE(stored.join('|'), names);
    }

    // One key in the class name changes the other five in this order; an
    // observer of an edit runs after the page's own slot, so the Data files,
    // changed from within the Data class name's change, are seen before it.
    void oneKeyDerivesInOrder()
    {
        Dialog d(nullptr, QString());
        d.ClassName = "Fo";
        DialogPropDialog p(&d, nullptr, nullptr);
        QStringList changes;
        for (int i = 2; i <= 6; ++i) {
            QLineEdit* e = edit(&p, "GenPage", genEdit(i));
            // Connected after the dialog was built, hence after the page's own connections. Qt
            // calls slots in the order of connection, so each observer hears of a change once the
            // page has reacted to it.
            connect(e, &QLineEdit::textChanged, this,
                    [&changes, i](const QString& text) { changes << QString::number(i) + "=" + text; });
        }
        QLineEdit* name = edit(&p, "GenPage", "LineEdit_1");
        name->end(false);
        QTest::keyClick(name, Qt::Key_O);
        // The page reacts to change 4 by setting 5 and 6 inside its slot. Their observers run at
        // once, and the observer of 4 only after that slot returns.
        QCOMPARE(changes, (QStringList{"2=Foo.h", "3=Foo.cpp", "5=FooData.h", "6=FooData.cpp", "4=FooData"}));
    }

    // ---------------------------------------------------------------- geometry page

    void geometryShowsTheWidgetSet()
    {
        Dialog d(nullptr, QString());
        d.WidgetSet->SetSize(QSize(280, 190));
        DialogPropDialog p(&d, nullptr, nullptr);
        QStringList texts;
        for (const char* name : {"LineEdit_3", "LineEdit_4", "LineEdit_5", "LineEdit_6", "LineEdit_7",
                                 "LineEdit_8", "LineEdit_9", "LineEdit_10"})
            texts << edit(&p, "GeometryPage", name)->text();
        // Apart from the size set above these are a new document's values: position -1,-1, minimum
        // 0 x 0 and maximum 32767 x 32767.
        QCOMPARE(texts, (QStringList{"-1", "-1", "280", "190", "0", "0", "32767", "32767"}));
    }

    // The two buttons fill the limit fields; only OK stores them.
    void fixedAndVariableSize_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QSize>("min");
        QTest::addColumn<QSize>("max");
        QTest::newRow("fixed") << "PushButton_1" << true << QSize(200, 100) << QSize(200, 100);
        QTest::newRow("fixed, cancelled") << "PushButton_1" << false << QSize(10, 20) << QSize(600, 500);
        QTest::newRow("variable") << "PushButton_2" << true << QSize(0, 0) << QSize(32767, 32767);
        QTest::newRow("variable, cancelled") << "PushButton_2" << false << QSize(10, 20) << QSize(600, 500);
    }

    void fixedAndVariableSize()
    {
        QFETCH(QString, buttonName);
        QFETCH(bool, ok);
        QFETCH(QSize, min);
        QFETCH(QSize, max);
        Dialog d(nullptr, QString());
        d.WidgetSet->SetMinSize(QSize(10, 20));
        d.WidgetSet->SetMaxSize(QSize(600, 500));
        QStringList limits;
        ScriptedPrompt prompt;
        run(
            prompt, d,
            [&](DialogPropDialog* p) {
                // The size is typed before the button is clicked because Fixed copies what the
                // fields hold at that moment.
                edit(p, "GeometryPage", "LineEdit_5")->setText("200");
                edit(p, "GeometryPage", "LineEdit_6")->setText("100");
                button(p, "GeometryPage", buttonName.toLatin1())->click();
                for (const char* name : {"LineEdit_7", "LineEdit_8", "LineEdit_9", "LineEdit_10"})
                    limits << edit(p, "GeometryPage", name)->text();
            },
            ok);
        // The fields change at once in all rows, also in those that are cancelled afterwards; the
        // document's limits are checked separately below.
        if (buttonName == "PushButton_1")
            QCOMPARE(limits, (QStringList{"200", "100", "200", "100"}));
        else
            QCOMPARE(limits, (QStringList{"0", "0", "32767", "32767"}));
        QCOMPARE(d.WidgetSet->GetMinSize(), min);
        QCOMPARE(d.WidgetSet->GetMaxSize(), max);
        // A cancelled run leaves the size of a new document, 400 x 300.
        QCOMPARE(d.WidgetSet->GetSize(), ok ? QSize(200, 100) : QSize(400, 300));
    }

    // A field that holds no number in its range keeps the old value.
    void numbers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored"); // x y width height minW minH maxW maxH
        // The values that numbers() sets before the run. A row that expects this text has its
        // input ignored, and OK still goes through without it.
        const QString old = "30 40 320 210 10 20 600 500";
        QTest::newRow("no change") << "LineEdit_3"
                                   << "30" << old;
        QTest::newRow("-1 and 5") << "LineEdit_3"
                                  << "-1"
                                  << "-1 40 320 210 10 20 600 500";
        QTest::newRow("zero") << "LineEdit_4"
                              << "0"
                              << "30 0 320 210 10 20 600 500";
        // Positions take the whole signed 16-bit range, from -32768 on; -32769 further down is
        // ignored.
        QTest::newRow("lowest") << "LineEdit_4"
                                << "-32768"
                                << "30 -32768 320 210 10 20 600 500";
        QTest::newRow("letters") << "LineEdit_3"
                                 << "abc" << old;
        QTest::newRow("empty") << "LineEdit_5"
                               << "" << old;
        QTest::newRow("a minus alone") << "LineEdit_7"
                                       << "-" << old;
        QTest::newRow("above 16 bits") << "LineEdit_9"
                                       << "40000" << old;
        QTest::newRow("below 16 bits") << "LineEdit_4"
                                       << "-32769" << old;
        // -5 would fit into 16 bits, but sizes start at 0.
        QTest::newRow("a negative size") << "LineEdit_6"
                                         << "-5" << old;
        // The height is stored although the maximum height is 500; OK does not fit the size to the
        // limits.
        QTest::newRow("largest size") << "LineEdit_6"
                                      << "32767"
                                      << "30 40 320 32767 10 20 600 500";
    }

    void numbers()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        Dialog d(nullptr, QString());
        WidgetLayout* set = d.WidgetSet;
        set->SetInitialPos(QPoint(30, 40));
        set->SetSize(QSize(320, 210));
        set->SetMinSize(QSize(10, 20));
        set->SetMaxSize(QSize(600, 500));
        ScriptedPrompt prompt;
        // setText skips the field's validator, so texts such as "abc" reach the conversion done on
        // OK.
        run(
            prompt, d, [&](DialogPropDialog* p) { edit(p, "GeometryPage", field.toLatin1())->setText(text); },
            true);
        const QString values = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                                   .arg(set->GetInitialPos().x())
                                   .arg(set->GetInitialPos().y())
                                   .arg(set->GetSize().width())
                                   .arg(set->GetSize().height())
                                   .arg(set->GetMinSize().width())
                                   .arg(set->GetMinSize().height())
                                   .arg(set->GetMaxSize().width())
                                   .arg(set->GetMaxSize().height());
        QCOMPARE(values, stored);
    }

    // The number fields take only digits (and a minus where it may stand).
    void numberFieldsRefuseOtherKeys()
    {
        Dialog d(nullptr, QString());
        DialogPropDialog p(&d, nullptr, nullptr);
        QLineEdit* x = edit(&p, "GeometryPage", "LineEdit_3");
        // retype goes key by key, so the validator sees each character: "a" and "b" are refused,
        // and "-", "1" and "2" remain.
        retype(x, "a-1b2");
        QCOMPARE(x->text(), QStringLiteral("-12"));
        QLineEdit* width = edit(&p, "GeometryPage", "LineEdit_5");
        // A size may not be negative, so the minus is refused as well as the "x".
        retype(width, "-3x4");
        QCOMPARE(width->text(), QStringLiteral("34"));
    }

    // Fixed size copies the texts; a size field without a number leaves the
    // limits as they were.
    void fixedSizeOfNoNumber()
    {
        Dialog d(nullptr, QString());
        d.WidgetSet->SetMinSize(QSize(10, 20));
        d.WidgetSet->SetMaxSize(QSize(600, 500));
        ScriptedPrompt prompt;
        run(
            prompt, d,
            [](DialogPropDialog* p) {
                // With the width empty, Fixed copies an empty text into both width limits and the
                // default 300 into both height limits.
                edit(p, "GeometryPage", "LineEdit_5")->setText("");
                button(p, "GeometryPage", "PushButton_1")->click();
            },
            true);
        // The empty widths hold no number, so 10 and 600 stay, while both heights become 300.
        QCOMPARE(d.WidgetSet->GetMinSize(), QSize(10, 300));
        QCOMPARE(d.WidgetSet->GetMaxSize(), QSize(600, 300));
    }

    // ---------------------------------------------------------------- base class page

    void baseClassOfANewDialog()
    {
        Dialog d(nullptr, QString());
        DialogPropDialog p(&d, nullptr, nullptr);
        QVERIFY(button(&p, "BasePage", "RadioButton_5")->isChecked());
        QVERIFY(button(&p, "BasePage", "CheckBox_2")->isChecked());
        // The QDialog base is chosen, so the custom edits are disabled as well as empty.
        for (const char* name : {"LineEdit_1", "LineEdit_2"}) {
            QVERIFY(edit(&p, "BasePage", name)->text().isEmpty());
            QVERIFY(!edit(&p, "BasePage", name)->isEnabled());
        }
    }

    // The custom edits are enabled exactly while "Custom" is chosen and keep
    // their texts meanwhile.
    void customEditsFollowTheChoice()
    {
        Dialog d(nullptr, QString());
        d.WindowBaseClass = BaseCustom;
        d.CustomBase = "MyBase";
        d.CustomBaseHeader = "mybase.h";
        DialogPropDialog p(&d, nullptr, nullptr);
        QLineEdit* custom = edit(&p, "BasePage", "LineEdit_1");
        QLineEdit* header = edit(&p, "BasePage", "LineEdit_2");
        QVERIFY(button(&p, "BasePage", "RadioButton_10")->isChecked());
        QVERIFY(custom->isEnabled() && header->isEnabled());
        // Leaving the custom base only disables the edits. Their texts stay and are there again
        // when "Custom" is chosen once more.
        button(&p, "BasePage", "RadioButton_7")->click();
        QVERIFY(!button(&p, "BasePage", "RadioButton_10")->isChecked());
        QVERIFY(!custom->isEnabled() && !header->isEnabled());
        QCOMPARE(custom->text(), QStringLiteral("MyBase"));
        button(&p, "BasePage", "RadioButton_10")->click();
        QVERIFY(custom->isEnabled() && header->isEnabled());
        QCOMPARE(header->text(), QStringLiteral("mybase.h"));
    }

    void baseClassIsStored_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("kind");
        // This row starts from kind 2, since 0 is the default and could not show that the click
        // was stored.
        QTest::newRow("QDialog") << 2 << "RadioButton_5" << 0;
        QTest::newRow("QTabDialog") << 0 << "RadioButton_6" << 1;
        QTest::newRow("QWidget") << 0 << "RadioButton_7" << 2;
        QTest::newRow("QFrame") << 0 << "RadioButton_8" << 3;
        QTest::newRow("Custom") << 0 << "RadioButton_10" << 4;
        // No button belongs to kind 9, so none is checked; with nothing chosen, OK stores 0, the
        // QDialog kind.
        QTest::newRow("unknown kind, nothing chosen") << 9 << "" << 0;
    }

    // Modality and the custom texts are stored whatever the kind.
    void baseClassIsStored()
    {
        QFETCH(int, start);
        QFETCH(QString, radio);
        QFETCH(int, kind);
        Dialog d(nullptr, QString());
        d.WindowBaseClass = start;
        bool noneChecked = false;
        ScriptedPrompt prompt;
        run(
            prompt, d,
            [&](DialogPropDialog* p) {
                // Starts true and turns false at the first checked button. It is read before the
                // click below, which would check one.
                noneChecked = true;
                for (QRadioButton* r : page(p, "BasePage")->findChildren<QRadioButton*>())
                    noneChecked = noneChecked && !r->isChecked();
                if (!radio.isEmpty())
                    button(p, "BasePage", radio.toLatin1())->click();
                button(p, "BasePage", "CheckBox_2")->click();
                // setText also works on the disabled edits, so the texts are filled in for the
                // kinds that do not use them.
                edit(p, "BasePage", "LineEdit_1")->setText("Base");
                edit(p, "BasePage", "LineEdit_2")->setText("base.h");
            },
            true);
        // Kinds 0 to 4 each have a button, so only the row starting at 9 finds none checked.
        QCOMPARE(noneChecked, start > 4);
        QCOMPARE(d.WindowBaseClass, kind);
        QCOMPARE(d.IsModal, false);
        QCOMPARE(d.CustomBase, QStringLiteral("Base"));
        QCOMPARE(d.CustomBaseHeader, QStringLiteral("base.h"));
    }
};

QTEST_MAIN(TestDialogPropPages)
#include "tst_dialogproppages.moc"
