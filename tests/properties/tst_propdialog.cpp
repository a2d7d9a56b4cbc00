/*
 * Runs the widget property dialog from the editor's selected widget through to the saved block and
 * the generated statements. A test makes an EditorWindow, adds a widget, queues on a
 * ScriptedPrompt what to do in the dialog and then calls SelectedWidgetProperties, which returns
 * once the dialog is closed. The queue must therefore be filled before that call, and what a
 * script reads goes into locals that are compared afterwards. Answers are used in order, so those
 * for nested selector dialogs follow the one for the property dialog. Two small page classes
 * replace real type pages where the order of applying is tested.
 */
#include "propdialogsupport.h"
#include "scriptedprompt.h"

#include "properties/propertypages.h"
#include "properties/widgetbitmappage.h"
#include "widgettestutil.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace PropDialogTest;

namespace {

// A type page that records when it is applied, as the type pages do.
class RecordingPage : public QWidget
{
    Q_OBJECT
public:
    // The object name becomes the start of the page's log lines: a page named ButtonPage writes
    // "ButtonPage sees bitmap".
    RecordingPage(QWidget* parent, const char* name) : QWidget(parent) { setObjectName(name); }
    // The log is static because the factory makes the pages while the dialog is being built, out
    // of the test's reach. It outlives a test, so typePagesInOrder clears it before use.
    static QStringList& log()
    {
        static QStringList entries;
        return entries;
    }
public slots:
    // The page factory hands this page out as a plain QWidget, so the dialog can reach Apply only
    // by name through the meta object: it must stay a slot with this name and parameter. Reading
    // the bitmap settings back from the model shows what had already been written when this page's
    // turn came.
    void Apply(DlgWidget* widget)
    {
        // Only use goes into the log; the rest are here because the call takes them.
        bool use = false, adjust, add, data;
        QString var, len, file;
        widget->GetBitmapSettings(use, adjust, add, data, var, len, file);
        log() << objectName() + (use ? " sees bitmap" : " sees no bitmap");
    }
};

// A page without the slot: shown, never applied.
class SilentPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

} // namespace

// The widget property dialog from the editor: its tabs, a full edit saved
// and generated, Apply then Cancel, renames and the order of applying.
class TestPropDialog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once, before the first test, so the setup is in place for every dialog
    // opened below.
    void initTestCase() { PropertySetup::Install(); }

    void tabsAndCaption()
    {
        EditorWindow editor;
        editor.add(0);
        ScriptedPrompt prompt;
        QStringList titles;
        QString caption;
        Answer(prompt, [&](TabDialog* d) {
            titles = TabTitles(d);
            caption = d->windowTitle();
            SetText(d, "Widget", "LineEdit_1", "Renamed");
            // Apply gives the widget its new name while the dialog stays open. The caption must
            // keep the name the dialog was opened with, here Button_1.
            d->GetApplyButton()->click();
            QCOMPARE(d->windowTitle(), caption);
            QCOMPARE(d->objectName(), QStringLiteral("Properties"));
            QVERIFY(d->isModal());
        });
        editor.set->SelectedWidgetProperties();
        // Tab titles are not page names: the tab "Colors & Font" is the page that scripts address
        // as "Color".
        QCOMPARE(titles, QStringList({"Mapping", "Geometry", "Widget", "Colors & Font", "Bitmap", "Button"}));
        QCOMPARE(caption, QStringLiteral("Widget Properties - Button_1"));
    }

    // Every common page set, OK, then the saved block and the generated
    // statements of a plain button.
    void fullEditSavedAndGenerated()
    {
        EditorWindow editor;
        QWidget* live = editor.add(0);
        ScriptedPrompt prompt;
        // Four of the clicks in this script open a nested selector dialog. The four AnswerSelector
        // calls below are queued in the order of those clicks: two connections, a colour, a font.
        // Moving a click means moving its answer too.
        Answer(prompt, [](TabDialog* d) {
            On<QCheckBox>(d, "Mapping", "CheckBox_1")->click();
            SetText(d, "Mapping", "LineEdit_1", "quitButton");
            On<QPushButton>(d, "Mapping", "PushButton_1")->click(); // clicked() -> OnQuit, public
            On<QPushButton>(d, "Mapping", "PushButton_1")->click(); // pressed() -> OnPress
            // Fields 3 to 6 are x, y, width and height, 7 and 8 the minimum size, 9 and 10 the
            // maximum size. They come back below as Rect {20 30 120 40}, MinimumSize {50 20} and
            // MaximumSize {300 60}.
            SetText(d, "Geometry", "LineEdit_3", "20");
            SetText(d, "Geometry", "LineEdit_4", "30");
            SetText(d, "Geometry", "LineEdit_5", "120");
            SetText(d, "Geometry", "LineEdit_6", "40");
            SetText(d, "Geometry", "LineEdit_7", "50");
            SetText(d, "Geometry", "LineEdit_8", "20");
            SetText(d, "Geometry", "LineEdit_9", "300");
            SetText(d, "Geometry", "LineEdit_10", "60");
            SetText(d, "Widget", "LineEdit_1", "Quit_1");
            SetText(d, "Widget", "LineEdit_2", "Quit");
            Choose(d, "Widget", "ComboBox_1", "Strong Focus");
            Choose(d, "Widget", "backgroundMode", "Palette Base");
            Choose(d, "Widget", "fontPropagation", "Same Font");
            Choose(d, "Widget", "palettePropagation", "All Children");
            On<QPushButton>(d, "Color", "PushButton_1")->click(); // foreground: red
            On<QPushButton>(d, "Color", "PushButton_8")->click(); // font
        });
        AnswerSelector(
            prompt,
            [](QDialog* s) {
                // Row 2 is clicked(), and the radio button makes its slot public. The second
                // connection leaves the access as the selector offers it and is saved as
                // Protected.
                s->findChild<QListWidget*>("ListBox_1")->setCurrentRow(2);
                s->findChild<QLineEdit*>("LineEdit_1")->setText("OnQuit");
                s->findChild<QRadioButton*>("RadioButton_3")->setChecked(true);
            },
            "PushButton_2");
        AnswerSelector(
            prompt,
            [](QDialog* s) {
                s->findChild<QListWidget*>("ListBox_1")->setCurrentRow(0);
                s->findChild<QLineEdit*>("LineEdit_1")->setText("OnPress");
            },
            "PushButton_2");
        AnswerSelector(
            prompt, [](QDialog* s) { s->findChild<QPushButton*>("PushButton_6")->click(); }, "PushButton_20");
        AnswerSelector(
            prompt,
            [](QDialog* s) {
                auto* family = s->findChild<QComboBox*>("ComboBox_2");
                family->setCurrentText("Times");
                // Qt emits textActivated only for a choice made by the user, not from
                // setCurrentText, so the script emits it. Size and weight are passed by the signal
                // alone, without moving their boxes.
                emit family->textActivated("Times");
                auto* size = s->findChild<QComboBox*>("ComboBox_4");
                emit size->textActivated("14");
                auto* weight = s->findChild<QComboBox*>("ComboBox_5");
                emit weight->textActivated("Bold (75)");
                s->findChild<QCheckBox*>("CheckBox_1")->click();
            },
            "PushButton_29");
        const int changes = editor.changed.count();
        editor.set->SelectedWidgetProperties();
        // An empty queue proves that every selector really opened: a click that opened nothing
        // would leave its answer behind.
        QCOMPARE(prompt.dialogAnswers.size(), 0);
        // One run of the dialog counts as one change, however many pages were edited.
        QCOMPARE(editor.changed.count(), changes + 1);
        DlgWidget* widget = editor.model(live);
        // The rename must file the same model under its new name and drop the old one, so that
        // Button_1 finds nothing.
        QCOMPARE(editor.set->FindWidget("Quit_1"), widget);
        QVERIFY(!editor.set->FindWidget("Button_1"));

        // One string for each colour group, used for both the saved block and the generated code.
        // Normal and active differ only in the first number, 255 against 0: the red foreground
        // goes into the normal group and into neither of the others.
        const QString normal = "255 12632256 16777215 8421504 10789024 0 16777215";
        const QString disabled = "8421504 12632256 16777215 8421504 10789024 8421504 12632256";
        const QString active = "0 12632256 16777215 8421504 10789024 0 16777215";
        // The pressed line comes before the clicked line although clicked was connected first.
        // Name is the widget's own name, while Variable is what the generated code calls it. The
        // font line starts with the family, 14 points, weight 75 and 1 for italic, as chosen in
        // the selector.
        const QString block = "Button {\n"
                              "\t\tText {}\n"
                              "\t\tAutoRepeat {FALSE}\n"
                              "\t\tAutoResize {FALSE}\n"
                              "\t\tRect {20 30 120 40}\n"
                              "\t\tName {Quit_1}\n"
                              "\t\tVariable {quitButton}\n"
                              "\t\tPalette {" +
                              normal + " " + disabled + " " + active +
                              "}\n"
                              "\t\tFont {\"Times\" 14 75 1 0 0 0 0 0}\n"
                              "\t\tSignal {[Protected]  pressed --> OnPress  ()}\n"
                              "\t\tSignal {[Public]  clicked --> OnQuit  ()}\n"
                              "\t\tMinimumSize {50 20}\n"
                              "\t\tMaximumSize {300 60}\n"
                              "\t\tBackgroundPixmap {}\n"
                              "\t\tUseBackgroundPixmap {FALSE}\n"
                              "\t\tAdjustSize {FALSE}\n"
                              "\t\tReadPixmapFromData {FALSE}\n"
                              "\t\tDataVarName {}\n"
                              "\t\tDataLenName {}\n"
                              "\t\tFocusPolicy {StrongFocus}\n"
                              "\t\tBackgroundMode {PaletteBase}\n"
                              "\t\tFontPropagation {SameFont}\n"
                              "\t\tPalettePropagation {AllChildren}\n"
                              "}\n";
        QCOMPARE(WidgetTest::Block(widget), block);

        // Turns a colour string into the generated declaration: "255 12632256" gives QColor(
        // QRgb(255) ), QColor( QRgb(12632256) ), joined by commas inside the parentheses of the
        // named group.
        auto group = [](const char* name, const QString& colors) {
            QString line = QString("\t\tQColorGroup %1( ").arg(name);
            QStringList parts;
            for (const QString& c : colors.split(' '))
                parts << "QColor( QRgb(" + c + ") )";
            return line + parts.join(", ") + " );\n";
        };
        // Generated statements use the variable from the Mapping page, quitButton, and not the
        // widget name Quit_1.
        const QString p = "\tquitButton->";
        // The text is compared as a whole, so the order counts: geometry and sizes, palette, font,
        // connections, policies, and last what belongs to the button itself. The palette and font
        // statements stand in braces because they declare locals, whose names would clash with a
        // second set in the same function.
        const QString code =
            p + "setGeometry( 20, 30, 120, 40 );\n" + p + "setMinimumSize( 50, 20 );\n" + p +
            "setMaximumSize( 300, 60 );\n" + "\t{\n" + group("normal", normal) + group("disabled", disabled) +
            group("active", active) + "\t\tQPalette palette( normal, disabled, active );\n" + "\t" + p +
            "setPalette( palette );\n" + "\t}\n" + "\t{\n" + "\t\tQFont font( \"Times\", 14, 75, 1 );\n" +
            "\t\tfont.setStyleHint( (QFont::StyleHint)0 );\n" +
            "\t\tfont.setCharSet( (QFont::CharSet)0 );\n" + "\t" + p + "setFont( font );\n" + "\t}\n" +
            "\tconnect( quitButton, SIGNAL(pressed()), SLOT(OnPress()) );\n" +
            "\tconnect( quitButton, SIGNAL(clicked()), SLOT(OnQuit()) );\n" + p +
            "setFocusPolicy( QWidget::StrongFocus );\n" + p + "setBackgroundMode( QWidget::PaletteBase );\n" +
            p + "setFontPropagation( QWidget::SameFont );\n" + p +
            "setPalettePropagation( QWidget::AllChildren );\n" + p + "setText( \"\" );\n" + p +
            "setAutoRepeat( FALSE );\n" + p + "setAutoResize( FALSE );\n";
        QCOMPARE(WidgetTest::Properties(widget, p), code);
    }

    // OK without an edit still counts as a change, but the saved block must come out the same.
    // Showing a palette and a font on their page must not turn them into the widget's own.
    void untouchedOkWritesNothingNew()
    {
        EditorWindow editor;
        QWidget* live = editor.add(3, QPoint(40, 50), QSize(90, 25));
        DlgWidget* widget = editor.model(live);
        const QString before = WidgetTest::Block(widget);
        ScriptedPrompt prompt;
        Answer(prompt, [](TabDialog*) {});
        const int changes = editor.changed.count();
        editor.set->SelectedWidgetProperties();
        QCOMPARE(editor.changed.count(), changes + 1);
        QCOMPARE(WidgetTest::Block(widget), before);
        QVERIFY(!widget->HasOwnPalette());
        QVERIFY(!widget->HasOwnFont());
    }

    // Runs the dialog twice on a button that starts at x 10. Apply writes 70 and the Cancel after
    // it does not take that back. The second run types 90 and only cancels, so x stays 70 and the
    // change count stands still.
    void applyThenCancelKeepsAndMarksChanged()
    {
        EditorWindow editor;
        QWidget* live = editor.add(0, QPoint(10, 10), QSize(100, 30));
        ScriptedPrompt prompt;
        Answer(
            prompt, [](TabDialog* d) { SetText(d, "Geometry", "LineEdit_3", "70"); }, "Apply then Cancel");
        const int changes = editor.changed.count();
        editor.set->SelectedWidgetProperties();
        QCOMPARE(live->x(), 70);
        // The applied edit is a change even though the dialog was cancelled.
        QCOMPARE(editor.changed.count(), changes + 1);

        Answer(
            prompt, [](TabDialog* d) { SetText(d, "Geometry", "LineEdit_3", "90"); }, "Cancel");
        editor.set->SelectedWidgetProperties();
        QCOMPARE(live->x(), 70);
        QCOMPARE(editor.changed.count(), changes + 1);
    }

    // A rename with Apply is tested and filed at once.
    void renameWithApply()
    {
        EditorWindow editor;
        QWidget* first = editor.add(0, QPoint(10, 10));
        // The widget added last is the selected one, so the dialog opens for this button and not
        // for the first.
        QWidget* second = editor.add(0, QPoint(10, 60));
        DlgWidget* secondModel = editor.model(second);
        const QString firstName = first->objectName();
        const QString secondName = second->objectName();
        ScriptedPrompt prompt;
        Answer(
            prompt,
            [&](TabDialog* d) {
                // The first button's name is taken, so Apply shows the conflict message and the
                // second button keeps its name. That has to be checked inside the script, because
                // the rename to Fresh has replaced the name by the time the dialog closes.
                SetText(d, "Widget", "LineEdit_1", first->objectName());
                d->GetApplyButton()->click();
                QCOMPARE(second->objectName(), secondName);
                SetText(d, "Widget", "LineEdit_1", "Fresh");
            },
            "Apply then Cancel");
        editor.set->SelectedWidgetProperties();
        // Exactly one message: the taken name was refused once, and Fresh went through without a
        // word.
        QCOMPARE(prompt.messageTexts(),
                 QStringList{"The new widget name is already in use\nThe old name is restored !"});
        // Request 0 is the property dialog itself, so the message box is request 1.
        QCOMPARE(prompt.requests[1].caption, QStringLiteral("Name conflict..."));
        QCOMPARE(second->objectName(), QStringLiteral("Fresh"));
        QCOMPARE(editor.set->FindWidget("Fresh"), secondModel);
        QVERIFY(!editor.set->FindWidget(secondName));
        QCOMPARE(editor.set->FindWidget(firstName), editor.model(first));
    }

    // The order of applying: fixed pages, then the type's pages in tab order,
    // the Bitmap page first; a page without the slot is never applied.
    void typePagesInOrder()
    {
        // SetPageFactory returns the factory it replaces. It is put back at the end, because
        // refusedValueAppliesNothing needs the real type pages. The Bitmap page stays real here
        // too, since the recording page looks for what it wrote.
        const auto previous = PropertyPages::SetPageFactory(
            [](int page, DlgWidget* widget, QWidget* parent, const char* name) -> QWidget* {
                // The leading :: picks the page class; the value in PropertyPages has the same
                // name.
                if (page == PropertyPages::WidgetBitmapPage)
                    return new ::WidgetBitmapPage(widget, parent, name);
                if (page == PropertyPages::ButtonPage)
                    return new RecordingPage(parent, "ButtonPage");
                if (page == PropertyPages::CheckBoxPage)
                    return new SilentPage(parent);
                return nullptr;
            });
        QTemporaryDir dir;
        // The bitmap must be a readable file: a path that cannot be read is refused, and then no
        // page would be applied and the log would stay empty. The directory is declared outside
        // the blocks below, so the file exists as long as the dialogs need it.
        const QString bitmap = dir.filePath("back.bmp");
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(bitmap, "BMP"));
        {
            EditorWindow editor;
            editor.add(0);
            RecordingPage::log().clear();
            ScriptedPrompt prompt;
            QStringList titles;
            Answer(prompt, [&](TabDialog* d) {
                titles = TabTitles(d);
                On<QCheckBox>(d, "Bitmap", "CheckBox_1")->setChecked(true);
                SetText(d, "Bitmap", "LineEdit_1", bitmap);
                // Apply runs with the bitmap on, and the OK that ends the script runs with it off,
                // which gives two log lines. If the type page were applied before the Bitmap page,
                // it would see the earlier state each time, and the two lines would come out the
                // other way round.
                d->GetApplyButton()->click();
                On<QCheckBox>(d, "Bitmap", "CheckBox_1")->setChecked(false);
            });
            editor.set->SelectedWidgetProperties();
            QCOMPARE(titles,
                     QStringList({"Mapping", "Geometry", "Widget", "Colors & Font", "Bitmap", "Button"}));
            QCOMPARE(RecordingPage::log(),
                     QStringList({"ButtonPage sees bitmap", "ButtonPage sees no bitmap"}));
        }
        {
            EditorWindow editor;
            // Type 2 is the check box, whose page here has no Apply slot. Its tab must still
            // appear, and OK must still go through and count as one change.
            editor.add(2);
            ScriptedPrompt prompt;
            QStringList titles;
            Answer(prompt, [&](TabDialog* d) { titles = TabTitles(d); });
            const int changes = editor.changed.count();
            editor.set->SelectedWidgetProperties();
            QCOMPARE(titles.last(), QStringLiteral("Check Box"));
            QCOMPARE(editor.changed.count(), changes + 1);
        }
        PropertyPages::SetPageFactory(previous);
    }

    // A value that a page refuses stops OK and Apply before any page is
    // applied: the first refusal in tab order is shown, its page comes
    // forward with the field focused, and the dialog stays open. Mended,
    // OK applies everything, and the saved block reads back as it is.
    void refusedValueAppliesNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("edits"); // page/field=text
        QTest::addColumn<QString>("field");     // page/field focused
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("mends");
        // The button clicked while the value is still refused. The script itself ends with OK
        // after the mends, whichever button this names.
        QTest::addColumn<QString>("button");
        // Saved values stand between braces, as in Text {}, so a "}" inside a text would end the
        // value too early.
        const QString brace =
            " must not contain the character \"}\": the dialog file could not read it back.";
        QTest::newRow("label text with a brace")
            << int(Label) << QStringList{"Label/LineEdit_1=a}b"} << "Label/LineEdit_1"
            << "The label text" + brace << QStringList{"Label/LineEdit_1=ab"} << "OK";
        // The whole text has to be a number; 12abc is not read as 12.
        QTest::newRow("margin that is no number")
            << int(Label) << QStringList{"Label/LineEdit_2=12abc"} << "Label/LineEdit_2"
            << "Margin: \"12abc\" is not a whole number." << QStringList{"Label/LineEdit_2=3"} << "OK";
        QTest::newRow("button text with a brace, Apply")
            << int(PushButton) << QStringList{"PushButton/LineEdit_1=}"} << "PushButton/LineEdit_1"
            << "The button text" + brace << QStringList{"PushButton/LineEdit_1=Go"} << "Apply";
        // The mend is a negative number, which must be accepted as a whole number.
        QTest::newRow("scroll bar minimum that is no number")
            << int(ScrollBar) << QStringList{"ScrollBar/LineEdit_1=x"} << "ScrollBar/LineEdit_1"
            << "Min value: \"x\" is not a whole number." << QStringList{"ScrollBar/LineEdit_1=-5"} << "OK";
        // The label text is typed first, but the Widget tab comes before the type's page, so the
        // empty name is the one reported.
        QTest::newRow("first refusal in tab order")
            << int(Label) << QStringList{"Label/LineEdit_1=}", "Widget/LineEdit_1="} << "Widget/LineEdit_1"
            << "A widget name must be a C++ identifier."
            << QStringList{"Label/LineEdit_1=x", "Widget/LineEdit_1=Name_1"} << "OK";
        QTest::newRow("user widget without a class")
            << int(User) << QStringList{"User/LineEdit_1="} << "User/LineEdit_1"
            << "The user widget needs a class name." << QStringList{"User/LineEdit_1=Dial"} << "Apply";
        // Both pairs are wrong, 200 over 100 and 50 over 40, yet only the width is reported. The
        // mends raise both maxima, or OK would be refused again for the height.
        QTest::newRow("minimum wider than maximum")
            << int(Label)
            << QStringList{"Geometry/LineEdit_7=200", "Geometry/LineEdit_8=50", "Geometry/LineEdit_9=100",
                           "Geometry/LineEdit_10=40"}
            << "Geometry/LineEdit_7"
            << "The minimum width 200 is larger than the maximum width 100."
            << QStringList{"Geometry/LineEdit_9=300", "Geometry/LineEdit_10=60"} << "OK";
        QTest::newRow("minimum higher than maximum")
            << int(Label) << QStringList{"Geometry/LineEdit_8=90", "Geometry/LineEdit_10=40"}
            << "Geometry/LineEdit_8"
            << "The minimum height 90 is larger than the maximum height 40."
            << QStringList{"Geometry/LineEdit_10=120"} << "Apply";
        QTest::newRow("maximum below one")
            << int(Label) << QStringList{"Geometry/LineEdit_9=0"} << "Geometry/LineEdit_9"
            << "The maximum width must be at least 1." << QStringList{"Geometry/LineEdit_9=50"} << "OK";
        const QString unchanged = "\nThe bitmap is not changed.";
        // The mend only switches the bitmap off and leaves the length name empty: the data fields
        // must not be checked while no bitmap is used.
        QTest::newRow("bitmap from data without a name")
            << int(Label)
            << QStringList{"Bitmap/CheckBox_1=on", "Bitmap/CheckBox_4=on", "Bitmap/LineEdit_2=back",
                           "Bitmap/LineEdit_3="}
            << "Bitmap/LineEdit_3"
            << "The bitmap is loaded from data, but the data length name is empty." + unchanged
            << QStringList{"Bitmap/CheckBox_1=off"} << "OK";
        QTest::newRow("bitmap file unreadable")
            << int(PushButton) << QStringList{"Bitmap/CheckBox_1=on", "Bitmap/LineEdit_1=/nonexistent/x.bmp"}
            << "Bitmap/LineEdit_1"
            << "The bitmap file \"/nonexistent/x.bmp\" cannot be read." + unchanged
            << QStringList{"Bitmap/CheckBox_1=off"} << "Apply";
    }
    void refusedValueAppliesNothing()
    {
        QFETCH(int, type);
        QFETCH(QStringList, edits);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QFETCH(QStringList, mends);
        QFETCH(QString, button);
        // Splits at the first "=" before looking for "/", so a path keeps its slashes:
        // "Bitmap/LineEdit_1=/nonexistent/x.bmp" gives page Bitmap, field LineEdit_1 and the text
        // /nonexistent/x.bmp. Nothing after "=" types an empty text. For a check box, "on" sets it
        // and any other text clears it.
        const auto typeIn = [](TabDialog* d, const QStringList& changes) {
            for (const QString& change : changes) {
                const QString target = change.section('=', 0, 0);
                const QByteArray page = target.section('/', 0, 0).toLatin1();
                const QByteArray name = target.section('/', 1).toLatin1();
                if (name.startsWith("CheckBox_"))
                    On<QCheckBox>(d, page, name)->setChecked(change.section('=', 1) == "on");
                else
                    SetText(d, page, name, change.section('=', 1));
            }
        };
        EditorWindow editor;
        QWidget* live = editor.add(type, QPoint(10, 10), QSize(100, 30));
        DlgWidget* widget = editor.model(live);
        const QString before = WidgetTest::Block(widget);
        ScriptedPrompt prompt;
        bool stayedOpen = false;
        QString shownPage;
        QWidget* focused = nullptr;
        QWidget* refused = nullptr;
        QString afterRefusal;
        Answer(prompt, [&](TabDialog* d) {
            // QApplication::focusWidget reports only a widget of the active window, so the dialog
            // must be shown and active before the focus can be tested.
            d->show();
            QApplication::setActiveWindow(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            // A valid edit beside the refused one. It must not reach the model while the other is
            // refused, and must arrive once that is mended: x goes from 10 to 70 only with the
            // final OK.
            SetText(d, "Geometry", "LineEdit_3", "70");
            typeIn(d, edits);
            // Starts from the Mapping page, which none of the rows refuses, so the page seen after
            // the click was brought forward by the refusal.
            d->GetTabWidget()->setCurrentIndex(0);
            (button == "OK" ? d->GetOkButton() : d->GetApplyButton())->click();
            // An OK that went through would have hidden the dialog and set its result to
            // QDialog::Accepted, which is 1.
            stayedOpen = d->isVisible() && d->result() == 0;
            shownPage = d->GetTabWidget()->currentWidget()->objectName();
            focused = QApplication::focusWidget();
            refused = On<QWidget>(d, field.section('/', 0, 0).toLatin1(), field.section('/', 1).toLatin1());
            // Has to be read between the refusal and the mends; after the final OK the block holds
            // the applied values.
            afterRefusal = WidgetTest::Block(widget);
            typeIn(d, mends);
        });
        editor.set->SelectedWidgetProperties();
        QVERIFY(stayedOpen);
        QCOMPARE(shownPage, field.section('/', 0, 0));
        // Without this check, a field that was not found and a missing focus would both be null
        // and compare as equal.
        QVERIFY(refused);
        QCOMPARE(focused, refused);
        QCOMPARE(afterRefusal, before);
        QCOMPARE(prompt.messageTexts(), QStringList{message});
        QCOMPARE(prompt.requests.at(1).caption, QStringLiteral("Error"));
        QCOMPARE(widget->GetGeometry().x(), 70);
        const QString saved = WidgetTest::Block(widget);
        const QList<WidgetTest::ParsedBlock> blocks = WidgetTest::ParseBlocks(saved);
        QCOMPARE(blocks.size(), 1);
        // Restores the block as a second widget and saves that again; equal text means that the
        // mended values survive being written and read. The pointer is declared after the editor,
        // so the widget is deleted before the frame it was restored on.
        std::unique_ptr<DlgWidget> reread(WidgetTest::Restore(editor.frame, blocks.first()));
        QVERIFY(reread);
        QCOMPARE(WidgetTest::Block(reread.get()), saved);
    }
};

// Classes with Q_OBJECT are declared in this source file rather than in a header, so the output of
// moc has to be included after them.
QTEST_MAIN(TestPropDialog)
#include "tst_propdialog.moc"
