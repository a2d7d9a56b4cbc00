/*
 * Runs the window property dialog against documents held in memory and compares what they hold
 * before and after. Some tests build the dialog directly and read its controls; others use a modal
 * run, where a ScriptedPrompt hands the open dialog to a callback that edits fields before OK or
 * Cancel ends it. Several documents start from fill(), and a settings() snapshot tells whether
 * anything was written. The refusal checks and the meta-object comparison are table-driven, one
 * row per input or class.
 */
#include "dialogproptest.h"
#include "editor/dialogwnd.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

// QtTest carries table values in QVariant, so this pointer type must be known to the meta-type
// system before addColumn and QFETCH can use it in the metaObjects table.
Q_DECLARE_METATYPE(const QMetaObject*)

using namespace DialogPropTest;

// The "Window Properties" dialog as the editor runs it: what it shows, what
// OK and Cancel do to the document, and the input it refuses.
class TestDialogPropDialog : public QObject
{
    Q_OBJECT

    // A document with a value in every field, none of them a default.
    static void fill(Dialog& d)
    {
        d.ClassName = "Form";
        d.ClassHeader = "form.h";
        d.ClassSource = "form.cpp";
        d.DataName = "FormData";
        d.DataHeader = "formdata.h";
        d.DataSource = "formdata.cpp";
        d.WindowBaseClass = BaseQTabDialog;
        d.IsModal = false;
        d.WindowCaption = "Options";
        // Together 0xD000, which the window page shows as the Dialog border (0x1000 with 0x4000)
        // and a title bar (0x8000). The maximize bit 0x40000 is clear, so the click on CheckBox_8
        // in editEveryPage is a real change.
        d.WindowFlags = 0x1000 | 0x4000 | 0x8000;
        d.WidgetSet->SetInitialPos(QPoint(30, 40));
        d.WidgetSet->SetSize(QSize(320, 210));
        // The limits enclose the 320 x 210 size and the minimum stays below the maximum. An
        // unedited OK therefore passes the limit check, and a table row can break it by changing a
        // single field.
        d.WidgetSet->SetMinSize(QSize(100, 50));
        d.WidgetSet->SetMaxSize(QSize(640, 480));
    }

    // Changes something on every page.
    static void editEveryPage(DialogPropDialog* p)
    {
        // Choosing the custom base comes first because the custom class edit is enabled only while
        // this button is checked.
        button(p, "BasePage", "RadioButton_10")->click();
        edit(p, "BasePage", "LineEdit_1")->setText("MyBase");
        retype(edit(p, "GenPage", "LineEdit_1"), "Other");
        edit(p, "WindowPage", "LineEdit_2")->setText("Changed");
        button(p, "WindowPage", "CheckBox_8")->click();
        edit(p, "GeometryPage", "LineEdit_5")->setText("500");
        // Fills the limit fields with 0 and 32767, so they too differ from the document's 100 x 50
        // and 640 x 480.
        button(p, "GeometryPage", "PushButton_2")->click();
    }

private slots:
    void showsTheDocument()
    {
        Dialog d(nullptr, QString());
        fill(d);
        // Built without being run: the constructor alone fills the pages from the document. The
        // document is declared first so that it outlives the dialog that was given its address.
        DialogPropDialog p(&d, nullptr, nullptr);
        QCOMPARE(p.windowTitle(), QStringLiteral("Window Properties"));
        QVERIFY(p.isModal());
        QTabWidget* tabs = p.GetTabWidget();
        QCOMPARE(tabs->count(), 4);
        // Object names and tab titles run in parallel by tab index; the same index is what the
        // refusal table uses in its "tab" column.
        const char* const names[] = {"BasePage", "GenPage", "WindowPage", "GeometryPage"};
        const QStringList titles = {"Base class", "File Generation", "Window", "Geometry"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), QString::fromLatin1(names[i]));
            QCOMPARE(tabs->tabText(i), titles.at(i));
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(p.GetCancelButton()->text(), QStringLiteral("Cancel"));
        // The dialog is never shown here, so isVisible() would be false for every button.
        // isHidden() still tells a button that was hidden on purpose from one that merely waits
        // for its parent to appear.
        QVERIFY(!p.GetCancelButton()->isHidden());
        QVERIFY(p.GetApplyButton()->isHidden());
        QVERIFY(button(&p, "BasePage", "RadioButton_6")->isChecked());
        QCOMPARE(edit(&p, "GenPage", "LineEdit_5")->text(), QStringLiteral("formdata.h"));
        QCOMPARE(edit(&p, "WindowPage", "LineEdit_2")->text(), QStringLiteral("Options"));
        QCOMPARE(edit(&p, "GeometryPage", "LineEdit_6")->text(), QStringLiteral("210"));
    }

    // OK from the editor with the surface selected stores the same values
    // again and marks the document changed.
    void okWithoutChangesMarksTheDocumentChanged()
    {
        Dialog d(nullptr, QString());
        fill(d);
        const QString before = settings(d);
        QSignalSpy changed(&d, &DlgObject::Changed);
        ScriptedPrompt prompt;
        int result = -1;
        // Runs while the dialog is open. Another kind of dialog is rejected and leaves result at
        // -1, so the comparison with 1 below fails instead of passing on the wrong window.
        prompt.dialogAnswers << [&result](QDialog* shown) {
            auto* p = qobject_cast<DialogPropDialog*>(shown);
            if (!p)
                return int(QDialog::Rejected);
            p->GetOkButton()->click();
            result = p->result();
            return result;
        };
        WidgetLayout* set = d.WidgetSet;
        // The old selection is dropped so that the frame is the only item in it when the
        // properties are asked for. SelectedWidgetProperties returns once the scripted answer has
        // been given, so result is set by then.
        set->ClearSelection();
        set->AddToSelection(set->GetFrame());
        set->SelectedWidgetProperties();
        QCOMPARE(result, 1);
        // Four pages write their values, yet one OK gives one Changed signal. It comes even though
        // the values are equal to the old ones.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(d.GetStatus(), int(StatusChanged));
        QCOMPARE(settings(d), before);
    }

    // The pages are written Base class, File Generation, Window, Geometry:
    // when the surface takes its new size, the first three pages and the
    // position are in, the limits not yet.
    void okWritesThePagesInOrder()
    {
        Dialog d(nullptr, QString());
        QString seen;
        struct ResizeWatch : QObject
        {
            Dialog* d;
            QString* seen;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Takes a snapshot in the middle of OK, at the moment the surface is resized. A
                // later resize would overwrite it. Returning false below lets the event go on to
                // the surface, so watching does not alter the outcome.
                if (event->type() == QEvent::Resize)
                    *seen = QStringLiteral("%1 %2 %3 %4,%5 %6")
                                .arg(d->WindowBaseClass)
                                .arg(d->DataName, d->WindowCaption)
                                .arg(d->WidgetSet->GetInitialPos().x())
                                .arg(d->WidgetSet->GetInitialPos().y())
                                .arg(d->WidgetSet->GetMinSize().width());
                return false;
            }
        } watch;
        watch.d = &d;
        watch.seen = &seen;
        d.Show(); // a hidden surface gets its resize event only when shown
        // Installed after Show(), so the resize events sent while showing do not fill the
        // snapshot.
        d.WidgetSet->GetFrame()->installEventFilter(&watch);
        ScriptedPrompt prompt;
        const int result = run(
            prompt, d,
            [](DialogPropDialog* p) {
                button(p, "BasePage", "RadioButton_8")->click();
                retype(edit(p, "GenPage", "LineEdit_1"), "Form");
                edit(p, "WindowPage", "LineEdit_2")->setText("Caption");
                edit(p, "GeometryPage", "LineEdit_3")->setText("7");
                edit(p, "GeometryPage", "LineEdit_4")->setText("8");
                // A new document is 400 wide, so 333 is a real change; Qt sends no resize event
                // for a size that stays the same.
                edit(p, "GeometryPage", "LineEdit_5")->setText("333");
                edit(p, "GeometryPage", "LineEdit_7")->setText("99");
            },
            true);
        QCOMPARE(result, 1);
        // Kind 3 comes from RadioButton_8, FormData was derived by typing the class name "Form",
        // and 7,8 is the new position. The final 0 is the old minimum width: the 99 typed above is
        // stored only after the resize, as the last line confirms.
        QCOMPARE(seen, QStringLiteral("3 FormData Caption 7,8 0"));
        QCOMPARE(d.WidgetSet->GetSize().width(), 333);
        QCOMPARE(d.WidgetSet->GetMinSize().width(), 99);
    }

    void cancelChangesNothing()
    {
        Dialog d(nullptr, QString());
        fill(d);
        const QString before = settings(d);
        QSignalSpy changed(&d, &DlgObject::Changed);
        ScriptedPrompt prompt;
        // The last argument chooses how the run ends: true for OK, which gives 1, and false for
        // Cancel, which gives 0.
        QCOMPARE(run(prompt, d, editEveryPage, false), 0);
        QCOMPARE(settings(d), before);
        QCOMPARE(changed.count(), 0);
        // Reopened, the dialog shows the old values.
        DialogPropDialog again(&d, nullptr, nullptr);
        QCOMPARE(edit(&again, "GenPage", "LineEdit_1")->text(), QStringLiteral("Form"));
        QVERIFY(!button(&again, "WindowPage", "CheckBox_8")->isChecked());
        QCOMPARE(edit(&again, "GeometryPage", "LineEdit_9")->text(), QStringLiteral("640"));
        // Escape rejects the same way.
        QCOMPARE(run(
                     prompt, d,
                     [](DialogPropDialog* p) {
                         // The edits are made again before the key is pressed, since rejecting an
                         // untouched dialog would prove nothing about discarding them.
                         editEveryPage(p);
                         QTest::keyClick(p, Qt::Key_Escape);
                     },
                     false),
                 0);
        QCOMPARE(settings(d), before);
    }

    // Names the generated code could not compile and texts the dialog file
    // could not read back are refused: the page that holds one is shown, the
    // dialog stays open and nothing is written until the text is mended.
    void refusesUnsoundInput_data()
    {
        // Page and field name the edit that receives the text, tab is the index of the page that
        // must come to the front, and message is the whole text of the one error shown.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("message");
        // Endings shared by several fields. Each row puts the field's own label in front, so the
        // message also proves that the right field was blamed.
        const QString identifier =
            " must be a C++ identifier: letters, digits and \"_\", not starting with a digit.";
        const QString unreadable =
            " must not contain \"}\" or line ends: the dialog file could not read it back.";
        const QString header =
            "The custom class header must not contain quotes, angle brackets, \"}\", line ends or "
            "other control characters: it is included between double quotes.";
        const QString custom = "The custom class must be a C++ class name: letters, digits and \"_\", not "
                               "starting with a digit, parts joined by \"::\".";
        QTest::newRow("class name with a digit first")
            << "GenPage"
            << "LineEdit_1"
            << "1Form" << 1 << "The window class name" + identifier;
        QTest::newRow("class name with a blank") << "GenPage"
                                                 << "LineEdit_1"
                                                 << "My Form" << 1 << "The window class name" + identifier;
        QTest::newRow("data class name with a brace")
            << "GenPage"
            << "LineEdit_4"
            << "Form}Data" << 1 << "The window data class name" + identifier;
        QTest::newRow("class header with a brace")
            << "GenPage"
            << "LineEdit_2"
            << "form}.h" << 1 << "The class header filename" + unreadable;
        QTest::newRow("data source with a line end")
            << "GenPage"
            << "LineEdit_6"
            << "form\ndata.cpp" << 1 << "The data class source filename" + unreadable;
        QTest::newRow("caption with a brace") << "WindowPage"
                                              << "LineEdit_2"
                                              << "Options }" << 2 << "The window caption" + unreadable;
        QTest::newRow("custom class with a blank") << "BasePage"
                                                   << "LineEdit_1"
                                                   << "My Base" << 0 << custom;
        // The form is checked part by part: "ns" is a fine name, but the part after the last "::"
        // is empty.
        QTest::newRow("custom class ending in ::") << "BasePage"
                                                   << "LineEdit_1"
                                                   << "ns::" << 0 << custom;
        QTest::newRow("custom header with a quote") << "BasePage"
                                                    << "LineEdit_2"
                                                    << "my\"base.h" << 0 << header;
        QTest::newRow("custom header with brackets") << "BasePage"
                                                     << "LineEdit_2"
                                                     << "<mybase.h>" << 0 << header;
        QTest::newRow("custom header with a tab") << "BasePage"
                                                  << "LineEdit_2"
                                                  << "my\tbase.h" << 0 << header;
        // A custom base is what the Data class derives from and includes.
        QTest::newRow("custom class empty")
            << "BasePage"
            << "LineEdit_1" << QString() << 0 << "A custom base needs the name of its class.";
        QTest::newRow("custom header empty")
            << "BasePage"
            << "LineEdit_2" << QString() << 0
            << "A custom base needs the header file that declares its class.";
        // Reserved words have the form of names, but the code cannot declare them.
        const QString unusable = ": the generated code could not use it as a name.";
        // "class" consists of letters only and passes the identifier rule, so it gets a message of
        // its own that quotes the word.
        QTest::newRow("class name a keyword")
            << "GenPage"
            << "LineEdit_1"
            << "class" << 1 << "The window class name \"class\" is a C++ keyword" + unusable;
        QTest::newRow("data class name a macro")
            << "GenPage"
            << "LineEdit_4"
            << "TRUE" << 1
            << "The window data class name \"TRUE\" is a macro where the generated code is compiled" +
                   unusable;
        // Each part between "::" is looked up, not just the whole text: "ns::new" fails for its
        // second part, and the message quotes both the whole name and that part.
        QTest::newRow("custom class holding a keyword")
            << "BasePage"
            << "LineEdit_1"
            << "ns::new" << 0 << "The custom class \"ns::new\" holds the C++ keyword \"new\"" + unusable;
        // The file generation page has two messages for a header name: a "}" is refused because of
        // the dialog file, as in "form}.h" above, and a quote, bracket or control character
        // because of the include line. The custom header has one message for both.
        const QString included = " must not contain quotes, angle brackets or control characters: it is "
                                 "included between double quotes.";
        QTest::newRow("class header with a quote")
            << "GenPage"
            << "LineEdit_2"
            << "my\"dlg.h" << 1 << "The class header filename" + included;
        QTest::newRow("data header with a bracket")
            << "GenPage"
            << "LineEdit_5"
            << "<dlgdata.h" << 1 << "The data class header filename" + included;
        // The literal is split after \x01 because a hex escape takes in every hex digit that
        // follows; in one piece, the "da" of "data" would become part of the character code.
        QTest::newRow("data header with a control character")
            << "GenPage"
            << "LineEdit_5"
            << "dlg\x01"
               "data.h"
            << 1 << "The data class header filename" + included;
        // The document's limits are 100 x 50 to 640 x 480.
        QTest::newRow("minimum wider than maximum")
            << "GeometryPage"
            << "LineEdit_7"
            << "700" << 3 << "The minimum width 700 is larger than the maximum width 640.";
        // The check compares two fields, so the edited maximum of 40 is reported together with the
        // untouched minimum of 50. Width and height are compared separately.
        QTest::newRow("maximum lower than minimum")
            << "GeometryPage"
            << "LineEdit_10"
            << "40" << 3 << "The minimum height 50 is larger than the maximum height 40.";
    }

    void refusesUnsoundInput()
    {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, tab);
        QFETCH(QString, message);
        Dialog d(nullptr, QString());
        fill(d);
        // The custom texts are checked only for a custom base. Giving it a sound name and header
        // leaves the row's text as the only thing to refuse, also in the rows for the other pages.
        d.WindowBaseClass = BaseCustom;
        d.CustomBase = "MyBase";
        d.CustomBaseHeader = "mybase.h";
        const QString before = settings(d);
        ScriptedPrompt prompt;
        bool stayedOpen = false;
        int shownTab = -1;
        const int result = run(
            prompt, d,
            [&](DialogPropDialog* p) {
                QLineEdit* e = edit(p, page.toLatin1(), field.toLatin1());
                // Kept so that the callback can mend the field before the run presses OK for good.
                const QString old = e->text();
                // setText bypasses key handling and validators, which lets a line end or a tab
                // reach the field.
                e->setText(text);
                // Moves away from the page at fault, so that only the refusal can bring it back.
                // With tab 1 the dialog stands on page 3 when OK is clicked and must return to 1;
                // with tab 3 it starts from 0.
                p->GetTabWidget()->setCurrentIndex(tab == 3 ? 0 : 3);
                p->GetOkButton()->click();
                // Accepting would make the result 1. The settings are compared right here because
                // the second OK is going to write to the document.
                stayedOpen = p->result() == 0 && settings(d) == before;
                shownTab = p->GetTabWidget()->currentIndex();
                e->setText(old);
            },
            true);
        // Checked after the run because a failing QVERIFY or QCOMPARE only returns from the
        // function it stands in, which inside the callback would be the lambda and not the test.
        QVERIFY(stayedOpen);
        QCOMPARE(shownTab, tab);
        QCOMPARE(prompt.messageTexts(), QStringList{message});
        // Request 0 is the property dialog itself, so the error message is request 1, while
        // messageTexts() lists messages alone.
        QCOMPARE(prompt.requests.at(1).caption, QStringLiteral("Error"));
        // Mended, OK goes through.
        QCOMPARE(result, 1);
    }

    // The custom texts are checked only while they count: for a custom base.
    void customTextsOfAnotherBaseAreNotChecked()
    {
        // A new document has the QDialog base, so neither the blanks in the name nor the brackets
        // in the header matter. OK stores the name unaltered instead of clearing it.
        Dialog d(nullptr, QString());
        d.CustomBase = "not a name";
        d.CustomBaseHeader = "<odd>";
        ScriptedPrompt prompt;
        QCOMPARE(run(prompt, d, {}, true), 1);
        QCOMPARE(prompt.messageTexts(), QStringList());
        QCOMPARE(d.CustomBase, QStringLiteral("not a name"));
    }

    void metaObjects_data()
    {
        // The row's tag doubles as the class name to compare. The slots are those the class
        // declares itself, in moc's order, which is the order of declaration.
        QTest::addColumn<const QMetaObject*>("meta");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("slotList");
        QTest::newRow("DialogPropDialog")
            << &DialogPropDialog::staticMetaObject << "DialogPropDialogData" << QStringList{"Apply()"};
        QTest::newRow("DialogPropDialogData")
            << &DialogPropDialogData::staticMetaObject << "TabDialog" << QStringList();
        QTest::newRow("DialogBasePage")
            << &DialogBasePage::staticMetaObject << "DialogBasePageData" << QStringList{"UseCustom(bool)"};
        // This class and the page derived from it both declare UseCustom(bool), so it appears in
        // both rows.
        QTest::newRow("DialogBasePageData")
            << &DialogBasePageData::staticMetaObject << "QWidget" << QStringList{"UseCustom(bool)"};
        QTest::newRow("DialogGenPage")
            << &DialogGenPage::staticMetaObject << "DialogGenPageData"
            << QStringList{"ClassNameChanged(const char*)", "ClassFilesKeyPressed(const char*)",
                           "DataNameChanged(const char*)", "DataFilesKeyPressed(const char*)"};
        QTest::newRow("DialogGenPageData")
            << &DialogGenPageData::staticMetaObject << "QWidget" << QStringList();
        QTest::newRow("DialogWindowPage")
            << &DialogWindowPage::staticMetaObject << "DialogWindowPageData" << QStringList();
        QTest::newRow("DialogWindowPageData")
            << &DialogWindowPageData::staticMetaObject << "QWidget" << QStringList();
        QTest::newRow("DialogGeometryPage")
            << &DialogGeometryPage::staticMetaObject << "DialogGeometryPageData"
            << QStringList{"SetFixedSize()", "SetVariableSize()"};
        // The two slots stand in the opposite order to the row above, because each class declares
        // them in its own order and the lists are compared with their order.
        QTest::newRow("DialogGeometryPageData") << &DialogGeometryPageData::staticMetaObject << "QWidget"
                                                << QStringList{"SetVariableSize()", "SetFixedSize()"};
    }

    void metaObjects()
    {
        QFETCH(const QMetaObject*, meta);
        QFETCH(QString, base);
        QFETCH(QStringList, slotList);
        QCOMPARE(QString::fromLatin1(meta->className()), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(QString::fromLatin1(meta->superClass()->className()), base);
        QStringList own;
        // Methods below methodOffset() are inherited. Starting there keeps the slots of QWidget
        // and of the generated base class out of the list.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            // A signal or an invokable method added to one of these classes fails here, before the
            // lists are compared.
            QCOMPARE(m.methodType(), QMetaMethod::Slot);
            own << QString::fromLatin1(m.methodSignature());
        }
        QCOMPARE(own, slotList);
    }
};

QTEST_MAIN(TestDialogPropDialog)
#include "tst_dialogpropdialog.moc"
