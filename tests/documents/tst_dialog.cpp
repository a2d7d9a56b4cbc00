/*
 * Checks how a Dialog is written to and read from its text format, and how its status, signals,
 * menus and window follow what is done to it. The format tests set fields or write a file in a
 * temporary directory, name the dialog with SetName, run Save or Load, and compare bytes or fields
 * exactly. ScriptedPrompt stands in for the user: it records each message and hands out queued
 * answers, so a test can also prove that nothing was asked. Functions ending in _data supply the
 * rows for the test of the same name, which runs once per row.
 */
#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/widgetlayout.h"
#include "project/project.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "stdcapture.h"
#include "testsupport.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What Save writes after the Dialog block when there are no widgets. The comparisons are byte for
// byte, so the two blank lines before the closing brace count as much as the values.
const QByteArray emptyWidgetSet = "WidgetLayout {\n"
                                  "InitialPos {-1 -1}\n"
                                  "Size {400 300}\n"
                                  "MinSize {0 0}\n"
                                  "MaxSize {32767 32767}\n"
                                  "Grid {10}\n"
                                  "\n"
                                  "\n"
                                  "}\n";

// Flattens a menu into one list, with "-" for a separator, so that a single comparison covers the
// entries, their order and their grouping.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

} // namespace

// The tests share one temporary directory, which goes away with the object. Each test therefore
// uses file names of its own, and a data-driven test that saves or restores builds the row's tag
// into the name.
class TestDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Only joins the names: nothing is created or checked, which lets a test ask for a path in a
    // directory that does not exist.
    QString path(const QString& name) { return dir.filePath(name); }

    // Names the dialog without a Changed signal, saves it and returns the bytes found on disk. A
    // failed save returns the text "save failed", which then shows up as the actual value in the
    // caller's comparison.
    QByteArray saveNew(Dialog& dialog, const QString& name)
    {
        dialog.SetName(path(name), false);
        if (!dialog.Save())
            return "save failed";
        return TestSupport::readFile(path(name));
    }

private slots:
    // A dialog in which no field was touched still writes every name key with empty braces; the
    // caption is the one left out, because it is empty.
    void newDialogSavesTheDefaultBlock()
    {
        Dialog dialog(nullptr, QString());
        // Has to be checked before saveNew, because SetName on its own already moves the status to
        // StatusChanged.
        QCOMPARE(dialog.GetStatus(), int(StatusNone));
        // A spy counts from its construction on, so it must be in place before the save.
        QSignalSpy saved(&dialog, &DlgObject::Saved);
        const QByteArray expected = "Wendlet:v1.2:Dialog:\n"
                                    "Dialog {\n"
                                    "\tClassHeader {}\n"
                                    "\tClassSource {}\n"
                                    "\tClassName {}\n"
                                    "\tDataHeader {}\n"
                                    "\tDataSource {}\n"
                                    "\tDataName {}\n"
                                    "\tWindowBaseClass {QDialog}\n"
                                    "\tIsModal {TRUE}\n"
                                    "\tWindowFlags {0}\n"
                                    "}\n" +
                                    emptyWidgetSet;
        QCOMPARE(saveNew(dialog, "new.dlg"), expected);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(dialog.GetStatus(), int(StatusSaved));
    }

    // Each row gives the field values and the part of the block that depends on them; dialogBlock
    // adds the fixed lines around it. The base is the index that baseClassTable maps to a class
    // name, for example 1 to QTabDialog.
    void dialogBlock_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("lines"); // between DataName and "}"
        // The IsModal line belongs to bases 0 and 1. The rows for 2, 3, 4 and 9 expect no such
        // line, even where modal is true.
        QTest::newRow("tab dialog, not modal")
            << 1 << false << "" << 0
            << QByteArray("\tWindowBaseClass {QTabDialog}\n\tIsModal {FALSE}\n\tWindowFlags {0}\n");
        QTest::newRow("widget has no modal line")
            << 2 << false << "" << 0 << QByteArray("\tWindowBaseClass {QWidget}\n\tWindowFlags {0}\n");
        // A caption that is not empty gets its line between the base and the flags. The flags are
        // written as a plain decimal number.
        QTest::newRow("frame with caption and flags")
            << 3 << true << "My window" << 40960
            << QByteArray("\tWindowBaseClass {QFrame}\n\tWindowCaption {My window}\n\tWindowFlags {40960}\n");
        // Both custom lines are expected even though their values are empty, unlike the caption,
        // which disappears when empty.
        QTest::newRow("custom writes both custom lines")
            << 4 << true << "" << 0
            << QByteArray(
                   "\tWindowBaseClass {Custom}\n\tCustomBase {}\n\tCustomBaseHeader {}\n\tWindowFlags {0}\n");
        // An index outside the table does not make the save fail; the base name is just written
        // empty.
        QTest::newRow("unknown base")
            << 9 << true << "" << 0 << QByteArray("\tWindowBaseClass {}\n\tWindowFlags {0}\n");
        // The line end is stored as it is inside the braces. Reading turns it into a blank, as
        // restoreDialog shows, so this caption does not survive a save and a load unchanged.
        QTest::newRow("caption with line end")
            << 0 << true << "two\nlines" << 0
            << QByteArray("\tWindowBaseClass {QDialog}\n\tIsModal {TRUE}\n\tWindowCaption "
                          "{two\nlines}\n\tWindowFlags {0}\n");
        // The expected literal is split before "e" on purpose: e is a hex digit, so "\x9fe" in one
        // piece would be read as a single, longer escape.
        QTest::newRow("caption in UTF-8")
            << 0 << true << QString::fromUtf8("Gr\u00f6\u00dfe \u20ac") << 0
            << QByteArray("\tWindowBaseClass {QDialog}\n\tIsModal {TRUE}\n\tWindowCaption {Gr\xc3\xb6\xc3\x9f"
                          "e \xe2\x82\xac}\n\tWindowFlags {0}\n");
    }

    // Builds the expected file from three parts: the fixed header and name lines, the row's own
    // lines, and the empty widget set.
    void dialogBlock()
    {
        QFETCH(int, base);
        QFETCH(bool, modal);
        QFETCH(QString, caption);
        QFETCH(int, flags);
        QFETCH(QByteArray, lines);
        Dialog dialog(nullptr, QString());
        // Six different values, so that two swapped or mixed-up fields would show in the output.
        dialog.ClassHeader = "c.h";
        dialog.ClassSource = "c.cpp";
        dialog.ClassName = "C";
        dialog.DataHeader = "cd.h";
        dialog.DataSource = "cd.cpp";
        dialog.DataName = "CData";
        dialog.WindowBaseClass = base;
        dialog.IsModal = modal;
        dialog.WindowCaption = caption;
        dialog.WindowFlags = flags;
        const QByteArray expected =
            "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {c.h}\n\tClassSource {c.cpp}\n"
            "\tClassName {C}\n\tDataHeader {cd.h}\n\tDataSource {cd.cpp}\n\tDataName {CData}\n" +
            lines + "}\n" + emptyWidgetSet;
        // The tag gives every row a file of its own, so no row can pass on bytes left behind by an
        // earlier one.
        QCOMPARE(saveNew(dialog, QString("block%1.dlg").arg(QTest::currentDataTag())), expected);
    }

    // Each block is placed after a ClassName line inside an otherwise empty Dialog block. The
    // columns that follow hold the complete expected state, so a row also proves that keys it does
    // not mention keep their defaults.
    void restoreDialog_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("customBase");
        QTest::newRow("defaults") << QByteArray("") << 0 << true << 0 << ""
                                  << "";
        QTest::newRow("frame") << QByteArray("WindowBaseClass {QFrame}\n") << 3 << true << 0 << ""
                               << "";
        // A name that is not in the table leaves the base at its default 0 and is no error: the
        // load still succeeds, without any error output.
        QTest::newRow("unknown base keeps QDialog")
            << QByteArray("WindowBaseClass {QMainWindow}\n") << 0 << true << 0 << ""
            << "";
        QTest::newRow("base names are exact")
            << QByteArray("WindowBaseClass {qwidget}\n") << 0 << true << 0 << ""
            << "";
        // Only the exact text TRUE counts as true. The default is true, so the false result proves
        // that the line was read and not skipped.
        QTest::newRow("lower-case modal is false") << QByteArray("IsModal {true}\n") << 0 << false << 0 << ""
                                                   << "";
        // Since true is the default, a lone TRUE line would prove nothing. The FALSE before it
        // forces a change, and the row also shows that the later of two equal keys wins.
        QTest::newRow("modal TRUE") << QByteArray("IsModal {FALSE}\nIsModal {TRUE}\n") << 0 << true << 0 << ""
                                    << "";
        QTest::newRow("flags") << QByteArray("WindowFlags {12288}\n") << 0 << true << 12288 << ""
                               << "";
        QTest::newRow("flags not a number") << QByteArray("WindowFlags {abc}\n") << 0 << true << 0 << ""
                                            << "";
        // CustomBase is kept although the base is QWidget. Reading is more generous here than
        // saving, which writes the custom lines in the row with base 4 and not in those for other
        // bases.
        QTest::newRow("custom lines read for any base")
            << QByteArray("WindowBaseClass {QWidget}\nCustomBase {MyBase}\n") << 2 << true << 0 << ""
            << "MyBase";
        QTest::newRow("caption line end becomes a blank")
            << QByteArray("WindowCaption {two\nlines}\n") << 0 << true << 0 << "two lines"
            << "";
        // Keys are case-sensitive: "classname {x}" must not replace the ClassName that
        // restoreDialog puts in front of the block and checks afterwards.
        QTest::newRow("unknown keys and case")
            << QByteArray("classname {x}\nWhatever {y}\n") << 0 << true << 0 << ""
            << "";
    }

    // Loads a file that has a Dialog block but no WidgetLayout block, which counts as a valid
    // file, and compares each field with the row.
    void restoreDialog()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, base);
        QFETCH(bool, modal);
        QFETCH(int, flags);
        QFETCH(QString, caption);
        QFETCH(QString, customBase);
        // The replacement runs on the finished name, so the tag "modal TRUE" gives
        // restore-modal_TRUE.dlg.
        const QString file = path(QString("restore-%1.dlg").arg(QTest::currentDataTag()).replace(' ', '_'));
        TestSupport::writeFile(file, "Wendlet:v1.2:Dialog:\nDialog {\n\tClassName {Name with blank}\n" +
                                         block + "}\n");
        Dialog dialog(nullptr, QString());
        dialog.SetName(file, false);
        // Collects what Load prints. It is finished before the fields are compared, and err is
        // looked at only after that.
        OutputCapture quiet;
        QVERIFY(dialog.Load());
        quiet.finish();
        QCOMPARE(dialog.GetStatus(), int(StatusLoaded));
        QCOMPARE(dialog.ClassName, QString("Name with blank"));
        QCOMPARE(dialog.WindowBaseClass, base);
        QCOMPARE(dialog.IsModal, modal);
        QCOMPARE(dialog.WindowFlags, flags);
        QCOMPARE(dialog.WindowCaption, caption);
        QCOMPARE(dialog.CustomBase, customBase);
        QVERIFY(quiet.err.isEmpty());
    }

    // Loads a copy of a fixture and saves it again; the result must be identical to the fixture,
    // byte for byte. Working on a copy keeps the fixture itself untouched.
    void roundTripKeepsTheWholeFile()
    {
        const QByteArray original = TestSupport::readFile(TestSupport::fixture("documents/nowidgets.dlg"));
        // Without this check an empty fixture would surface later as a less clear failure.
        QVERIFY(!original.isEmpty());
        const QString file = path("nowidgets.dlg");
        TestSupport::writeFile(file, original);
        Dialog dialog(nullptr, QString());
        dialog.SetName(file, false);
        QVERIFY(dialog.Load());
        QCOMPARE(dialog.ClassName, QString("Settings"));
        QCOMPARE(dialog.WindowBaseClass, int(BaseCustom));
        QCOMPARE(dialog.CustomBase, QString("MyBase"));
        QCOMPARE(dialog.CustomBaseHeader, QString("mybase.h"));
        QCOMPARE(dialog.IsModal, true);
        QCOMPARE(dialog.WindowFlags, 40960);
        // Destroys the content on disk between load and save. Otherwise a Save that wrote nothing
        // at all would pass the final comparison.
        TestSupport::writeFile(file, "overwritten");
        QVERIFY(dialog.Save());
        QCOMPARE(TestSupport::readFile(file), original);
    }

    // Reading accepts loose spacing and CRLF, while saving always produces the one fixed form. The
    // file has no WidgetLayout block, yet the saved one begins it after the Dialog block.
    void untidyDialogBlockIsSavedTidy()
    {
        // CRLF line ends, tabs and line ends in values, a key apart from its brace.
        const QByteArray untidy =
            "Wendlet:v1.2:Dialog:\r\nDialog {\r\n\tClassName\r\n{Mine}\r\n\tWindowCaption "
            "{a\tb\r\nc}\r\n  WindowBaseClass {QWidget}  IsModal {FALSE}\r\n}\r\n";
        const QString file = path("untidy.dlg");
        TestSupport::writeFile(file, untidy);
        Dialog dialog(nullptr, QString());
        dialog.SetName(file, false);
        QVERIFY(dialog.Load());
        QCOMPARE(dialog.ClassName, QString("Mine"));
        // The tab becomes one blank and the CR LF pair becomes one blank too, not two: "a\tb\r\nc"
        // is read as "a b c".
        QCOMPARE(dialog.WindowCaption, QString("a b c"));
        // The value is read for a QWidget as well, but the expected output below has no IsModal
        // line, so it is lost on saving.
        QCOMPARE(dialog.IsModal, false);
        QVERIFY(dialog.Save());
        const QByteArray saved = TestSupport::readFile(file);
        const QByteArray expected =
            "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {}\n\tClassSource {}\n"
            "\tClassName {Mine}\n\tDataHeader {}\n\tDataSource {}\n\tDataName {}\n"
            "\tWindowBaseClass {QWidget}\n\tWindowCaption {a b c}\n\tWindowFlags {0}\n}\n"
            "WidgetLayout {\n";
        // Compares just the beginning, up to the opening of the widget layout. The remainder is
        // only checked for carriage returns.
        QCOMPARE(saved.left(expected.size()), expected);
        QVERIFY(!saved.contains('\r'));
    }

    void randomFilesSaveStably()
    {
        // Whatever a file holds, the first save keeps all that was read: saving what
        // that save wrote gives the same bytes again.
        const char* pieces[] = {"Dialog {",
                                "WidgetLayout {",
                                "Label {",
                                "mod::W {",
                                "Box_Layout-1.2{",
                                "}",
                                "{",
                                "\n",
                                "\r\n",
                                "\t",
                                " ",
                                "ClassName",
                                "WindowBaseClass {QFrame}",
                                "IsModal {FALSE}",
                                "Size {1 2}",
                                "Key",
                                "Text {a\tb\nc}",
                                "Name {x}",
                                "9",
                                ";",
                                "\xc3\xa4",
                                "WindowCaption"};
        // FUZZ_SEED and FUZZ_ROUNDS run longer searches by hand.
        const int seed = qEnvironmentVariableIntValue("FUZZ_SEED");
        // An unset or non-numeric variable reads as 0, and 0 selects the defaults below: seed 4711
        // and 200 rounds. The fixed default seed makes an ordinary run repeatable.
        const int rounds = qEnvironmentVariableIntValue("FUZZ_ROUNDS");
        QRandomGenerator random(seed ? seed : 4711);
        // Lives outside the loop so that the requests of all rounds pile up and can be checked
        // together at the end.
        ScriptedPrompt prompt;
        const QString first = path("fuzz1.dlg");
        const QString second = path("fuzz2.dlg");
        for (int round = 0; round < (rounds ? rounds : 200); ++round) {
            QByteArray text = "Wendlet:v1.2:Dialog:\n";
            // Yields 0 to 39 pieces; with 0 the file is nothing but the header line.
            const int count = int(random.bounded(40));
            // The pieces are joined without a separator, so they also merge into new words: "Key"
            // followed by "Name {x}" reads as "KeyName {x}".
            for (int i = 0; i < count; ++i)
                text += pieces[random.bounded(int(std::size(pieces)))];
            TestSupport::writeFile(first, text);
            OutputCapture quiet;
            Dialog one(nullptr, QString());
            one.SetName(first, false);
            // Load returns true even when it had to stop part of the way; LoadedCompletely is what
            // tells the two cases apart.
            QVERIFY(one.Load());
            // Saving over what was read only in part asks; the answer here is "Replace".
            if (!one.LoadedCompletely())
                prompt.buttonAnswers << 0;
            QVERIFY(one.Save());
            const QByteArray saved = TestSupport::readFile(first);
            TestSupport::writeFile(second, saved);
            // A fresh dialog, so that nothing the first one still holds in memory can hide a loss
            // in the saved file.
            Dialog two(nullptr, QString());
            two.SetName(second, false);
            QVERIFY(two.Load());
            // Whatever Save writes must be readable to the end, even if the random input was not.
            QVERIFY(two.LoadedCompletely());
            QVERIFY(two.Save());
            quiet.finish();
            // On failure the random input is printed percent-encoded, which keeps its line ends,
            // tabs and non-ASCII bytes visible and lets the case be rebuilt.
            QVERIFY2(TestSupport::readFile(second) == saved, text.toPercentEncoding().constData());
        }
        // The only messages: a module widget that cannot be made stops the
        // reading, and saving over that file asks first.
        for (const PromptRequest& request : prompt.requests)
            QVERIFY2((request.text.startsWith("Unknown widget type ") ||
                      request.text.startsWith("The dialog file " + first + " was read only in part: ")) &&
                         request.text.contains("mod::W"),
                     qPrintable(request.text));
    }

    // With no name set there is nothing to read, and that counts as a successful load.
    void loadWithoutFileName()
    {
        Dialog dialog(nullptr, QString());
        QVERIFY(dialog.Load());
        QCOMPARE(dialog.GetStatus(), int(StatusLoaded));
    }

    // The header line has a tag and a version but no type. The load fails with exactly one
    // message, and the status is the StatusChanged that SetName gives, not StatusLoaded.
    void loadWithBadHeader()
    {
        const QString file = path("bad.dlg");
        TestSupport::writeFile(file, "Wendlet:v1.2\n");
        Dialog dialog(nullptr, QString());
        dialog.SetName(file, false);
        ScriptedPrompt prompt;
        QVERIFY(!dialog.Load());
        QCOMPARE(prompt.messageTexts(), QStringList{"Header mismatch, No version or type information"});
        QCOMPARE(prompt.requests.at(0).caption, QString("Error..."));
        QCOMPARE(dialog.GetStatus(), int(StatusChanged));
    }

    // A failed save must return false, show one message naming the file, send no Saved signal and
    // leave the dialog marked as changed, so that unsaved work still counts as unsaved.
    void saveFailureIsReportedAndKeepsTheMark()
    {
        Dialog dialog(nullptr, QString());
        QSignalSpy saved(&dialog, &DlgObject::Saved);
        dialog.SetName(dir.path(), true); // a directory cannot be written as a file
        ScriptedPrompt prompt;
        QVERIFY(!dialog.Save());
        QCOMPARE(prompt.requests.size(), 1);
        QCOMPARE(prompt.requests.at(0).caption, QString("Error..."));
        QCOMPARE(prompt.requests.at(0).file, dir.path());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(dialog.GetStatus(), int(StatusChanged));

        // Save does not create missing directories. The prompt keeps its earlier request, so one
        // more message makes 2.
        dialog.SetName(path("missing-dir/x.dlg"), true);
        QVERIFY(!dialog.Save());
        QCOMPARE(prompt.requests.size(), 2);
        QCOMPARE(saved.count(), 0);
    }

    // Values are stored between braces, and a closing brace inside one is refused. The refusal has
    // to come before the file is opened for writing, since the old content must survive it.
    void unstorableValueIsRefused()
    {
        const QString file = path("kept.dlg");
        TestSupport::writeFile(file, "old content");
        Dialog dialog(nullptr, QString());
        dialog.SetName(file, true);
        dialog.WindowCaption = "a}b";
        ScriptedPrompt prompt;
        QVERIFY(!dialog.Save());
        QCOMPARE(prompt.requests.size(), 1);
        QVERIFY(prompt.requests.at(0).text.startsWith("The window caption"));
        QCOMPARE(TestSupport::readFile(file), QByteArray("old content"));
        QCOMPARE(dialog.GetStatus(), int(StatusChanged));
        // An opening brace is allowed, and it must come back unchanged from a load.
        dialog.WindowCaption = "a{b";
        QVERIFY(dialog.Save());
        // Emptied first, so that the value compared below can only come from the file.
        dialog.WindowCaption.clear();
        QVERIFY(dialog.Load());
        QCOMPARE(dialog.WindowCaption, QString("a{b"));
    }

    // Each result is the Class name, a blank and the Data name. The blank is there even when both
    // names are empty, hence " ". The moc list is the same as the header list.
    void generatedFiles()
    {
        Dialog dialog(nullptr, QString());
        QString sources, headers, moc;
        dialog.GetGeneratedFiles(sources, headers, moc);
        QCOMPARE(sources, QString(" "));
        QCOMPARE(headers, QString(" "));
        QCOMPARE(moc, QString(" "));
        dialog.ClassSource = "a.cpp";
        dialog.DataSource = "ad.cpp";
        dialog.ClassHeader = "a.h";
        dialog.DataHeader = "ad.h";
        // The strings still hold " " from the first call; the exact results show that they are
        // replaced, not appended to.
        dialog.GetGeneratedFiles(sources, headers, moc);
        QCOMPARE(sources, QString("a.cpp ad.cpp"));
        QCOMPARE(headers, QString("a.h ad.h"));
        QCOMPARE(moc, QString("a.h ad.h"));
    }

    // Indexes 0 to 4 are the known bases; 5 and -1 lie just outside on either side and give empty
    // strings. For index 4 the header is CustomBaseHeader put in quotation marks, while the name
    // stays the fixed word "Custom".
    void baseClassTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("header");
        QTest::newRow("0") << 0 << "QDialog"
                           << "<qdialog.h>";
        QTest::newRow("1") << 1 << "QTabDialog"
                           << "<qtabdlg.h>";
        QTest::newRow("2") << 2 << "QWidget"
                           << "<qwidget.h>";
        QTest::newRow("3") << 3 << "QFrame"
                           << "<qframe.h>";
        QTest::newRow("4") << 4 << "Custom"
                           << "\"mybase.h\"";
        QTest::newRow("5") << 5 << ""
                           << "";
        QTest::newRow("-1") << -1 << ""
                            << "";
    }

    void baseClassTable()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, header);
        Dialog dialog(nullptr, QString());
        dialog.WindowBaseClass = type;
        // Set for every row, so the rows with a built-in base also prove that they ignore it.
        dialog.CustomBaseHeader = "mybase.h";
        QCOMPARE(dialog.GetBaseClassName(), name);
        QCOMPARE(dialog.GetBaseClassHeader(), header);
        // The way back from name to index is checked for known bases only; an empty name has no
        // index of its own to return to.
        if (!name.isEmpty())
            QCOMPARE(Dialog::BaseClassFromName(name), type);
    }

    // Follows one dialog through its states. The spy's count runs 0, 1, 2: the second argument of
    // SetName decides about the first signal, showing and hiding add none, and LayoutChanged sends
    // the last.
    void namingAndStatus()
    {
        Dialog dialog(nullptr, QString());
        QSignalSpy changed(&dialog, &DlgObject::Changed);
        dialog.SetName("x.dlg", false);
        QCOMPARE(dialog.GetName(), QString("x.dlg"));
        QCOMPARE(dialog.GetWindow()->windowTitle(), QString("Paneforge: x.dlg"));
        QCOMPARE(dialog.GetWindow()->windowIconText(), QString("Paneforge: x.dlg"));
        // The name change marks the dialog as changed even when the signal is suppressed.
        QCOMPARE(dialog.GetStatus(), int(StatusChanged));
        QCOMPARE(changed.count(), 0);
        dialog.SetName("y.dlg", true);
        QCOMPARE(changed.count(), 1);
        dialog.Show();
        QCOMPARE(dialog.GetStatus(), int(StatusShown));
        QVERIFY(dialog.GetWindow()->isVisible());
        dialog.Raise();
        QCOMPARE(dialog.GetStatus(), int(StatusShown));
        // Closing the window directly must have the same effect on the status as calling Hide, or
        // the menu would go on offering entries for a visible dialog.
        dialog.GetWindow()->close();
        QCOMPARE(dialog.GetStatus(), int(StatusHidden));
        QVERIFY(!dialog.GetWindow()->isVisible());
        dialog.Show();
        dialog.Hide();
        QCOMPARE(dialog.GetStatus(), int(StatusHidden));
        dialog.LayoutChanged();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(dialog.GetStatus(), int(StatusChanged));
        QCOMPARE(changed.last().at(0).value<DlgObject*>(), &dialog);
    }

    // The menu depends on two things: whether the status is hidden, and whether the dialog is in a
    // project. Inside a project "Close" gives way to "Remove" at the end.
    void contextMenus()
    {
        Dialog dialog(nullptr, QString());
        // The dialog was never shown, but its status is not hidden either, so it gets the full
        // menu.
        QCOMPARE(menuTexts(dialog.GetMenu()), (QStringList{"Save", "Save As...", "Close", "-", "Raise"}));
        dialog.Hide();
        QCOMPARE(menuTexts(dialog.GetMenu()), QStringList{"Show"});
        Project owningProject(nullptr, QString());
        const Project* project = &owningProject;
        QVERIFY(dialog.EnterProject(project));
        // Entering the same project twice is refused, so one LeaveProject is enough to get out
        // again.
        QVERIFY(!dialog.EnterProject(project));
        QCOMPARE(menuTexts(dialog.GetMenu()), (QStringList{"Show", "-", "Remove"}));
        dialog.Show();
        QCOMPARE(menuTexts(dialog.GetMenu()),
                 (QStringList{"Save", "Save As...", "-", "Raise", "-", "Remove"}));
        QVERIFY(dialog.LeaveProject(project));
        QVERIFY(!dialog.InProject());
        // Index 2 is "Close" only because the dialog has left the project; inside one, the
        // separator sits at that position.
        dialog.GetMenu()->actions().at(2)->trigger(); // Close
        QCOMPARE(dialog.GetStatus(), int(StatusHidden));
    }

    // Pins the slots that Dialog itself declares, in declaration order. Connections by signature
    // text depend on these exact strings, so renaming a slot or changing a parameter has to be
    // matched here.
    void metaObject()
    {
        const QMetaObject& mo = Dialog::staticMetaObject;
        QCOMPARE(QString(mo.className()), QString("Dialog"));
        QCOMPARE(QString(mo.superClass()->className()), QString("DlgObject"));
        QStringList slotList;
        // Starting at methodOffset leaves out inherited methods. The signals come from the base
        // class, so none may turn up in this range.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            QVERIFY(mo.method(i).methodType() != QMetaMethod::Signal);
            slotList << QString(mo.method(i).methodSignature());
        }
        QCOMPARE(slotList, (QStringList{"Load()", "Save()", "Generate(bool)", "Hide()", "Show()", "Raise()",
                                        "EnterProject(const Project*)", "LeaveProject(const Project*)",
                                        "CPAvailable(bool)", "CutSelectedWidgets()", "CopySelectedWidgets()",
                                        "PasteSelectedWidgets()", "LayoutChanged()",
                                        "RestoreDialog(QString&,QString&)", "RestoreLayout()"}));
    }
};

// Supplies main() with the application object that the windows need. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
