/*
 * Feeds dialog and bitmap fixtures to the code generator and compares its messages, results and
 * the files left behind. One table of refused names drives two tests: the first runs the batch
 * generator in a temporary directory, the second opens the same file in a project window and
 * answers the Generate dialog through a scripted prompt. Both expect exactly one message per file
 * and a directory that holds just the copied fixtures. The last test goes the other way and
 * searches the generated header and source for names that resemble the refused ones yet have to
 * come through.
 */
#include "scriptedprompt.h"
#include "testsupport.h"

#include "codegen/generatedialog.h"
#include "documents/dialog.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Names in a dialog or bitmap file that the generated code itself uses, or
// that clash with each other: generating such a file, with -g or with the
// editor's Generate, names the file and the name and writes nothing. Names
// that compile are generated as they stand.
class TestNames : public QObject
{
    Q_OBJECT

    static QString fixture(const QString& name) { return TestSupport::fixture("codegen/names/" + name); }

    // The fixture and the bitmap the fixtures load, in dir.
    static void copyFixture(const QString& dir, const QString& name)
    {
        // Both files keep their own names, so a fixture that loads logo.bmp finds it next to
        // itself and the listing in untouched() holds for each row.
        for (const QString& file : {name, QStringLiteral("logo.bmp")})
            QVERIFY(TestSupport::writeFile(dir + "/" + file, TestSupport::readFile(fixture(file))));
    }

    // Sorted by name, so that the result can be compared as a list with what untouched() returns.
    static QStringList files(const QString& dir) { return QDir(dir).entryList(QDir::Files, QDir::Name); }
    // What a refused run leaves in dir: what was there.
    static QStringList untouched(const QString& file)
    {
        // Sorting is needed because logo.bmp falls on either side of the fixture: class_data.dlg
        // comes before it, variable_name.dlg after it. files() lists the directory in the same
        // order.
        QStringList names{file, QStringLiteral("logo.bmp")};
        names.sort();
        return names;
    }

    // The fixtures with a name the generated code could not compile, and
    // the message; the bitmap's only with bitmaps.
    static void refusedRows(bool bitmaps)
    {
        // Qt Test needs the columns before the first row. Their names and types have to match the
        // QFETCH lines of both tests that use this table.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // The tests compare whole messages, so these shared pieces have to match the generator's
        // wording to the letter, including the colon and the closing full stop.
        const QString unusable = ": the generated code could not use it as a name.";
        const QString argument = "is an argument of the generated constructor";
        const QString called = "is a function of the base class that the generated code calls";
        // Put together, this row expects: The variable of the widget PushButton_1 "name" is an
        // argument of the generated constructor: the generated code could not use it as a name.
        QTest::newRow("variable name")
            << "variable_name.dlg"
            << "The variable of the widget PushButton_1 \"name\" " + argument + unusable;
        QTest::newRow("variable parent")
            << "variable_parent.dlg"
            << "The variable of the widget Label_1 \"parent\" " + argument + unusable;
        QTest::newRow("variable connect")
            << "variable_connect.dlg"
            << "The variable of the widget PushButton_1 \"connect\" " + called + unusable;
        QTest::newRow("variable a slot")
            << "variable_slot.dlg"
            << "The variable of the widget PushButton_1 \"apply\" is a slot of the dialog" + unusable;
        // The clash involves two widgets but is expected once, told from Label_1's side. A second
        // message for Label_2 would fail both tests, since they compare against a list of one.
        QTest::newRow("variable twice")
            << "variable_twice.dlg"
            << "The variable of the widget Label_1 \"title\" is the variable of the widget Label_2 too" +
                   unusable;
        // This row and the next three depend on the widget having the block that declares the
        // local. Without it the same name is accepted: namesThatCompileAreGenerated() has a
        // label's variable called font.
        QTest::newRow("variable font, with a font") << "variable_font.dlg"
                                                    << "The variable of the widget Label_1 \"font\" is a "
                                                       "local variable of the widget's generated font "
                                                       "block" +
                                                           unusable;
        QTest::newRow("variable normal, with a palette")
            << "variable_palette.dlg"
            << "The variable of the widget Label_1 \"normal\" is a local variable of the widget's generated "
               "palette block" +
                   unusable;
        QTest::newRow("variable pixmap, with a bitmap")
            << "variable_pixmap.dlg"
            << "The variable of the widget Label_1 \"pixmap\" is a local variable of the widget's generated "
               "bitmap block" +
                   unusable;
        QTest::newRow("variable tab, with tabs") << "variable_tab.dlg"
                                                 << "The variable of the widget TabBar_1 \"tab\" is a local "
                                                    "variable of the widget's generated tab "
                                                    "block" +
                                                        unusable;
        QTest::newRow("variable a layout's local")
            << "variable_layout.dlg"
            << "The variable of the widget Label_1 \"paneforge_layout_1\" is a local variable of the "
               "generated "
               "layout code" +
                   unusable;
        QTest::newRow("variable Q_OBJECT") << "variable_macro.dlg"
                                           << "The variable of the widget Label_1 \"Q_OBJECT\" is a macro "
                                              "where the generated code is compiled" +
                                                  unusable;
        QTest::newRow("variable a class")
            << "variable_class.dlg"
            << "The variable of the widget Label_1 \"QLabel\" is a class the generated code names" + unusable;
        QTest::newRow("variable an include guard")
            << "variable_guard.dlg"
            << "The variable of the widget Label_1 \"VariableGuardData_included\" is the include guard of a "
               "generated header" +
                   unusable;
        // A slot name is followed by parentheses where it is declared, so a function-like macro
        // such as SIGNAL would expand there. As a plain variable such a name can pass, as SLOT
        // does in namesThatCompileAreGenerated().
        QTest::newRow("slot SIGNAL") << "slot_macro.dlg"
                                     << "The slot of a connection of the widget PushButton_1 \"SIGNAL\" is a "
                                        "macro where the generated "
                                        "code is compiled" +
                                            unusable;
        QTest::newRow("slot resize") << "slot_function.dlg"
                                     << "The slot of a connection of the widget PushButton_1 \"resize\" " +
                                            called + unusable;
        // The preprocessor splits macro arguments at commas outside parentheses, so "done,1()"
        // would arrive as "done" and "1()". A comma between the parentheses of a signature does
        // not split it.
        QTest::newRow("base class slot with a comma")
            << "slot_comma.dlg"
            << "The slot of a connection of the widget PushButton_1, \"done,1()\", holds a comma outside "
               "parentheses, which would give SIGNAL() or SLOT() two arguments: the generated code could not "
               "compile it.";
        // Here the two clashing names belong to the same widget: its variable and the data name of
        // its bitmap are both "logo".
        QTest::newRow("data name the variable")
            << "data_variable.dlg"
            << "The variable of the widget Label_1 \"logo\" is a data name of the widget's bitmap" + unusable;
        QTest::newRow("data name pixmap") << "data_pixmap.dlg"
                                          << "The bitmap of the widget Label_1 is loaded from data, but the "
                                             "data variable name \"pixmap\" is "
                                             "a local variable of the widget's generated bitmap block.";
        // In this row and the next the name at fault is the widget's own, which the generated code
        // falls back on when no variable is given.
        QTest::newRow("name no identifier")
            << "name_form.dlg"
            << "The widget \"my label\" has no variable, and its name is no C++ identifier: the generated "
               "code "
               "could not name it. Give it a variable or a name of letters, digits and \"_\".";
        QTest::newRow("name a layout's local")
            << "name_layout.dlg"
            << "The local variable of the widget layout_1 \"paneforge_layout_1\" is a local variable of the "
               "generated layout code" +
                   unusable;
        // With both names equal, the generated declaration would name one class as its own base,
        // which C++ does not allow.
        QTest::newRow("class name the data class name")
            << "class_data.dlg"
            << "The class name \"ClassData\" is the data class name too, so the class would derive from "
               "itself" +
                   unusable;
        // The "files_" at the start of this fixture's name and the next one's matters:
        // editorRefusesThemToo() takes it as the sign that the Generate dialog itself turns the
        // file down. Keep it for new rows about file names, and off the others.
        QTest::newRow("two headers one file")
            << "files_twice.dlg"
            << "The class header file name files_twice.h and the data class header file name files_twice.h "
               "name one file: one generated file would overwrite the other.";
        QTest::newRow("file name ending the banner") << "files_comment.dlg"
                                                     << "The data class source file name files*/comment.cpp "
                                                        "holds \"*/\", which would end the comment at "
                                                        "the top of the generated file.";
        // The editor test casts the object it opens to Dialog, so this .pix row is meant for the
        // batch run alone.
        if (bitmaps)
            QTest::newRow("bitmap arrays of one name")
                << "pixmap_names.pix"
                << "The data variable and the data length variable have the same name \"logo\": nothing "
                   "generated";
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this once before the other tests, so the windows opened later start from
        // this font and not from the desktop's default.
        QFont font(QStringLiteral("helvetica"), 12, QFont::Normal, false);
        font.setStyleHint(QFont::Helvetica);
        QApplication::setFont(font);
    }

    void refusedNames_data() { refusedRows(true); }

    void refusedNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        copyFixture(dir.path(), file);
        // The file is passed as a bare name, which is why the expected error line begins with that
        // name and no directory.
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", file});
        // The full list of error lines is compared, so a second message or a stray warning among
        // them fails the row as well.
        QCOMPARE(run.errorLines(), QStringList{file + ": " + message});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(files(dir.path()), untouched(file));
    }

    // The editor's Generate asks the same check after its dialog, which
    // itself refuses the file names it shows.
    void editorRefusesThemToo_data() { refusedRows(false); }
    void editorRefusesThemToo()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        copyFixture(dir.path(), file);
        // OpenObject() gets the bare file name below, so the process has to stand in the temporary
        // directory while the window is open.
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QStringList messages;
        bool generated = true;
        // Stays false if the scripted answer never runs. Rows that expect true therefore also
        // prove that a dialog came up and was accepted.
        bool namesTaken = false;
        {
            // The inner block ends the life of the prompt and the window before the directory is
            // changed back and the results are compared.
            ProjectWnd window;
            auto* dialog = qobject_cast<Dialog*>(window.OpenObject(file, nullptr));
            QVERIFY(dialog && dialog->GetWindow());
            ScriptedPrompt prompt;
            // Clicks Generate as a user would and then reads what became of the dialog. If it
            // turned the names down it was not accepted, so its result is still Rejected, and
            // returning that answers the prompt like a cancel.
            prompt.dialogAnswers << [&namesTaken](QDialog* d) {
                if (auto* generate = qobject_cast<GenerateDialog*>(d))
                    for (QPushButton* b : generate->findChildren<QPushButton*>())
                        if (b->text() == QLatin1String("Generate"))
                            b->click();
                namesTaken = d->result() == QDialog::Accepted;
                return d->result();
            };
            generated = dialog->Generate(false);
            // Copied into the outer variable because the prompt is gone by the time the messages
            // are compared.
            messages = prompt.messageTexts();
        }
        // Comes before the comparisons because a failing QCOMPARE returns from the function at
        // once.
        QDir::setCurrent(oldDir);
        // Refused in the dialog, the generation is cancelled; after it, it fails.
        QCOMPARE(namesTaken, !file.startsWith(QLatin1String("files_")));
        // Generate() returns true for a cancelled run and false for a failed one. For
        // files_twice.dlg namesTaken is false and generated has to be true; for variable_name.dlg
        // it is the reverse.
        QCOMPARE(generated, !namesTaken);
        // The editor's message has no file name in front, unlike the error line of the batch run.
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(files(dir.path()), untouched(file));
    }

    // Names that only look like the code's own compile where they stand: a
    // variable named like a block's local on a widget without that block, a
    // function-like macro as a variable, slots named like the constructor's
    // arguments, one data name for the bitmaps of two widgets (each block
    // declares its own) and a variable named like the dialog's class.
    void namesThatCompileAreGenerated()
    {
        QTemporaryDir dir;
        const QString file = QStringLiteral("names_that_compile.dlg");
        copyFixture(dir.path(), file);
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", file});
        QCOMPARE(run.errorLines(), QStringList());
        QCOMPARE(run.exitCode, 0);
        // The lines are matched with their indentation and line end, so a change of the generated
        // layout shows up here too. QVERIFY2 prints the line that was not found.
        const QByteArray header = TestSupport::readFile(dir.path() + "/names_that_compiledata.h");
        for (const char* line :
             {"    virtual void parent();\n", "    virtual void name();\n", "    QLabel* font;\n",
              "    QLabel* pixmap;\n", "    QPushButton* SLOT;\n", "    QLabel* NamesThatCompile;\n"})
            QVERIFY2(header.contains(line), line);
        const QByteArray source = TestSupport::readFile(dir.path() + "/names_that_compiledata.cpp");
        // A function-like macro expands only when a parenthesis follows. In connect( SLOT, ...,
        // SLOT(name()) ) the first SLOT therefore remains the variable while the second becomes
        // the macro call.
        for (const char* line : {"\tfont = new QLabel( this, \"Label_1\" );\n",
                                 "\tconnect( SLOT, SIGNAL(clicked()), SLOT(name()) );\n",
                                 "\tconnect( SLOT, SIGNAL(pressed()), SLOT(parent()) );\n"})
            QVERIFY2(source.contains(line), line);
        // Two widgets share the data name, so the load has to appear twice, once in each widget's
        // block.
        QCOMPARE(source.count("\t\tpixmap.loadFromData( shared_data , shared_len );\n"), 2);
    }
};

// Supplies a main() that creates the QApplication the widgets need. The moc output is included
// after it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestNames)
#include "tst_names.moc"
