/*
 * Each test fills a fresh temporary directory with dialog files, either fixtures as they are or
 * altered in one place, has TestSupport::runBatch run the generator there, and then checks the
 * error lines, the exit code and the files left behind. Generated text is compared with the golden
 * fixtures after CodegenTest::masked has been applied to it. A function ending in _data supplies
 * the rows that the function of the same name fetches by column name. The last test also generates
 * inside this process, through a ProjectWnd, and compares the two results. Tests share no files;
 * what they have in common is the application font set at the start.
 */
#include "codegentest.h"
#include "testsupport.h"

#include "documents/dialog.h"
#include "shell/projectwnd.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

// `paneforge -g` end to end: every file of every dialog named, written as
// the goldens say, existing class files kept, failures reported on standard
// error with a non-zero exit status.
class TestBatch : public QObject
{
    Q_OBJECT

    static void copyFixture(const QString& dir, const QString& name)
    {
        // QVERIFY returns from this helper only. When the copy fails the test is marked as failed,
        // but the calling function goes on to its next line.
        QVERIFY(TestSupport::writeFile(dir + "/" + name,
                                       TestSupport::readFile(TestSupport::fixture("codegen/" + name))));
    }

    // Reads input dialogs as well as expected output: a test that needs an altered dialog starts
    // from golden("empty.dlg") or golden("options.dlg") and edits the bytes in memory.
    static QByteArray golden(const QString& name)
    {
        return TestSupport::readFile(TestSupport::fixture("codegen/" + name));
    }

    // Directories are not listed, and the result is sorted by name, so a literal list compared
    // with it must be in that order: options.cpp, options.dlg, options.h, optionsdata.cpp,
    // optionsdata.h.
    static QStringList files(const QString& dir) { return QDir(dir).entryList(QDir::Files, QDir::Name); }

private slots:
    // Qt Test calls this once before the first test function. Sizes measured from text depend on
    // the font, so autoResizingWidgetsMeasureAsInTheEditor needs it set before it opens its
    // window.
    void initTestCase()
    {
        // The editor in this process measures with the program's font.
        QFont font(QStringLiteral("helvetica"), 12, QFont::Normal, false);
        // The hint steers Qt to a similar sans-serif face where no font named helvetica is
        // installed.
        font.setStyleHint(QFont::Helvetica);
        QApplication::setFont(font);
    }

    void everyFileOfEveryDialog()
    {
        QTemporaryDir dir;
        copyFixture(dir.path(), "options.dlg");
        copyFixture(dir.path(), "empty.dlg");
        // Both dialogs are named in one run, so this also covers a run that goes on to a second
        // file after finishing the first.
        const TestSupport::BatchRun run =
            TestSupport::runBatch(dir.path(), {"-g", "options.dlg", "empty.dlg"});
        QCOMPARE(run.errorLines(), QStringList());
        QCOMPARE(run.exitCode, 0);
        const struct
        {
            const char* file;
            // The golden names follow no single pattern (emptydata.h is checked against
            // data_empty_header.golden), hence a table of pairs instead of a name built from the
            // file.
            const char* golden;
        } expected[] = {
            {"options.h", "options_class_header.golden"},
            {"options.cpp", "options_class_source.golden"},
            {"optionsdata.h", "options_data_header.golden"},
            {"optionsdata.cpp", "options_data_source.golden"},
            {"empty.h", "empty_class_header.golden"},
            {"empty.cpp", "empty_class_source.golden"},
            {"emptydata.h", "data_empty_header.golden"},
            {"emptydata.cpp", "data_empty_source.golden"},
        };
        for (const auto& e : expected) {
            const QByteArray text = TestSupport::readFile(dir.path() + "/" + e.file);
            // The time in the banner is checked on the text as written; the comparison that
            // follows uses the masked text, so a golden file need not match the moment of the run.
            QVERIFY2(CodegenTest::isBannerTime(CodegenTest::bannerTime(text)), e.file);
            QCOMPARE(CodegenTest::masked(text), golden(e.golden));
        }
        // Two dialogs plus four generated files for each make 2 + 2 * 4 = 10; a stray extra file,
        // such as a backup, would fail here.
        QCOMPARE(files(dir.path()).size(), 10);
        // The dialog files themselves are not touched.
        QCOMPARE(TestSupport::readFile(dir.path() + "/options.dlg"), golden("options.dlg"));
    }

    void existingClassFilesAreKept()
    {
        QTemporaryDir dir;
        copyFixture(dir.path(), "options.dlg");
        // Neither text carries the generator's marker, yet the run succeeds: an existing class
        // pair is kept without an error, whereas a Data file without the marker makes the run
        // fail, as foreignFileIsLeftAlone shows.
        QVERIFY(TestSupport::writeFile(dir.path() + "/options.h", "// my own header\n"));
        QVERIFY(TestSupport::writeFile(dir.path() + "/options.cpp", "// my own code\n"));
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", "options.dlg"});
        QCOMPARE(run.errorLines(), QStringList());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(files(dir.path()), QStringList({"options.cpp", "options.dlg", "options.h", "optionsdata.cpp",
                                                 "optionsdata.h"}));
        QCOMPARE(TestSupport::readFile(dir.path() + "/options.h"), QByteArray("// my own header\n"));
        QCOMPARE(TestSupport::readFile(dir.path() + "/options.cpp"), QByteArray("// my own code\n"));
        // The Data source is generated although the class files were kept; the two pairs are
        // handled separately.
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.path() + "/optionsdata.cpp")),
                 golden("options_data_source.golden"));
    }

    // One class file without the other (a run cut short, a file removed by
    // hand): the one there may hold the developer's code, so the missing one
    // is named and the run fails at every run until the pair is whole; the
    // Data files are still generated.
    void classFileAloneFailsTheRun_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("message");
        QTest::newRow("header alone") << "options.h"
                                      << "options.dlg: The class header options.h exists, but its source "
                                         "options.cpp does not, so the class files were not written: restore "
                                         "options.cpp, or remove options.h to have both generated again.";
        QTest::newRow("source alone") << "options.cpp"
                                      << "options.dlg: The class source options.cpp exists, but its header "
                                         "options.h does not, so the class files were not written: restore "
                                         "options.h, or remove options.cpp to have both generated again.";
    }

    void classFileAloneFailsTheRun()
    {
        QFETCH(QString, present);
        QFETCH(QString, message);
        QTemporaryDir dir;
        copyFixture(dir.path(), "options.dlg");
        QVERIFY(TestSupport::writeFile(dir.path() + "/" + present, "// mine\n"));
        // What must remain after each run: the dialog, the one class file and both Data files. The
        // list is sorted because files() sorts, and the place of the class file depends on the
        // row: options.cpp comes before options.dlg, options.h after it.
        QStringList left{"options.dlg", present, "optionsdata.cpp", "optionsdata.h"};
        left.sort();
        // The second pass starts with the Data files of the first already in place. It must give
        // the same message and exit code, so the failure does not fade once part of the output
        // exists.
        for (int run = 0; run < 2; ++run) {
            const TestSupport::BatchRun batch = TestSupport::runBatch(dir.path(), {"-g", "options.dlg"});
            QCOMPARE(batch.errorLines(), QStringList{message});
            QCOMPARE(batch.exitCode, 1);
            QCOMPARE(files(dir.path()), left);
            QCOMPARE(TestSupport::readFile(dir.path() + "/" + present), QByteArray("// mine\n"));
            QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.path() + "/optionsdata.cpp")),
                     golden("options_data_source.golden"));
        }
        // With the lone file gone neither class file exists, which is the ordinary first-time
        // case, so the next run writes both and succeeds.
        QVERIFY(QFile::remove(dir.path() + "/" + present));
        const TestSupport::BatchRun whole = TestSupport::runBatch(dir.path(), {"-g", "options.dlg"});
        QCOMPARE(whole.errorLines(), QStringList());
        QCOMPARE(whole.exitCode, 0);
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.path() + "/options.h")),
                 golden("options_class_header.golden"));
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.path() + "/options.cpp")),
                 golden("options_class_source.golden"));
    }

    void unwritableFileFailsTheRun()
    {
        QTemporaryDir dir;
        copyFixture(dir.path(), "options.dlg");
        copyFixture(dir.path(), "empty.dlg");
        // A directory of that name cannot be opened as a file for writing. files() would not show
        // it, so the checks below look at single files instead.
        QVERIFY(QDir(dir.path()).mkdir("emptydata.h")); // in the way of the Data header
        // The dialog that fails is named first, so finding optionsdata.h afterwards proves that
        // its failure does not end the run.
        const TestSupport::BatchRun run =
            TestSupport::runBatch(dir.path(), {"-g", "empty.dlg", "options.dlg"});
        QCOMPARE(run.errorLines().size(), 1);
        // Only the start of the message is compared; the reason that follows the colon is not
        // fixed by this test.
        QVERIFY2(run.errorLines().first().startsWith("empty.dlg: Cannot write the file emptydata.h: "),
                 qPrintable(run.errorLines().first()));
        QVERIFY(run.exitCode != 0);
        // The Data source of that dialog is skipped; the other dialog is still generated.
        QVERIFY(!QFile::exists(dir.path() + "/emptydata.cpp"));
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.path() + "/optionsdata.h")),
                 golden("options_data_header.golden"));
    }

    // A dialog file cannot make generation replace a file it did not write.
    void foreignFileIsLeftAlone()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("forms"));
        QVERIFY(TestSupport::writeFile(dir.path() + "/precious.txt", "mine\n"));
        QByteArray text = golden("empty.dlg");
        text.replace("\tDataHeader {emptydata.h}\n", "\tDataHeader {../precious.txt}\n");
        QVERIFY(TestSupport::writeFile(dir.path() + "/forms/empty.dlg", text));
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path() + "/forms", {"-g", "empty.dlg"});
        QCOMPARE(run.errorLines(),
                 QStringList{"empty.dlg: The file ../precious.txt was left as it is: it was not generated by "
                             "Paneforge (its first lines do not hold \"--- Paneforge generated file ---\"). "
                             "Generating replaces only files it wrote; remove or rename the file, or choose "
                             "another name, and generate again."});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(TestSupport::readFile(dir.path() + "/precious.txt"), QByteArray("mine\n"));
        // The class files were written all the same, but emptydata.cpp was not: when the Data
        // header is refused, the Data source is skipped with it.
        QCOMPARE(files(dir.path() + "/forms"), QStringList({"empty.cpp", "empty.dlg", "empty.h"}));
        // Generated once, the Data files are regenerated at every run.
        QVERIFY(TestSupport::writeFile(dir.path() + "/forms/empty.dlg", golden("empty.dlg")));
        // The class files of the first run are now an existing pair and are kept, while the Data
        // pair is created, so this run succeeds.
        QCOMPARE(TestSupport::runBatch(dir.path() + "/forms", {"-g", "empty.dlg"}).exitCode, 0);
        // Now the source is the foreign file, the reverse of the case above. Its text lacks the
        // generator's marker, so the run must refuse it and also leave the header, which it could
        // have replaced, byte for byte as it was.
        QVERIFY(TestSupport::writeFile(dir.path() + "/forms/emptydata.cpp", "stale\n"));
        const QByteArray header = TestSupport::readFile(dir.path() + "/forms/emptydata.h");
        QCOMPARE(TestSupport::runBatch(dir.path() + "/forms", {"-g", "empty.dlg"}).exitCode, 1);
        QCOMPARE(TestSupport::readFile(dir.path() + "/forms/emptydata.cpp"), QByteArray("stale\n"));
        QCOMPARE(TestSupport::readFile(dir.path() + "/forms/emptydata.h"), header);
        // Removing the foreign file is one of the ways out that the message offers, and it is
        // enough to make the next run succeed.
        QVERIFY(QFile::remove(dir.path() + "/forms/emptydata.cpp"));
        QCOMPARE(TestSupport::runBatch(dir.path() + "/forms", {"-g", "empty.dlg"}).exitCode, 0);
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.path() + "/forms/emptydata.h")),
                 golden("data_empty_header.golden"));
    }

    void emptyNamesAreReported()
    {
        QTemporaryDir dir;
        QByteArray text = golden("empty.dlg");
        text.replace("\tDataHeader {emptydata.h}\n", "\tDataHeader {}\n");
        QVERIFY(TestSupport::writeFile(dir.path() + "/noname.dlg", text));
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", "noname.dlg"});
        // One emptied field gives two messages, in this order. The run stops before writing
        // anything for the dialog, class files included, as the file list below confirms.
        QCOMPARE(run.errorLines(),
                 QStringList({"noname.dlg: Dialog data class header file name not specified",
                              "noname.dlg: Dialog data header file name not specified"}));
        QVERIFY(run.exitCode != 0);
        QCOMPARE(files(dir.path()), QStringList({"noname.dlg"}));
    }

    // A dialog file that stopped reading early (a module widget whose module
    // is not loaded) generates nothing: the files generated from it before
    // stay as they were, and the run fails.
    void readInPartGeneratesNothing()
    {
        QTemporaryDir dir;
        QByteArray text = TestSupport::readFile(TestSupport::fixture("modules/mixer.dlg"));
        QByteArray whole = text;
        // The complete dialog is made by cutting the Dial section out of the fixture, up to the
        // start of the PushButton section. If Dial began at byte 100 and PushButton at 160, 60
        // bytes would go. This relies on the first PushButton in the fixture coming after the
        // Dial.
        const int dial = int(whole.indexOf("TestWidgets::Dial {"));
        whole.remove(dial, whole.indexOf("PushButton {") - dial);
        const QString file = dir.path() + "/mixer.dlg";
        QVERIFY(TestSupport::writeFile(file, whole));
        QCOMPARE(TestSupport::runBatch(dir.path(), {"-g", "mixer.dlg"}).exitCode, 0);
        const QStringList generated{"mixer.h", "mixer.cpp", "mixerdata.h", "mixerdata.cpp"};
        QHash<QString, QByteArray> before;
        for (const QString& name : generated) {
            // Still the generator's files, so that a new run would replace them.
            const QByteArray good = TestSupport::readFile(dir.path() + "/" + name) + "// good\n";
            // The extra line goes at the end so that the first lines, by which the generator knows
            // its own files, stay intact. A file written again would lose it, which the comparison
            // with before would show.
            QVERIFY(TestSupport::writeFile(dir.path() + "/" + name, good));
            before.insert(name, good);
        }

        // The same file name now holds the dialog with the Dial, whose module the run cannot find,
        // so reading stops at that widget.
        QVERIFY(TestSupport::writeFile(file, text));
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", "mixer.dlg"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(
            run.errorLines(),
            QStringList({"No module for name: TestWidgets",
                         "mixer.dlg: Unknown widget type TestWidgets::Dial: the widgets from there on were "
                         "not read.",
                         "mixer.dlg: Nothing generated: mixer.dlg was read only in part (the widgets from "
                         "the unknown widget type TestWidgets::Dial on were not read), so its generated "
                         "files are kept as they are."}));
        for (const QString& name : generated)
            QCOMPARE(TestSupport::readFile(dir.path() + "/" + name), before.value(name));
        // The dialog file must not be written back either: a document read only in part would lose
        // the widgets that were not read.
        QCOMPARE(TestSupport::readFile(file), text);
    }

    // However often a run names a file, directly or as a project member, its
    // one document is generated once.
    void eachFileIsGeneratedOnce_data()
    {
        // Each row is the list of arguments that follows -g. Every row reaches noname.dlg twice,
        // by name, by another path, through a link or through a project.
        QTest::addColumn<QStringList>("files");
        QTest::newRow("named twice") << QStringList{"noname.dlg", "noname.dlg"};
        QTest::newRow("named by another path") << QStringList{"noname.dlg", "./noname.dlg"};
        QTest::newRow("named through a link") << QStringList{"noname.dlg", "link.dlg"};
        QTest::newRow("named, then a member") << QStringList{"noname.dlg", "p.prj"};
        QTest::newRow("a member, then named") << QStringList{"p.prj", "noname.dlg"};
        QTest::newRow("a member of two projects") << QStringList{"p.prj", "q.prj"};
    }

    void eachFileIsGeneratedOnce()
    {
        // This local variable hides the static function files(), which therefore cannot be called
        // in this test.
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        QByteArray text = golden("empty.dlg");
        // The empty header name is what makes generations countable: each one reports two errors,
        // so a document generated twice would give four lines.
        text.replace("\tDataHeader {emptydata.h}\n", "\tDataHeader {}\n");
        QVERIFY(TestSupport::writeFile(dir.path() + "/noname.dlg", text));
        // The first argument is the target and the second the link. The target is relative, so on
        // Unix it is resolved from the directory holding the link, not from the current directory
        // of the test.
        QVERIFY(QFile::link("noname.dlg", dir.path() + "/link.dlg"));
        // Both projects are written for every row, but only those named in the row take part in
        // the run.
        for (const char* name : {"p", "q"})
            QVERIFY(TestSupport::writeFile(dir.path() + "/" + name + ".prj",
                                           "Wendlet:v1.2:Project:\nProject {\nName {" + QByteArray(name) +
                                               "}\nDialog {noname.dlg}\n}\n"));
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), QStringList{"-g"} + files);
        QCOMPARE(run.exitCode, 1);
        // Each generation of the document reports its two missing names.
        const QStringList reports = run.errorLines().filter(
            QRegularExpression(": Dialog data (class )?header file name not specified$"));
        // The optional "class " in the pattern lets it match both messages of one generation.
        // Other lines are filtered out, so this test does not judge them.
        QCOMPARE(reports.size(), 2);
        QCOMPARE(TestSupport::readFile(dir.path() + "/noname.dlg"), text);
    }

    // A file written by hand or by an earlier version may hold names that
    // would make the generated code fail to compile: the run names the file
    // and the name, writes none of the dialog's files and fails.
    void unusableNamesFailTheRun_data()
    {
        // The type of each value must match its column. Qt Test stores a plain string literal as a
        // QString, so the two QByteArray columns need explicit conversions in every row, while the
        // error column can take a literal.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("error");
        // Shared endings of the expected messages. In the rows + binds tighter than <<, so the
        // ending is joined to the message before the value is stored.
        const QString unusable = ": the generated code could not use it as a name.";
        const QString included = " cannot be included: it must not contain quotes, angle brackets or control "
                                 "characters.";
        QTest::newRow("variable a keyword")
            << QByteArray("\t\tVariable {okButton}\n") << QByteArray("\t\tVariable {class}\n")
            << "The variable of the widget PushButton_1 \"class\" is a C++ keyword" + unusable;
        QTest::newRow("class name a macro")
            << QByteArray("\tClassName {Options}\n") << QByteArray("\tClassName {TRUE}\n")
            << "The class name \"TRUE\" is a macro where the generated code is compiled" + unusable;
        QTest::newRow("data class name a keyword")
            << QByteArray("\tDataName {OptionsData}\n") << QByteArray("\tDataName {delete}\n")
            << "The data class name \"delete\" is a C++ keyword" + unusable;
        QTest::newRow("slot a macro") << QByteArray("--> Apply  ()}") << QByteArray("--> slots  ()}")
                                      << "The slot of a connection of the widget PushButton_1 \"slots\" is a "
                                         "macro where the generated code is compiled" +
                                             unusable;
        QTest::newRow("class header with brackets")
            << QByteArray("\tClassHeader {options.h}\n") << QByteArray("\tClassHeader {<options.h>}\n")
            << "The class header file name <options.h>" + included;
        QTest::newRow("data header with a quote")
            << QByteArray("\tDataHeader {optionsdata.h}\n") << QByteArray("\tDataHeader {my\"data.h}\n")
            << "The data class header file name my\"data.h" + included;
        // The custom base rows replace one line by three: the class and header fields are given
        // together with the switch to Custom, with one of the two at fault, so that a single error
        // is expected.
        QTest::newRow("custom base without a class")
            << QByteArray("\tWindowBaseClass {QWidget}\n")
            << QByteArray("\tWindowBaseClass {Custom}\n\tCustomBase {}\n\tCustomBaseHeader {mybase.h}\n")
            << "Dialog base class name not specified";
        QTest::newRow("custom base without a header")
            << QByteArray("\tWindowBaseClass {QWidget}\n")
            << QByteArray("\tWindowBaseClass {Custom}\n\tCustomBase {MyBase}\n\tCustomBaseHeader {}\n")
            << "Dialog base class header file name not specified";
        // The parts of a qualified name are checked one by one: ns::class as a whole is no
        // keyword, but its last part is, and the message quotes both.
        QTest::newRow("custom base holding a keyword")
            << QByteArray("\tWindowBaseClass {QWidget}\n")
            << QByteArray("\tWindowBaseClass {Custom}\n\tCustomBase {ns::class}\n\tCustomBaseHeader {b.h}\n")
            << "The base class \"ns::class\" holds the C++ keyword \"class\"" + unusable;
        QTest::newRow("custom header with a quote")
            << QByteArray("\tWindowBaseClass {QWidget}\n")
            << QByteArray("\tWindowBaseClass {Custom}\n\tCustomBase {MyBase}\n\tCustomBaseHeader {my\"b.h}\n")
            << "The base class header \"my\"b.h\"" + included;
        // The bitmap rows look for this whole block of five lines and put in a version with the
        // pixmap in use and read from data, changing the two names as well where the row needs it.
        const QByteArray bitmap = "\t\tUseBackgroundPixmap {FALSE}\n\t\tAdjustSize {FALSE}\n"
                                  "\t\tReadPixmapFromData {FALSE}\n\t\tDataVarName {}\n\t\tDataLenName {}\n";
        // Both names are empty here, but only the variable is reported, so one error line is
        // expected, not two.
        QTest::newRow("bitmap data without names")
            << bitmap
            << QByteArray("\t\tUseBackgroundPixmap {TRUE}\n\t\tAdjustSize {FALSE}\n"
                          "\t\tReadPixmapFromData {TRUE}\n\t\tDataVarName {}\n\t\tDataLenName {}\n")
            << "The bitmap of the widget Label_1 is loaded from data, but the data variable name is empty.";
        QTest::newRow("bitmap data length a keyword")
            << bitmap
            << QByteArray("\t\tUseBackgroundPixmap {TRUE}\n\t\tAdjustSize {FALSE}\n"
                          "\t\tReadPixmapFromData {TRUE}\n\t\tDataVarName {logo}\n\t\tDataLenName {int}\n")
            << "The bitmap of the widget Label_1 is loaded from data, but the data length name \"int\" is a "
               "C++ keyword.";
        // Each name would be accepted alone; the error is that the variable and the length would
        // be declared under one name.
        QTest::newRow("bitmap data names alike")
            << bitmap
            << QByteArray("\t\tUseBackgroundPixmap {TRUE}\n\t\tAdjustSize {FALSE}\n"
                          "\t\tReadPixmapFromData {TRUE}\n\t\tDataVarName {logo}\n\t\tDataLenName {logo}\n")
            << "The bitmap of the widget Label_1 is loaded from data, but the data variable and the data "
               "length have the same name \"logo\".";
    }

    void unusableNamesFailTheRun()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, replacement);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QByteArray text = golden("options.dlg");
        const int at = int(text.indexOf(line));
        // A row whose line is no longer in the fixture stops here, with a clear cause, instead of
        // running on with -1 as the position to replace at.
        QVERIFY(at >= 0);
        text.replace(at, line.size(), replacement); // the first occurrence only
        QVERIFY(TestSupport::writeFile(dir.path() + "/options.dlg", text));
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", "options.dlg"});
        // The list is compared whole, so a second complaint about the same dialog would fail the
        // row as much as a missing one.
        QCOMPARE(run.errorLines(), QStringList({"options.dlg: " + error}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(files(dir.path()), QStringList({"options.dlg"}));
    }

    // Widgets that resize themselves to their contents and have no Rect in
    // the file take the size they measure, in the editor and in batch mode
    // alike: one file gives one text.
    void autoResizingWidgetsMeasureAsInTheEditor()
    {
        QTemporaryDir editorDir;
        QTemporaryDir batchDir;
        copyFixture(editorDir.path(), "measured.dlg");
        copyFixture(batchDir.path(), "measured.dlg");
        // The dialog is opened by its bare name, so the current directory has to be that of the
        // editor copy while the window works. It belongs to the whole process and must be put back
        // afterwards.
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(editorDir.path());
        // The outcome is kept in a variable and checked after the directory is restored. A failing
        // QVERIFY inside the block would return at once and leave the later code of the process in
        // a temporary directory.
        bool generated = false;
        {
            // The inner block destroys the window while the current directory is still the
            // editor's.
            ProjectWnd window;
            auto* dialog = qobject_cast<Dialog*>(window.OpenObject("measured.dlg", nullptr));
            // The tests run from left to right: a failed open or an object of another type gives a
            // null dialog, and then neither GetWindow nor Generate is called.
            generated = dialog && dialog->GetWindow() && dialog->Generate(true);
        }
        QDir::setCurrent(oldDir);
        QVERIFY(generated);

        const TestSupport::BatchRun run = TestSupport::runBatch(batchDir.path(), {"-g", "measured.dlg"});
        QCOMPARE(run.errorLines(), QStringList());
        QCOMPARE(run.exitCode, 0);
        for (const char* file : {"measured.h", "measured.cpp", "measureddata.h", "measureddata.cpp"}) {
            const QByteArray shown =
                CodegenTest::masked(TestSupport::readFile(editorDir.path() + "/" + file));
            // Two empty texts would compare equal, so the editor's output must hold something
            // before it serves as the reference.
            QVERIFY2(!shown.isEmpty(), file);
            QCOMPARE(CodegenTest::masked(TestSupport::readFile(batchDir.path() + "/" + file)), shown);
        }
        // Agreement between editor and batch mode does not rule out that both are wrong in the
        // same way, so the geometry in the source is also checked against fixed values.
        const QByteArray source = TestSupport::readFile(batchDir.path() + "/measureddata.cpp");
        // The one with a Rect keeps it; no other keeps the size a new widget has.
        QVERIFY(source.contains("\tpaneforge_keptButton->setGeometry( 10, 200, 80, 26 );\n"));
        QCOMPARE(source.count("->setGeometry( 0, 0, 100, 30 );"), 0);
    }
};

// The widgets and the font need a QApplication, which this macro creates before it runs the tests.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
