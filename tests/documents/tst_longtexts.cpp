#include "documents/dialog.h"
#include "documents/dlgobject.h"
#include "documents/dlgparser.h"
#include "editor/dialogwnd.h"
#include "editor/widgetlayout.h"
#include "memorylimit.h"
#include "scriptedprompt.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// A long text is held once and written from there. Where memory runs out, a
// run says so for the file it was about and fails; the editor says so too
// and goes on with what it could read.
class TestLongTexts : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString oldCurrent;

    static constexpr qint64 MiB = 1024 * 1024;

    // A dialog file as the program saves it, whose one label holds a text of
    // that many bytes; the text starts on textLine.
    static QByteArray dialogFile(const QByteArray& name, qint64 textSize)
    {
        return "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {" + name + ".h}\n\tClassSource {" + name +
               ".cpp}\n\tClassName {C" + name + "}\n\tDataHeader {" + name + "data.h}\n\tDataSource {" +
               name + "data.cpp}\n\tDataName {C" + name +
               "Data}\n\tWindowBaseClass {QDialog}\n\tIsModal {TRUE}\n\tWindowFlags {0}\n}\n"
               "WidgetLayout {\nInitialPos {-1 -1}\nSize {200 100}\nMinSize {0 0}\nMaxSize {32767 32767}\n"
               "Grid {10}\n\nLabel {\n\t\tText {" +
               QByteArray(textSize, 'x') +
               "}\n\t\tAlignment {289}\n\t\tAutoResize {FALSE}\n\t\tMargin {-1}\n\t\tStyle {0}\n"
               "\t\tLineWidth {1}\n\t\tMidLineWidth {0}\n\t\tFrameMargin {0}\n\t\tRect {10 10 120 20}\n"
               "\t\tName {Label_1}\n\t\tMinimumSize {0 0}\n\t\tMaximumSize {32767 32767}\n"
               "\t\tBackgroundPixmap {}\n\t\tUseBackgroundPixmap {FALSE}\n\t\tAdjustSize {FALSE}\n"
               "\t\tReadPixmapFromData {FALSE}\n\t\tDataVarName {}\n\t\tDataLenName {}\n"
               "\t\tFocusPolicy {NoFocus}\n\t\tBackgroundMode {PaletteBackground}\n"
               "\t\tFontPropagation {NoChildren}\n\t\tPalettePropagation {NoChildren}\n}\n\n}\n";
    }
    static constexpr int textLine = 21;

    static QStringList files(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Reads the dialog of a file whose label holds a text of textSize bytes
    // without a window, then generates it in the file's folder while the
    // process may take only 16 MiB more (the text is held in 96 MiB once
    // read). False when the file could not be read.
    static bool generateWithLittleMemory(const QString& file, qint64 textSize, bool* generated)
    {
        const QFileInfo info(file);
        if (!TestSupport::writeFile(file, dialogFile(info.completeBaseName().toUtf8(), textSize)))
            return false;
        Prompt::setBatchMode(true);
        Dialog dialog(nullptr, QString());
        Prompt::setBatchMode(false);
        dialog.SetName(file, false);
        if (!dialog.Load())
            return false;
        const QString current = QDir::currentPath();
        QDir::setCurrent(info.absolutePath());
        {
            const MemoryLimit::Scope limit(16 * MiB);
            *generated = dialog.Generate(true);
        }
        QDir::setCurrent(current);
        return true;
    }

private slots:
    void initTestCase()
    {
        if (!MemoryLimit::Available())
            QSKIP("The sanitizers' shadow memory counts against the limit");
        QVERIFY(dir.isValid());
        oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(oldCurrent); }

    // A text that cannot be held: that file is reported and nothing is
    // written for it, and the run fails; the other files are generated.
    void batchRunOutOfMemory()
    {
        QTemporaryDir run;
        QVERIFY(
            TestSupport::writeFile(run.filePath(QStringLiteral("long.dlg")), dialogFile("long", 80 * MiB)));
        QVERIFY(TestSupport::writeFile(run.filePath(QStringLiteral("short.dlg")), dialogFile("short", 10)));
        TestSupport::BatchOptions limited;
        limited.memoryLimit = 144 * MiB; // the text alone takes 160 MiB once read
        const TestSupport::BatchRun batch =
            TestSupport::runBatch(run.path(), {"-g", "long.dlg", "short.dlg"}, limited);
        QVERIFY(!batch.crashed);
        QCOMPARE(
            batch.errorLines(),
            (QStringList{QStringLiteral("long.dlg: Couldn't read the file to its end: there is not enough "
                                        "memory. The lines from line %1 on were not read.")
                             .arg(textLine),
                         QStringLiteral("long.dlg: Nothing generated: long.dlg was read only in part (the "
                                        "lines from line %1 on were not read), so its generated files are "
                                        "kept as they are.")
                             .arg(textLine)}));
        QCOMPARE(batch.exitCode, 1);
        QCOMPARE(files(run.path()), (QStringList{"long.dlg", "short.cpp", "short.dlg", "short.h",
                                                 "shortdata.cpp", "shortdata.h"}));
    }

    // Without a window a text is held once too, by its widget, while it is
    // read and generated.
    void batchRunHoldsTheTextOnce()
    {
        QTemporaryDir run;
        QVERIFY(
            TestSupport::writeFile(run.filePath(QStringLiteral("held.dlg")), dialogFile("held", 40 * MiB)));
        TestSupport::BatchOptions limited;
        limited.memoryLimit = 140 * MiB; // the text takes 80 MiB once read
        const TestSupport::BatchRun batch = TestSupport::runBatch(run.path(), {"-g", "held.dlg"}, limited);
        QVERIFY(!batch.crashed);
        QCOMPARE(batch.errorLines(), QStringList());
        QCOMPARE(batch.exitCode, 0);
        QVERIFY(TestSupport::readFile(run.filePath(QStringLiteral("helddata.cpp")))
                    .contains("->setText( \"" + QByteArray(40 * MiB, 'x') + "\" );\n"));
    }

    // The editor says so, shows what it read and goes on; the document was
    // read only in part, so saving over its file asks first.
    void editorOutOfMemory()
    {
        const QString file = dir.filePath(QStringLiteral("edited.dlg"));
        const QByteArray text = dialogFile("edited", 64 * MiB);
        QVERIFY(TestSupport::writeFile(file, text));
        ProjectWnd window;
        ScriptedPrompt prompt;
        Dialog* dialog = nullptr;
        {
            const MemoryLimit::Scope limit(64 * MiB); // the text would take 128 MiB
            dialog = qobject_cast<Dialog*>(window.OpenObject(file, nullptr));
        }
        QVERIFY(dialog);
        const QString line = QString::number(textLine);
        QCOMPARE(prompt.messageTexts(),
                 QStringList{"Couldn't read " + file +
                             " to its end: there is not enough memory. The lines from line " + line +
                             " on were not read."});
        QVERIFY(!dialog->LoadedCompletely());
        QVERIFY(dialog->GetWindow()->isVisible());
        QCOMPARE(dialog->ClassName, QStringLiteral("Cedited"));

        dialog->GetWidgetSet()->AddWidget(PushButton);
        prompt.requests.clear();
        QVERIFY(!dialog->Save());
        QCOMPARE(prompt.messageTexts(),
                 QStringList{"The dialog file " + file + " was read only in part: the lines from line " +
                             line +
                             " on were not read.\nSaving now replaces the file with the dialog shown in the "
                             "editor, and what was not read is lost."});
        QCOMPARE(TestSupport::readFile(file), text);
    }

    // A project or pixmap file read short counts as read in part, as a
    // dialog file does: saving over it asks first, and a batch run fails.
    void otherDocumentsReadInPart_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("kind");
        QTest::newRow("project") << "Wendlet:v1.2:Project:\nProject {\nName {" + QByteArray(64 * MiB, 'x') +
                                        "}\nDialog {a.dlg}\n}\n"
                                 << "project";
        QTest::newRow("pixmap") << "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {" +
                                       QByteArray(64 * MiB, 'x') + ".bmp}\n}\n"
                                << "pixmap";
    }

    void otherDocumentsReadInPart()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, kind);
        const QString file = dir.filePath("short." + QString(kind == "project" ? "prj" : "pix"));
        QVERIFY(TestSupport::writeFile(file, text));
        ScriptedPrompt prompt;
        ProjectWnd window;
        DlgObject* document = nullptr;
        {
            const MemoryLimit::Scope limit(64 * MiB); // the name would take 128 MiB
            document = window.OpenObject(file, nullptr);
        }
        QVERIFY(document);
        QCOMPARE(prompt.messageTexts().value(0), "Couldn't read " + file +
                                                     " to its end: there is not enough memory. The lines "
                                                     "from line 3 on were not read.");
        QVERIFY(!document->LoadedCompletely());
        prompt.requests.clear();
        prompt.buttonAnswers << 1; // Cancel
        QVERIFY(!document->Save());
        QCOMPARE(
            prompt.messageTexts().value(0),
            "The " + kind + " file " + file +
                " was read only in part: the lines from line 3 on were not read.\nSaving now replaces the "
                "file with " +
                (kind == "project" ? "the project and the members it lists now"
                                   : "the pixmap shown in the editor") +
                ", and what was not read is lost.");
        QCOMPARE(TestSupport::readFile(file), text);
    }

    // Reading decodes a text once, straight from the file, also where its
    // line ends and tabs become blanks.
    void readWithoutCopies()
    {
        QByteArray lines;
        for (int i = 0; i < 40 * 1024 * 1024 / 64; ++i)
            lines += QByteArray(62, 'x') + (i % 2 ? "\t\n" : "\r\n");
        const QString file = dir.filePath(QStringLiteral("lines.dlg"));
        QVERIFY(TestSupport::writeFile(file, "Wendlet:v1.2:Dialog:\nDialog {\n\tWindowCaption {" + lines +
                                                 "}\n}\n"));
        DlgParser parser(file);
        QString caption;
        QObject::connect(&parser, &DlgParser::DlgKeyValue, &parser,
                         [&caption](QString&, QString& value) { caption = value; });
        ScriptedPrompt prompt;
        {
            const MemoryLimit::Scope limit(96 * MiB); // the text is held in 80 MiB
            QVERIFY(parser.Parse());
        }
        QCOMPARE(prompt.messageTexts(), QStringList());
        // Every line of the text counts: the scanner ends after the file's last line.
        QCOMPARE(parser.LineNumber(), 5 + 40 * 1024 * 1024 / 64);
        QCOMPARE(caption.size(), 40 * 1024 * 1024 / 64 * 64 - 40 * 1024 * 1024 / 64 / 2);
        QCOMPARE(caption.left(129), QString(62, 'x') + " " + QString(62, 'x') + "  " + QString(2, 'x'));
    }

    // Saving streams the text from where the document holds it: a few
    // pieces of it at a time, never a copy of it whole.
    void savedWithoutCopies()
    {
        const QString file = dir.filePath(QStringLiteral("saved.dlg"));
        const QByteArray text = dialogFile("saved", 48 * MiB);
        QVERIFY(TestSupport::writeFile(file, text));
        Prompt::setBatchMode(true);
        Dialog dialog(nullptr, QString());
        Prompt::setBatchMode(false);
        dialog.SetName(file, false);
        QVERIFY(dialog.Load());
        QVERIFY(dialog.LoadedCompletely());
        QVERIFY(QFile::remove(file));
        {
            ScriptedPrompt prompt;
            const MemoryLimit::Scope limit(16 * MiB); // the text is held in 96 MiB
            QVERIFY(dialog.Save());
            QCOMPARE(prompt.messageTexts(), QStringList());
        }
        QCOMPARE(TestSupport::readFile(file), text);
    }

    // Generating streams a text into its literal from where the document
    // holds it, in pieces, as saving does.
    void generatedWithoutCopies()
    {
        QTemporaryDir folder;
        ScriptedPrompt prompt;
        bool generated = false;
        QVERIFY(
            generateWithLittleMemory(folder.filePath(QStringLiteral("copies.dlg")), 48 * MiB, &generated));
        QCOMPARE(prompt.messageTexts(), QStringList());
        QVERIFY(generated);
        QVERIFY(TestSupport::readFile(folder.filePath(QStringLiteral("copiesdata.cpp")))
                    .contains("->setText( \"" + QByteArray(48 * MiB, 'x') + "\" );\n"));
    }

    // Generating writes the file whole or says that memory ran out and
    // leaves no file behind, not even a temporary one; the program goes on.
    void generatedWholeOrNotAtAll()
    {
        QTemporaryDir folder;
        ScriptedPrompt prompt;
        bool generated = false;
        QVERIFY(generateWithLittleMemory(folder.filePath(QStringLiteral("gen.dlg")), 48 * MiB, &generated));
        if (generated) {
            QCOMPARE(prompt.messageTexts(), QStringList());
            QVERIFY(TestSupport::readFile(folder.filePath(QStringLiteral("gendata.cpp")))
                        .contains(QByteArray(48 * MiB, 'x') + "\" );\n"));
        } else {
            QCOMPARE(prompt.messageTexts(),
                     QStringList{"Cannot write the file gendata.cpp: there is not enough memory"});
            QVERIFY(!files(folder.path()).contains(QStringLiteral("gendata.cpp")));
        }
        for (const QString& name : files(folder.path()))
            QVERIFY2(QRegularExpression(QStringLiteral("^gen(data)?\\.(h|cpp|dlg)$")).match(name).hasMatch(),
                     qPrintable(name));
    }
};

QTEST_MAIN(TestLongTexts)
#include "tst_longtexts.moc"
