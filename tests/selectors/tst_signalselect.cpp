/*
 * Drives a SignalSelectDialog over a fixed list of signals and checks which widgets are enabled,
 * which slot names Ok takes and what messages come up. The tests work the dialog's own widgets,
 * found by object name, with key presses, clicks and row changes. Records go in through
 * SetConnection and are read back with GetConnection. Where a message is expected or must not
 * come, a ScriptedPrompt records the requests, and it also supplies the answer for a dialog run
 * through Prompt::exec.
 */
#include "scriptedprompt.h"
#include "selectors/signalselectdialog.h"
#include "shell/prompt.h"
#include "widgets/signalconnection.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The signal-slot selector: enabled states, presetting from a record, the
// slot name check and a signal the widget does not have.
class TestSignalSelect : public QObject
{
    Q_OBJECT

    const QStringList signalList{QStringLiteral("clicked()"), QStringLiteral("toggled(bool)"),
                                 QStringLiteral("valueChanged(int)")};

    // The names must stay those the dialog gives its children: findChild returns null for an
    // unknown name, and the tests use the result directly.
    static QPushButton* ok(QDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("PushButton_2")); }
    static QLineEdit* slotField(QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("LineEdit_1")); }
    static QListWidget* list(QDialog& d) { return d.findChild<QListWidget*>(QStringLiteral("ListBox_1")); }
    static QRadioButton* radio(QDialog& d, const char* name) { return d.findChild<QRadioButton*>(name); }

private slots:
    void startsWithNothingSelected()
    {
        SignalSelectDialog dialog(&signalList);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Signal / Slot Connection"));
        QCOMPARE(list(dialog)->count(), 3);
        QVERIFY(!list(dialog)->currentItem());
        QVERIFY(!ok(dialog)->isEnabled());
        QVERIFY(!slotField(dialog)->isEnabled());
        QVERIFY(!dialog.findChild<QGroupBox*>("ButtonGroup_1")->isEnabled());
        QVERIFY(radio(dialog, "RadioButton_2")->isChecked());
        // A signal alone opens the slot field; Ok needs a signal and a slot text, and goes off
        // again when the text is cleared below.
        list(dialog)->setCurrentRow(1);
        QVERIFY(slotField(dialog)->isEnabled());
        QVERIFY(!ok(dialog)->isEnabled());
        QTest::keyClicks(slotField(dialog), "OnToggle");
        QVERIFY(ok(dialog)->isEnabled());
        slotField(dialog)->clear();
        QVERIFY(!ok(dialog)->isEnabled());
    }

    // Ok is enabled by any slot text; it takes only a name the generated code
    // can use, also one typed with parentheses as the signal list shows
    // signatures, and otherwise says why and keeps the dialog open.
    void slotNames_data()
    {
        // The row is an index into signalList: 0 is clicked(), 1 is toggled(bool). A row fills
        // either taken, the name expected in the record, or message, the refusal; slotNames()
        // branches on whether taken is empty.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("message");
        const QString unusable = ": the generated code could not use it as a name.";
        QTest::newRow("identifier") << 0 << "OnClick"
                                    << "OnClick" << QString();
        QTest::newRow("underscore and digits") << 0 << "_on_2"
                                               << "_on_2" << QString();
        QTest::newRow("surrounding blanks") << 0 << "  Go "
                                            << "Go" << QString();
        // A keyword is refused as the whole name, so "deleteAll" passes while "delete" below does
        // not.
        QTest::newRow("keyword with a suffix") << 0 << "deleteAll"
                                               << "deleteAll" << QString();
        QTest::newRow("empty parentheses") << 0 << "accept()"
                                           << "accept" << QString();
        QTest::newRow("parentheses with blanks") << 0 << "accept ( )"
                                                 << "accept" << QString();
        // Row 1 is toggled(bool), so the typed "(bool)" equals the signal's arguments and is
        // dropped from the name. In the next row "(int)" meets clicked(), which has none, and is
        // refused.
        QTest::newRow("the signal's arguments") << 1 << "OnToggle(bool)"
                                                << "OnToggle" << QString();
        QTest::newRow("other arguments")
            << 0 << "done(int)" << QString()
            << "The slot \"done(int)\" takes other arguments than the signal clicked(): a slot takes the "
               "arguments of its signal. Type the slot's name alone, as in \"done\".";
        // Three blanks are text enough to enable Ok, but nothing is left after trimming, so the
        // refusal comes at the click.
        QTest::newRow("only blanks") << 0 << "   " << QString()
                                     << "No slot is named: type the name of the slot, as in \"accept\".";
        QTest::newRow("leading digit")
            << 0 << "1abc" << QString() << "The slot \"1abc\" is no C++ identifier" + unusable;
        QTest::newRow("inner blank") << 0 << "a b" << QString()
                                     << "The slot \"a b\" is no C++ identifier" + unusable;
        // Declared in the generated class, where these cannot be names.
        QTest::newRow("keyword delete")
            << 0 << "delete" << QString() << "The slot \"delete\" is a C++ keyword" + unusable;
        QTest::newRow("keyword class")
            << 0 << "class" << QString() << "The slot \"class\" is a C++ keyword" + unusable;
        // Qt defines emit as a macro that expands to nothing, so a slot of that name would vanish
        // from its own declaration.
        QTest::newRow("old toolkit macro")
            << 0 << "emit" << QString()
            << "The slot \"emit\" is a macro where the generated code is compiled" + unusable;
        QTest::newRow("function-like macro")
            << 0 << "SLOT" << QString()
            << "The slot \"SLOT\" is a macro where the generated code is compiled" + unusable;
    }
    void slotNames()
    {
        QFETCH(int, row);
        QFETCH(QString, slot);
        QFETCH(QString, taken);
        QFETCH(QString, message);
        ScriptedPrompt prompt;
        SignalSelectDialog dialog(&signalList);
        dialog.show();
        // The focus check at the end needs an active window, as QApplication::focusWidget() is
        // null without one.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        list(dialog)->setCurrentRow(row);
        QTest::keyClicks(slotField(dialog), slot);
        QVERIFY(ok(dialog)->isEnabled());
        QTest::mouseClick(ok(dialog), Qt::LeftButton);
        if (!taken.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(prompt.requests.isEmpty());
            SignalConnection result;
            dialog.GetConnection(result);
            QCOMPARE(result.slot, taken);
            // GetSlot() joins the name and the signal's arguments: "OnToggle" and "bool" give
            // "OnToggle(bool)". Typed arguments left in slot would appear twice.
            QCOMPARE(result.GetSlot(), taken + "(" + result.args + ")");
            return;
        }
        QCOMPARE(prompt.messageTexts(), QStringList{message});
        QCOMPARE(prompt.requests.first().caption, QStringLiteral("Error"));
        QVERIFY(prompt.requests.first().parent == &dialog);
        QVERIFY(dialog.isVisible());
        // A dialog that has not finished also reports Rejected, QDialog's initial result; it is
        // the visibility check above that shows it stayed open.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(QApplication::focusWidget(), slotField(dialog));
    }

    // A slot of the base class only stands in SLOT(): the dialog's names
    // are not asked about it, the declared slots are.
    void slotCheckAsksForDeclaredSlots()
    {
        ScriptedPrompt prompt;
        SignalSelectDialog dialog(&signalList);
        QStringList asked;
        // The check answers with a reason phrase, and SlotRefusal() puts the slot's name before it
        // and the common ending after it. Calls are noted in asked for the last comparison.
        dialog.SetSlotCheck([&asked](const SignalConnection& connection) {
            asked << connection.ToText();
            return QStringLiteral("is the variable of the widget PushButton_1");
        });
        dialog.SetConnection(SignalConnection(BaseClass, "clicked", "okButton", ""));
        QCOMPARE(dialog.SlotRefusal(), QString());
        // This button sets the access to Public, as the text in asked shows, and the same name is
        // now refused.
        radio(dialog, "RadioButton_3")->setChecked(true);
        QCOMPARE(dialog.SlotRefusal(),
                 QStringLiteral("The slot \"okButton\" is the variable of the widget "
                                "PushButton_1: the generated code could not use it as a "
                                "name."));
        // A single entry means that the SlotRefusal() call under BaseClass did not reach the
        // check.
        QCOMPARE(asked, QStringList{"[Public]  clicked --> okButton  ()"});
    }

    void presetAndAccept_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("args");
        QTest::newRow("base class, no arguments") << 0 << "clicked"
                                                  << "";
        QTest::newRow("protected") << 1 << "toggled"
                                   << "bool";
        QTest::newRow("public") << 2 << "valueChanged"
                                << "int";
    }
    void presetAndAccept()
    {
        QFETCH(int, access);
        QFETCH(QString, signal);
        QFETCH(QString, args);
        const SignalConnection record(access, signal, QStringLiteral("Handle"), args);
        SignalSelectDialog dialog(&signalList);
        ScriptedPrompt prompt;
        dialog.SetConnection(record);
        QVERIFY(prompt.requests.isEmpty());
        // The list shows signatures, so the name and arguments of the record select the item
        // together: "toggled" and "bool" give "toggled(bool)".
        QCOMPARE(list(dialog)->currentItem()->text(), record.GetSignal());
        // Queued before Prompt::exec() runs, as it plays the user: it clicks Ok and hands back the
        // dialog's result.
        prompt.dialogAnswers.append([](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("PushButton_2"))->click();
            return d->result();
        });
        QCOMPARE(Prompt::exec(&dialog), int(QDialog::Accepted));
        SignalConnection result;
        dialog.GetConnection(result);
        QCOMPARE(result.access, access);
        QCOMPARE(result.signal, signal);
        QCOMPARE(result.args, args);
        QCOMPARE(result.slot, QStringLiteral("Handle"));
    }

    void changingSignalKeepsSlotAndAccess()
    {
        SignalSelectDialog dialog(&signalList);
        dialog.SetConnection(SignalConnection(Public, "clicked", "Go", ""));
        // Row 2 is valueChanged(int): the arguments follow the new signal, from none to "int",
        // while the slot and the access stay those of the record.
        list(dialog)->setCurrentRow(2);
        SignalConnection result;
        dialog.GetConnection(result);
        QCOMPARE(result.ToText(), QStringLiteral("[Public]  valueChanged --> Go  (int)"));
    }

    void signalTheWidgetDoesNotHave()
    {
        SignalSelectDialog dialog(&signalList);
        ScriptedPrompt prompt;
        dialog.SetConnection(SignalConnection(BaseClass, "pressed", "Down", ""));
        QCOMPARE(prompt.requests.size(), 1);
        QCOMPARE(prompt.requests[0].caption, QStringLiteral("Warning"));
        QCOMPARE(prompt.requests[0].text, QStringLiteral("Signal pressed() not found for this widget"));
        QVERIFY(!list(dialog)->currentItem());
        // The rest of the record is taken over although no signal matched, so what keeps Ok
        // disabled below is the missing signal alone.
        QCOMPARE(slotField(dialog)->text(), QStringLiteral("Down"));
        QVERIFY(radio(dialog, "RadioButton_13")->isChecked());
        QVERIFY(!radio(dialog, "RadioButton_2")->isChecked());
        QVERIFY(!ok(dialog)->isEnabled());
    }

    // Shown and active, the list has the focus but no signal is chosen until
    // the user picks one; a preset signal stays chosen.
    void shownDialogChoosesNoSignal_data()
    {
        // With an empty preset SetConnection is not called. A row of -1 is what QListWidget
        // reports when no item is current.
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("row");
        QTest::newRow("new connection") << "" << -1;
        QTest::newRow("signal not found") << "pressed" << -1;
        QTest::newRow("signal found") << "toggled" << 1;
    }
    void shownDialogChoosesNoSignal()
    {
        QFETCH(QString, preset);
        QFETCH(int, row);
        ScriptedPrompt prompt;
        SignalSelectDialog dialog(&signalList);
        if (!preset.isEmpty())
            dialog.SetConnection(
                SignalConnection(Protected, preset, "Go", preset == "toggled" ? "bool" : ""));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // A Qt item view can make its first item current when it gets the focus, so the row is
        // checked after the list has it.
        QCOMPARE(QApplication::focusWidget(), list(dialog));
        QCOMPARE(list(dialog)->currentRow(), row);
        QCOMPARE(slotField(dialog)->isEnabled(), row >= 0);
        QCOMPARE(ok(dialog)->isEnabled(), row >= 0);
        if (row >= 0)
            return;
        // The user's own choice enables the slot part.
        QTest::keyClick(list(dialog), Qt::Key_Down);
        QCOMPARE(list(dialog)->currentRow(), 0);
        QVERIFY(slotField(dialog)->isEnabled());
        // After "pressed" the field already holds "Go", so choosing a signal is enough for Ok; a
        // new connection has no slot text yet.
        QCOMPARE(ok(dialog)->isEnabled(), !preset.isEmpty());
    }

    void emptySignalListNeverEnablesOk()
    {
        const QStringList none;
        SignalSelectDialog dialog(&none);
        // setText() works on a disabled field too, where typed keys would not arrive, so the text
        // is there and just the signal is missing.
        slotField(dialog)->setText(QStringLiteral("Go"));
        QVERIFY(!ok(dialog)->isEnabled());
    }
};

QTEST_MAIN(TestSignalSelect)
#include "tst_signalselect.moc"
