/*
 * Opens the editor's property dialogs on a small dialog document, types names into them, and
 * checks the message shown, whether OK was refused and, for most pages, where the focus ended up.
 * Each test queues its answer in a ScriptedPrompt before it opens the dialog; the answer works on
 * the shown dialog, presses a button and stores what it saw in locals of the test, which are
 * compared once the dialog is gone. In the data tables an empty expected message means that the
 * name must be accepted. Each test and each data row gets its own copy of the document in its own
 * temporary directory, opened by init() and dropped by cleanup().
 */
#include "propdialogsupport.h"
#include "scriptedprompt.h"
#include "testsupport.h"

#include "documents/dialog.h"
#include "properties/dialogpropdialog.h"
#include "shell/projectwnd.h"

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace PropDialogTest;

// Names the generated code of the dialog itself uses, or that clash with
// each other, are refused where they are typed, on the shown dialogs: the
// Mapping page, the signal-slot selector, the Bitmap and Widget pages and
// the File Generation page of Window Properties, each with the reason.
//
// The dialog: PushButton_1 (variable okButton, clicked to the protected
// slot apply), Label_1 (variable title, with a font of its own), Label_2
// (no variable, in the box layout 1, which holds the box layout 1.2),
// Label_3 (no variable, in no layout) and layout_1_2 (variable spare), named
// like the inner layout's local but for its prefix.
class TestNameChecks : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The current directory is shared by the whole process, so init() saves it here and cleanup()
    // puts it back.
    QString oldDir;
    std::unique_ptr<ProjectWnd> projects;
    // Points into what projects has open, so it is set after projects and cleared before projects
    // is reset.
    Dialog* document = nullptr;

    // Looks the widget up in the open document by its present name on each call, so it needs
    // init() to have set document. One test also uses it to check that a name still exists.
    DlgWidget* widget(const QString& name) const { return document->GetWidgetSet()->FindWidget(name); }

    // Double-clicks the widget in the shown editing window, as a user opens
    // its property dialog.
    static bool openProperties(DlgWidget* widget, ScriptedPrompt& prompt)
    {
        // The prompt keeps its earlier requests, so success is judged by growth over this count
        // and not by the list being non-empty.
        const int asked = prompt.requests.size();
        QWidget* live = widget->GetWidget();
        // The event goes to the top-level window at the widget's centre, mapped to window
        // coordinates, and not straight to the widget. The window must therefore be shown, and the
        // centre must not be covered by something else.
        QTest::mouseDClick(live->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           live->mapTo(live->window(), live->rect().center()));
        // Runs the event loop until the prompt has a new request, and returns false if none comes
        // within two seconds. It does not tell which dialog asked; the queued answer checks the
        // type with its cast.
        return QTest::qWaitFor([&] { return prompt.requests.size() > asked; }, 2000);
    }

    // QVERIFY leaves only this function when it fails: the test is marked as failed, but the
    // caller goes on with its next line. The window has to be active because
    // QApplication::focusWidget(), which the tests read later, is set only for an active window.
    static void showActive(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // What the editor runs in a property dialog: the steps on the shown
    // dialog, then OK. Records whether OK was refused and the focus then.
    struct Outcome
    {
        // Stays false if the queued answer never runs, and likewise if the dialog has the wrong
        // type, so the tests check openProperties() and the messages as well.
        bool refused = false;
        QString page;
        QString focus; // the object name of the focus widget
    };
    // Queues one answer and returns at once; nothing runs until a dialog opens. The steps are
    // copied into the answer, but outcome is held by reference, so it must live until the dialog
    // has closed.
    static void answerThenOk(ScriptedPrompt& prompt, const std::function<void(TabDialog*)>& steps,
                             Outcome& outcome)
    {
        prompt.dialogAnswers << [steps, &outcome](QDialog* d) {
            auto* dialog = qobject_cast<TabDialog*>(d);
            // Some other dialog is turned down without touching outcome, so the test fails in its
            // comparisons instead of crashing on a null pointer.
            if (!dialog)
                return int(QDialog::Rejected);
            showActive(dialog);
            steps(dialog);
            // click() runs the connected slots before it returns, so the next lines see the dialog
            // as OK left it.
            dialog->GetOkButton()->click();
            // The result alone cannot tell: a dialog that is still open and one that was cancelled
            // both have 0. Only a dialog that is visible as well has refused OK; an accepted one
            // is hidden with result 1.
            outcome.refused = dialog->isVisible() && dialog->result() == 0;
            outcome.page = dialog->GetTabWidget()->currentWidget()->objectName();
            if (QApplication::focusWidget())
                outcome.focus = QApplication::focusWidget()->objectName();
            // A refused dialog is still open and has to be closed here. This comes after the page
            // and the focus are recorded, since closing moves the focus.
            if (outcome.refused)
                dialog->GetCancelButton()->click();
            return dialog->result();
        };
    }

private slots:
    // Runs once, before the first init(), so the setup and the application font are in place
    // before any document is opened and hold for all tests.
    void initTestCase()
    {
        PropertySetup::Install();
        QFont font(QStringLiteral("helvetica"), 12, QFont::Normal, false);
        font.setStyleHint(QFont::Helvetica);
        QApplication::setFont(font);
    }

    // Qt Test runs this before each data row, not just each test function, so what one row changes
    // cannot reach the next. A failed QVERIFY here keeps the row's test body from running.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        oldDir = QDir::currentPath();
        // From here on relative names such as "namechecks.dlg" and "logo.bmp" lie in the temporary
        // directory, so the fixture itself is never opened or written.
        QDir::setCurrent(dir->path());
        QVERIFY(TestSupport::writeFile(
            "namechecks.dlg", TestSupport::readFile(TestSupport::fixture("properties/namechecks.dlg"))));
        projects = std::make_unique<ProjectWnd>();
        document = qobject_cast<Dialog*>(projects->OpenObject("namechecks.dlg", nullptr));
        QVERIFY(document && document->GetWindow());
        DialogWnd* window = document->GetWindow();
        window->resize(600, 450);
        showActive(window);
    }

    // The order matters: the pointer goes before the projects it points into, and the process
    // leaves the temporary directory before that is removed, as some platforms cannot delete a
    // current directory.
    void cleanup()
    {
        document = nullptr;
        projects.reset();
        QDir::setCurrent(oldDir);
        dir.reset();
    }

    // The same name can be refused on one widget and accepted on another, so a row gives the
    // widget together with the variable. "font" is refused on Label_1, which has a font block, and
    // accepted on PushButton_1, which has none.
    void mappingPage_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("message");
        // Ending shared by the messages about a typed variable. The message of the last row, where
        // there is no variable, is worded differently and does not use it.
        const QString unusable = ": the generated code could not use it as a name.";
        QTest::newRow("an argument") << "PushButton_1" << true << "name"
                                     << "The variable \"name\" is an argument of the generated constructor" +
                                            unusable;
        QTest::newRow("connect, with connections")
            << "Label_3" << true << "connect"
            << "The variable \"connect\" is a function of the base class that the generated code calls" +
                   unusable;
        QTest::newRow("its own slot") << "PushButton_1" << true << "apply"
                                      << "The variable \"apply\" is a slot of the dialog" + unusable;
        QTest::newRow("another widget's variable")
            << "PushButton_1" << true << "title"
            << "The variable \"title\" is the variable of the widget Label_1 too" + unusable;
        QTest::newRow("its own font block's local")
            << "Label_1" << true << "font"
            << "The variable \"font\" is a local variable of the widget's generated font block" + unusable;
        QTest::newRow("another widget's local")
            << "PushButton_1" << true << "paneforge_Label_2"
            << "The variable \"paneforge_Label_2\" is the local variable of the widget Label_2" + unusable;
        QTest::newRow("a layout's local")
            << "Label_3" << true << "paneforge_layout_1"
            << "The variable \"paneforge_layout_1\" is a local variable of the generated layout code" +
                   unusable;
        QTest::newRow("Q_OBJECT")
            << "Label_3" << true << "Q_OBJECT"
            << "The variable \"Q_OBJECT\" is a macro where the generated code is compiled" + unusable;
        QTest::newRow("the data class")
            << "Label_3" << true << "NameChecksData"
            << "The variable \"NameChecksData\" is the name of the data class" + unusable;
        // Sound: no font block on the button, the slot stays, no variable clashes.
        QTest::newRow("font without a font") << "PushButton_1" << true << "font" << QString();
        QTest::newRow("a new name") << "Label_3" << true << "freeLabel" << QString();
        QTest::newRow("unmapped") << "Label_1" << false << QString() << QString();
        // Here the clash comes from the widget's name: layout_1_2 has the variable spare, and
        // taking it away leaves the generated name paneforge_layout_1_2, which the inner layout
        // 1.2 already has.
        QTest::newRow("unmapped to the layout's local")
            << "layout_1_2" << false << QString()
            << "Without a variable the generated code names the widget \"paneforge_layout_1_2\" after its "
               "name, but \"paneforge_layout_1_2\" is a local variable of the generated layout code: give "
               "the "
               "widget a variable or another name.";
    }
    void mappingPage()
    {
        QFETCH(QString, widget);
        QFETCH(bool, mapped);
        QFETCH(QString, variable);
        QFETCH(QString, message);
        // The QString fetched above hides the method of the same name, so the method needs this->
        // here.
        DlgWidget* edited = this->widget(widget);
        // Read before the dialog opens, as a refused edit must leave exactly this value.
        const QString before = edited->GetVariable();
        ScriptedPrompt prompt;
        Outcome outcome;
        answerThenOk(
            prompt,
            [&](TabDialog* d) {
                // click() is used only when the state differs, because it toggles: a box that
                // already matches the row would otherwise be turned the wrong way.
                auto* check = On<QCheckBox>(d, "Mapping", "CheckBox_1");
                if (check->isChecked() != mapped)
                    check->click();
                auto* edit = On<QLineEdit>(d, "Mapping", "LineEdit_1");
                edit->clear();
                // With an empty variable no key is sent, and the field stays cleared.
                QTest::keyClicks(edit, variable);
            },
            outcome);
        QVERIFY(openProperties(edited, prompt));
        // Compares the whole list, so a second message fails the row just as a missing one does.
        QCOMPARE(prompt.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(outcome.refused, !message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(edited->GetVariable(), variable);
            return;
        }
        QCOMPARE(outcome.page, QStringLiteral("Mapping"));
        // The focus must land on the control to correct: the variable's field when there is a
        // variable, the check box when its absence is what causes the clash.
        QCOMPARE(outcome.focus, mapped ? QStringLiteral("LineEdit_1") : QStringLiteral("CheckBox_1"));
        QCOMPARE(edited->GetVariable(), before);
    }

    // Without a variable a widget is named after its name, which then must
    // not be what the layout code names its layout.
    void widgetPageRefusesANameTheLayoutCodeUses()
    {
        // The clash depends on this: with a variable, the generated code would not fall back on
        // the name. The name layout_1 then becomes paneforge_layout_1, the same local that a row
        // of mappingPage() refuses as a variable.
        QVERIFY(widget("Label_3")->GetVariable().isEmpty());
        ScriptedPrompt prompt;
        Outcome outcome;
        answerThenOk(
            prompt, [](TabDialog* d) { SetText(d, "Widget", "LineEdit_1", "layout_1"); }, outcome);
        QVERIFY(openProperties(widget("Label_3"), prompt));
        QVERIFY(outcome.refused);
        QCOMPARE(outcome.page, QStringLiteral("Widget"));
        QCOMPARE(
            prompt.messageTexts(),
            QStringList{"Without a variable the generated code names the widget \"paneforge_layout_1\" after "
                        "its name, but \"paneforge_layout_1\" is a local variable of the generated layout "
                        "code: give the widget a variable or another name."});
        // The widget is found under its old name again, so the refused name was not applied.
        QCOMPARE(widget("Label_3")->GetName(), QStringLiteral("Label_3"));
    }

    // A name another widget has is not the page's to refuse: the editor
    // says so after OK and keeps the old name.
    void widgetPageLeavesNameConflictsToTheEditor()
    {
        ScriptedPrompt prompt;
        Outcome outcome;
        answerThenOk(
            prompt, [](TabDialog* d) { SetText(d, "Widget", "LineEdit_1", "Label_2"); }, outcome);
        QVERIFY(openProperties(widget("Label_3"), prompt));
        // The page lets OK through, so the one message expected next does not come with a refusal
        // by the dialog.
        QVERIFY(!outcome.refused);
        QCOMPARE(prompt.messageTexts(),
                 QStringList{"The new widget name is already in use\nThe old name is restored !"});
        // The lookup by the old name succeeds, so Label_3 was not renamed to Label_2.
        QVERIFY(widget("Label_3"));
    }

    // The selector the Mapping page opens refuses a slot that the dialog's
    // code could not declare, naming the clash, and keeps the connection
    // line out until the slot is sound.
    void selectorFromTheMappingPage_data()
    {
        // This number is an index into both radios and words in the test below, so the three must
        // keep the same order.
        QTest::addColumn<int>("access"); // 0 base class, 1 protected, 2 public
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("message");
        const QString unusable = ": the generated code could not use it as a name.";
        QTest::newRow("another widget's variable")
            << 1 << "title"
            << "The slot \"title\" is the variable of the widget Label_1" + unusable;
        QTest::newRow("the variable the page has")
            << 2 << "okButton"
            << "The slot \"okButton\" is the variable of the widget PushButton_1" + unusable;
        QTest::newRow("a widget's class")
            << 1 << "QLabel"
            << "The slot \"QLabel\" is a class the generated code names" + unusable;
        QTest::newRow("a function the code calls")
            << 1 << "setMinimumSize"
            << "The slot \"setMinimumSize\" is a function of the base class that the generated code calls" +
                   unusable;
        // The same slot name "title" is refused as protected in the first row. As a base class
        // slot it is accepted, because the dialog's code does not declare it.
        QTest::newRow("a base class slot named like a variable") << 0 << "title" << QString();
        QTest::newRow("a sound slot") << 1 << "OnToggle" << QString();
    }
    // Two dialogs are nested here: the answer for the property dialog queues a second answer and
    // then clicks the button that opens the selector, which consumes it before that click returns.
    // The property dialog is always cancelled, so the test judges the connection list on the page
    // and not the stored document.
    void selectorFromTheMappingPage()
    {
        QFETCH(int, access);
        QFETCH(QString, slot);
        QFETCH(QString, message);
        ScriptedPrompt prompt;
        QStringList lines;
        bool selectorRefused = false;
        QString selectorFocus;
        prompt.dialogAnswers << [&](QDialog* d) {
            auto* dialog = qobject_cast<TabDialog*>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            showActive(dialog);
            // The selector, shown over the property dialog.
            prompt.dialogAnswers.prepend([&](QDialog* s) {
                showActive(s);
                auto* list = s->findChild<QListWidget*>("ListBox_1");
                list->setCurrentItem(list->findItems("toggled(bool)", Qt::MatchExactly).first());
                const char* radios[] = {"RadioButton_13", "RadioButton_2", "RadioButton_3"};
                s->findChild<QRadioButton*>(radios[access])->setChecked(true);
                QTest::keyClicks(s->findChild<QLineEdit*>("LineEdit_1"), slot);
                // Sent as a real mouse click, so it needs the selector to be shown; the state read
                // next is what the selector made of it.
                QTest::mouseClick(s->findChild<QPushButton*>("PushButton_2"), Qt::LeftButton);
                selectorRefused = s->isVisible() && s->result() == 0;
                if (QApplication::focusWidget())
                    selectorFocus = QApplication::focusWidget()->objectName();
                return s->result();
            });
            // Returns only when the selector is done, so the list read below already holds a new
            // connection if there is one.
            On<QPushButton>(dialog, "Mapping", "PushButton_1")->click();
            auto* list = On<QListWidget>(dialog, "Mapping", "ListBox_1");
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text();
            dialog->GetCancelButton()->click();
            return dialog->result();
        };
        QVERIFY(openProperties(widget("PushButton_1"), prompt));
        // Both answers must have been used. One left over would mean that the selector never
        // opened, and the values recorded for it would be mere defaults.
        QVERIFY(prompt.dialogAnswers.isEmpty());
        QCOMPARE(prompt.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(selectorRefused, !message.isEmpty());
        // The connection the document starts with; it must be listed in either case, and alone if
        // the slot was refused.
        QStringList expected{"[Protected]  clicked --> apply  ()"};
        if (message.isEmpty()) {
            const char* words[] = {"BaseClass", "Protected", "Public"};
            expected.prepend(QStringLiteral("[%1]  toggled --> %2  (bool)").arg(words[access], slot));
            // The page lists its lines in text order. "[BaseClass]  toggled --> title  (bool)"
            // comes before the clicked line, while "[Protected]  toggled --> OnToggle  (bool)"
            // comes after it, so the prepended line may have to move.
            expected.sort();
        } else {
            QCOMPARE(selectorFocus, QStringLiteral("LineEdit_1"));
        }
        QCOMPARE(lines, expected);
    }

    // The bitmap's data arrays are declared in the widget's bitmap block.
    void bitmapPage_data()
    {
        QTest::addColumn<QString>("dataName");
        QTest::addColumn<QString>("message");
        const QString unchanged = "\nThe bitmap is not changed.";
        QTest::newRow("the block's local") << "pixmap"
                                           << "The bitmap is loaded from data, but the data variable name "
                                              "\"pixmap\" is a local variable of the "
                                              "widget's generated bitmap block." +
                                                  unchanged;
        QTest::newRow("the widget's variable") << "title"
                                               << "The bitmap is loaded from data, but the data variable "
                                                  "name \"title\" is the widget's variable." +
                                                      unchanged;
        // Accepted although it is a variable of the dialog: the test edits Label_1, whose own
        // variable is title, and an array local to that widget's block does not collide with the
        // button's variable.
        QTest::newRow("another widget's variable") << "okButton" << QString();
    }
    void bitmapPage()
    {
        QFETCH(QString, dataName);
        QFETCH(QString, message);
        // Copied into the row's own directory. QFile::copy does not overwrite, so it relies on the
        // directory being new for each row.
        QVERIFY(QFile::copy(TestSupport::fixture("codegen/names/logo.bmp"), "logo.bmp"));
        ScriptedPrompt prompt;
        Outcome outcome;
        answerThenOk(
            prompt,
            [&](TabDialog* d) {
                // The page is brought to the front first, as the check boxes and fields set next
                // are on it, and a hidden field cannot take the focus.
                d->GetTabWidget()->setCurrentWidget(d->findChild<QWidget*>("Bitmap"));
                On<QCheckBox>(d, "Bitmap", "CheckBox_1")->setChecked(true);
                On<QCheckBox>(d, "Bitmap", "CheckBox_4")->setChecked(true);
                SetText(d, "Bitmap", "LineEdit_1", "logo.bmp");
                SetText(d, "Bitmap", "LineEdit_2", dataName);
                SetText(d, "Bitmap", "LineEdit_3", "logo_len");
            },
            outcome);
        QVERIFY(openProperties(widget("Label_1"), prompt));
        QCOMPARE(prompt.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(outcome.refused, !message.isEmpty());
        // Label_1 must have a background pixmap exactly when the name was accepted; after a
        // refusal none of the page's settings may have reached it.
        QCOMPARE(widget("Label_1")->UsesBackgroundPixmap(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(outcome.page, QStringLiteral("Bitmap"));
            QCOMPARE(outcome.focus, QStringLiteral("LineEdit_2"));
        }
    }

    // The File Generation page of Window Properties refuses class and file
    // names that collide.
    void fileGenerationPage_data()
    {
        // Object name of the field to type into. It is also the field expected to have the focus
        // after a refusal.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString unusable = ": the generated code could not use it as a name.";
        QTest::newRow("class name the data class name") << "LineEdit_1"
                                                        << "NameChecksData"
                                                        << "The window class name \"NameChecksData\" is the "
                                                           "data class name too, so the class would derive "
                                                           "from itself" +
                                                               unusable;
        QTest::newRow("data class name a variable")
            << "LineEdit_4"
            << "title"
            << "The window data class name \"title\" is the variable of the widget Label_1" + unusable;
        QTest::newRow("data class name a widget's class")
            << "LineEdit_4"
            << "QPushButton"
            << "The window data class name \"QPushButton\" is a class the generated code names" + unusable;
        QTest::newRow("data header the class header")
            << "LineEdit_5"
            << "namechecks.h"
            << "The class header filename namechecks.h and the data class header filename namechecks.h name "
               "one "
               "file: one generated file would overwrite the other.";
        // The two names differ as text but lead to the same file, so this row fails if the names
        // are compared without resolving the path.
        QTest::newRow("a source the other source by another path")
            << "LineEdit_6"
            << "./namechecks.cpp"
            << "The class source filename namechecks.cpp and the data class source filename ./namechecks.cpp "
               "name one file: one generated file would overwrite the other.";
        QTest::newRow("comment end in a source") << "LineEdit_3"
                                                 << "a*/b.cpp"
                                                 << "The class source filename a*/b.cpp holds \"*/\", which "
                                                    "would end the comment at the top of the "
                                                    "generated file.";
        QTest::newRow("a sound data class name") << "LineEdit_4"
                                                 << "Other" << QString();
    }
    void fileGenerationPage()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ScriptedPrompt prompt;
        bool refused = false;
        QString focus;
        // The queued answer holds references to the locals above, which stay alive because the
        // dialog is opened and closed within this function.
        prompt.dialogAnswers << [&](QDialog* d) {
            auto* dialog = qobject_cast<DialogPropDialog*>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            showActive(dialog);
            // The page must be the current one, or its field could take neither the typed keys'
            // focus nor the focus after a refusal.
            dialog->GetTabWidget()->setCurrentIndex(1);
            // Only this edit: the names that follow it stay as they are.
            auto* field = dialog->findChild<QWidget*>("GenPage")->findChild<QLineEdit*>(edit);
            // While signals are blocked, the slots connected to this field do not run, so typing a
            // class name cannot rewrite the other names. The text itself does change, and OK reads
            // it. Signals are turned on again before OK is clicked.
            field->blockSignals(true);
            field->clear();
            QTest::keyClicks(field, text);
            field->blockSignals(false);
            dialog->GetOkButton()->click();
            refused = dialog->isVisible() && dialog->result() == 0;
            if (QApplication::focusWidget())
                focus = QApplication::focusWidget()->objectName();
            if (refused)
                dialog->GetCancelButton()->click();
            return dialog->result();
        };
        // A direct call that returns after the dialog has closed, so no waiting is needed as it is
        // after a double-click.
        document->GetWindow()->EditDialogProperties();
        QCOMPARE(prompt.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(refused, !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(focus, edit);
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included below
// because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestNameChecks)
#include "tst_namechecks.moc"
