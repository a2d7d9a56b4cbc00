/*
 * Makes settings through the property dialog, then saves the document, generates its classes and
 * compares the results with fixture files. Two tests cover a whole dialog each and also load the
 * fixture, confirm it with OK and save it again, which must give the same file. A table-driven
 * test checks which values survive saving and loading for each kind of base class. File names are
 * relative, so init() must enter a temporary directory before a test and cleanup() must leave it
 * afterwards.
 */
#include "codegentest.h"
#include "dialogproptest.h"
#include "scriptedprompt.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace DialogPropTest;

// Settings made in the dialog property dialog reach the dialog file and the
// generated classes.
class TestDialogPropFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    // Remembered by init() so that cleanup() can step out of the temporary directory before it is
    // removed.
    QString previousDir;

    // Saves the document and compares its file; generates its four files and
    // compares them with the banner time masked.
    static void compareFiles(Dialog& d, const QString& base)
    {
        QVERIFY(d.Save());
        QCOMPARE(TestSupport::readFile(d.GetName()),
                 TestSupport::readFile(TestSupport::fixture("properties/" + base + ".dlg")));
        QVERIFY(d.Generate(true));
        // Pairs each generated file with the ending of its fixture. The names come from the
        // document: typing the class name "Options" gives Options.h, Options.cpp, OptionsData.h
        // and OptionsData.cpp, all in the temporary directory.
        const struct
        {
            QString file;
            const char* golden;
        } files[] = {{d.ClassHeader, "_class_header"},
                     {d.ClassSource, "_class_source"},
                     {d.DataHeader, "_data_header"},
                     {d.DataSource, "_data_source"}};
        for (const auto& f : files)
            QCOMPARE(
                CodegenTest::masked(TestSupport::readFile(f.file)),
                TestSupport::readFile(TestSupport::fixture("properties/" + base + f.golden + ".golden")));
    }

    // The saved file read into a new document, through the dialog with OK
    // and saved again, gives the same file.
    static void compareReopened(const QString& base)
    {
        Dialog d(nullptr, QString());
        d.SetName("reopened.dlg", false);
        QFile::copy(TestSupport::fixture("properties/" + base + ".dlg"), "reopened.dlg");
        // QFile::copy takes over the permissions of its source. If the fixtures are read-only, the
        // copy would be too, and Save() could not write to it.
        QFile::setPermissions("reopened.dlg", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(d.Load());
        ScriptedPrompt prompt;
        // The empty callback edits nothing, so any difference in the saved file would come from
        // loading, from OK or from saving.
        QCOMPARE(run(prompt, d, {}, true), 1);
        QVERIFY(d.Save());
        QCOMPARE(TestSupport::readFile("reopened.dlg"),
                 TestSupport::readFile(TestSupport::fixture("properties/" + base + ".dlg")));
    }

private slots:
    void init()
    {
        // QtTest calls this before every test and every table row, so no row finds files left by
        // another.
        dir = new QTemporaryDir;
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir->path());
    }

    void cleanup()
    {
        // The directory is left before it is deleted, since some platforms refuse to remove the
        // current directory of a process.
        QDir::setCurrent(previousDir);
        delete dir;
    }

    void tabDialogWithFixedSize()
    {
        Dialog d(nullptr, QString());
        d.SetName("options.dlg", false);
        ScriptedPrompt prompt;
        QCOMPARE(run(
                     prompt, d,
                     [](DialogPropDialog* p) {
                         button(p, "BasePage", "RadioButton_6")->click();
                         // A new document is modal, so this click clears the flag.
                         button(p, "BasePage", "CheckBox_2")->click();
                         QTest::keyClicks(edit(p, "GenPage", "LineEdit_1"), "Options");
                         QTest::keyClicks(edit(p, "WindowPage", "LineEdit_2"), "Options");
                         button(p, "WindowPage", "RadioButton_4")->click();
                         button(p, "WindowPage", "CheckBox_4")->click();
                         button(p, "WindowPage", "CheckBox_5")->click();
                         // The position fields already hold -1. retype replaces that text, where
                         // plain key clicks would add to it.
                         retype(edit(p, "GeometryPage", "LineEdit_3"), "10");
                         retype(edit(p, "GeometryPage", "LineEdit_4"), "20");
                         retype(edit(p, "GeometryPage", "LineEdit_5"), "300");
                         retype(edit(p, "GeometryPage", "LineEdit_6"), "200");
                         // Fixed size copies the width and height texts into the limits as they
                         // stand, so it has to follow the edits: both limits become 300 x 200.
                         button(p, "GeometryPage", "PushButton_1")->click();
                     },
                     true),
                 1);
        compareFiles(d, "tabdialog");
        QCOMPARE(prompt.messageTexts(), QStringList());
        compareReopened("tabdialog");
    }

    void customBaseWithVariableSize()
    {
        Dialog d(nullptr, QString());
        d.SetName("panel.dlg", false);
        // A new document has a minimum of 0 x 0 already. Starting from 50 x 50 makes the reset by
        // the variable size button show in the file.
        d.WidgetSet->SetMinSize(QSize(50, 50));
        ScriptedPrompt prompt;
        QCOMPARE(run(
                     prompt, d,
                     [](DialogPropDialog* p) {
                         // Must come before the typing: the custom edits are disabled for other
                         // bases and would not take the keys.
                         button(p, "BasePage", "RadioButton_10")->click();
                         QTest::keyClicks(edit(p, "BasePage", "LineEdit_1"), "MyPanel");
                         QTest::keyClicks(edit(p, "BasePage", "LineEdit_2"), "mypanel.h");
                         QTest::keyClicks(edit(p, "GenPage", "LineEdit_1"), "Panel");
                         button(p, "WindowPage", "RadioButton_5")->click();
                         retype(edit(p, "GeometryPage", "LineEdit_5"), "250");
                         retype(edit(p, "GeometryPage", "LineEdit_6"), "120");
                         button(p, "GeometryPage", "PushButton_2")->click();
                     },
                     true),
                 1);
        compareFiles(d, "custom");
        QCOMPARE(prompt.messageTexts(), QStringList());
        compareReopened("custom");
    }

    // What the file keeps only for some kinds is gone after saving and
    // reading again; the pages store it all the same.
    void keptOnlyForSomeKinds_data()
    {
        // The columns for modal and custom give what is read back from the file, not what was set:
        // each row clears the modal flag and fills in both custom texts.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("custom");
        QTest::newRow("QFrame drops the custom texts") << "RadioButton_8" << 3 << true << "";
        QTest::newRow("QWidget drops the modal flag") << "RadioButton_7" << 2 << true << "";
        QTest::newRow("QDialog keeps the modal flag") << "RadioButton_5" << 0 << false << "";
        // The modal flag comes back true here as well, although it was cleared; of these four
        // kinds only QDialog keeps it.
        QTest::newRow("Custom keeps the custom texts") << "RadioButton_10" << 4 << true << "Base base.h";
    }

    void keptOnlyForSomeKinds()
    {
        QFETCH(QString, radio);
        QFETCH(int, kind);
        QFETCH(bool, modal);
        QFETCH(QString, custom);
        Dialog d(nullptr, QString());
        d.SetName("kinds.dlg", false);
        ScriptedPrompt prompt;
        run(
            prompt, d,
            [&radio](DialogPropDialog* p) {
                // The custom base is chosen first to enable the edits, then the row's own kind. In
                // the Custom row the second click leaves the checked button checked.
                button(p, "BasePage", "RadioButton_10")->click();
                edit(p, "BasePage", "LineEdit_1")->setText("Base");
                edit(p, "BasePage", "LineEdit_2")->setText("base.h");
                button(p, "BasePage", radio.toLatin1())->click();
                button(p, "BasePage", "CheckBox_2")->click();
            },
            true);
        QCOMPARE(d.CustomBase + ' ' + d.CustomBaseHeader, QStringLiteral("Base base.h"));
        QCOMPARE(d.IsModal, false);
        QVERIFY(d.Save());
        // A second document, so the values can only come from the file and not from the one just
        // edited.
        Dialog reopened(nullptr, QString());
        reopened.SetName("kinds.dlg", false);
        QVERIFY(reopened.Load());
        QCOMPARE(reopened.WindowBaseClass, kind);
        QCOMPARE(reopened.IsModal, modal);
        // Two empty texts joined by a blank leave just that blank; trimming makes it equal the
        // empty column.
        QCOMPARE((reopened.CustomBase + ' ' + reopened.CustomBaseHeader).trimmed(), custom);
    }
};

QTEST_MAIN(TestDialogPropFiles)
#include "tst_dialogpropfiles.moc"
