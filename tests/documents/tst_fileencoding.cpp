#include "codegentest.h"
#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/dlglabel.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

// Files of the old 8-bit era hold Latin-1 bytes, which are no valid UTF-8:
// such a file is read as Latin-1 with nothing lost, saved back in Latin-1
// while its texts fit it, and its generated literals hold the same bytes as
// its texts. A UTF-8 file stays UTF-8.
class TestFileEncoding : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString oldCurrent;

    static QByteArray latin1Dialog()
    {
        return TestSupport::readFile(TestSupport::fixture("documents/latin1.dlg"));
    }
    static QByteArray golden(const QString& name)
    {
        return TestSupport::readFile(TestSupport::fixture("documents/" + name));
    }
    static QByteArray toUtf8(const QByteArray& latin1) { return QString::fromLatin1(latin1).toUtf8(); }

    static DlgLabel* label(Dialog* dialog)
    {
        return static_cast<DlgLabel*>(dialog->GetWidgetSet()->FindWidget(QStringLiteral("Label_1")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(oldCurrent); }

    // The editor shows the texts as they were written, and says nothing.
    void latin1FileIsReadWhole()
    {
        QVERIFY(TestSupport::writeFile(QStringLiteral("shown.dlg"), latin1Dialog()));
        ProjectWnd window;
        ScriptedPrompt prompt;
        auto* dialog = qobject_cast<Dialog*>(window.OpenObject(QStringLiteral("shown.dlg"), nullptr));
        QVERIFY(dialog);
        QVERIFY(prompt.requests.isEmpty());
        QVERIFY(dialog->LoadedCompletely());
        QCOMPARE(dialog->WindowCaption, QStringLiteral("Café «crème»"));
        QCOMPARE(label(dialog)->GetText(), QStringLiteral("Größe: 5 µm"));
        auto* live = qobject_cast<QLabel*>(label(dialog)->GetWidget());
        QVERIFY(live && live->isVisible());
        QCOMPARE(live->text(), QStringLiteral("Größe: 5 µm"));
    }

    // What an edit adds decides: a text that fits Latin-1 keeps the file in
    // it, one that does not turns the whole file into UTF-8.
    void saved_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("caption"); // empty: no edit
        QTest::addColumn<QByteArray>("saved");
        const QByteArray text = latin1Dialog();
        const QByteArray caption = QStringLiteral("\tWindowCaption {Café «crème»}\n").toLatin1();
        const QString fits = QStringLiteral("\tWindowCaption {Crème brûlée}\n");
        const QString beyond = QStringLiteral("\tWindowCaption {Café 5 €}\n");
        QTest::newRow("Latin-1, unchanged") << text << QString() << text;
        QTest::newRow("Latin-1, an edit that fits")
            << text << QStringLiteral("Crème brûlée") << QByteArray(text).replace(caption, fits.toLatin1());
        QTest::newRow("Latin-1, an edit beyond it")
            << text << QStringLiteral("Café 5 €")
            << toUtf8(QByteArray(text).replace(caption, "CAPTION")).replace("CAPTION", beyond.toUtf8());
        QTest::newRow("UTF-8, unchanged") << toUtf8(text) << QString() << toUtf8(text);
        QTest::newRow("UTF-8, an edit that fits Latin-1")
            << toUtf8(text) << QStringLiteral("Crème brûlée")
            << toUtf8(QByteArray(text).replace(caption, fits.toLatin1()));
    }

    void saved()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, caption);
        QFETCH(QByteArray, saved);
        const QString name = QStringLiteral("saved.dlg");
        QVERIFY(TestSupport::writeFile(name, file));
        Dialog dialog(nullptr, QString());
        dialog.SetName(name, false);
        QVERIFY(dialog.Load());
        if (!caption.isEmpty())
            dialog.WindowCaption = caption;
        QVERIFY(dialog.Save());
        QCOMPARE(TestSupport::readFile(name), saved);
        // Read back, the texts are the same.
        Dialog again(nullptr, QString());
        again.SetName(name, false);
        QVERIFY(again.Load());
        QCOMPARE(again.WindowCaption, caption.isEmpty() ? QStringLiteral("Café «crème»") : caption);
        QCOMPARE(label(&again)->GetText(), QStringLiteral("Größe: 5 µm"));
    }

    // Once saved as UTF-8, the file is UTF-8 and stays so.
    void utf8OnceSavedAsIt()
    {
        const QString name = QStringLiteral("once.dlg");
        QVERIFY(TestSupport::writeFile(name, latin1Dialog()));
        Dialog dialog(nullptr, QString());
        dialog.SetName(name, false);
        QVERIFY(dialog.Load());
        const QString caption = dialog.WindowCaption;
        dialog.WindowCaption = QStringLiteral("\u2713");
        QVERIFY(dialog.Save());
        dialog.WindowCaption = caption;
        QVERIFY(dialog.Save());
        QCOMPARE(TestSupport::readFile(name), toUtf8(latin1Dialog()));
    }

    // The generated files of a Latin-1 dialog are Latin-1: each literal holds
    // the bytes of its text in the dialog file.
    void generatedLiteralsHoldTheFilesBytes()
    {
        QTemporaryDir run;
        QVERIFY(TestSupport::writeFile(run.filePath(QStringLiteral("gross.dlg")), latin1Dialog()));
        const TestSupport::BatchRun batch = TestSupport::runBatch(run.path(), {"-g", "gross.dlg"});
        QCOMPARE(batch.errorLines(), QStringList());
        QCOMPARE(batch.exitCode, 0);
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(run.filePath(QStringLiteral("grossdata.cpp")))),
                 golden(QStringLiteral("latin1_data_source.golden")));
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(run.filePath(QStringLiteral("gross.cpp")))),
                 golden(QStringLiteral("latin1_class_source.golden")));
        QCOMPARE(TestSupport::readFile(run.filePath(QStringLiteral("gross.dlg"))), latin1Dialog());

        // The editor's Generate writes the same; after an edit beyond
        // Latin-1 the generated files are UTF-8, as the saved file would be.
        QTemporaryDir editor;
        QDir::setCurrent(editor.path());
        QVERIFY(TestSupport::writeFile(QStringLiteral("gross.dlg"), latin1Dialog()));
        {
            ProjectWnd window;
            auto* dialog = qobject_cast<Dialog*>(window.OpenObject(QStringLiteral("gross.dlg"), nullptr));
            QVERIFY(dialog && dialog->Generate(true));
            QCOMPARE(CodegenTest::masked(TestSupport::readFile(QStringLiteral("grossdata.cpp"))),
                     golden(QStringLiteral("latin1_data_source.golden")));
            label(dialog)->SetText(QStringLiteral("Größe: 5 µm \u2192 1 €"));
            QVERIFY(dialog->Generate(true));
        }
        QDir::setCurrent(dir.path());
        const QByteArray source = TestSupport::readFile(editor.filePath(QStringLiteral("grossdata.cpp")));
        QCOMPARE(CodegenTest::masked(source), toUtf8(golden(QStringLiteral("latin1_data_source.golden")))
                                                  .replace(QStringLiteral("5 µm\" );").toUtf8(),
                                                           QStringLiteral("5 µm → 1 €\" );").toUtf8()));
    }

    // Copy and paste go through the clipboard and the transfer file, which
    // are the program's own text: the texts arrive whole.
    void pastedTextsArriveWhole()
    {
        QTemporaryDir transfer;
        QVERIFY(TestSupport::writeFile(QStringLiteral("copied.dlg"), latin1Dialog()));
        ProjectWnd window;
        window.SetClipboardFile(transfer.filePath(QStringLiteral("dlgtransfer")));
        auto* from = qobject_cast<Dialog*>(window.OpenObject(QStringLiteral("copied.dlg"), nullptr));
        QVERIFY(from);
        WidgetLayout* set = from->GetWidgetSet();
        set->ClearSelection();
        set->AddToSelection(label(from)->GetWidget());
        from->CopySelectedWidgets();
        auto* to = qobject_cast<Dialog*>(window.NewObject(0));
        QVERIFY(to);
        to->PasteSelectedWidgets();
        QCOMPARE(to->GetWidgetSet()->GetZOrder().size(), 1);
        auto* pasted = static_cast<DlgLabel*>(to->GetWidgetSet()->GetZOrder().first());
        QCOMPARE(pasted->GetText(), QStringLiteral("Größe: 5 µm"));
    }

    // Projects and bitmap documents hold file names; written back unchanged
    // they are the same bytes.
    void projectsAndBitmapsKeepTheirBytes()
    {
        QVERIFY(TestSupport::writeFile(QStringLiteral("größe.dlg"), latin1Dialog()));
        const QByteArray project =
            QStringLiteral("Wendlet:v1.2:Project:\nProject {\nName {Größe}\nDialog {größe.dlg}\n}\n")
                .toLatin1();
        QVERIFY(TestSupport::writeFile(QStringLiteral("gross.prj"), project));
        QVERIFY(
            QFile::copy(TestSupport::fixture(QStringLiteral("pixmap/logo.bmp")), QStringLiteral("logo.bmp")));
        const QByteArray bitmap = QStringLiteral("Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {logo.bmp}\n"
                                                 "\tVarName {logo_data}\n\tVarLengthName {logo_len}\n"
                                                 "\tSource {lögo.cpp}\n\tHeader {lögo.h}\n}\n")
                                      .toLatin1();
        QVERIFY(TestSupport::writeFile(QStringLiteral("logo.pix"), bitmap));
        ProjectWnd window;
        ScriptedPrompt prompt;
        DlgObject* opened = window.OpenObject(QStringLiteral("gross.prj"), nullptr);
        DlgObject* pixmap = window.OpenObject(QStringLiteral("logo.pix"), nullptr);
        QVERIFY(opened && pixmap);
        QVERIFY(opened->Save());
        QVERIFY(pixmap->Save());
        QCOMPARE(prompt.messageTexts(), QStringList());
        QCOMPARE(TestSupport::readFile(QStringLiteral("gross.prj")), project);
        QCOMPARE(TestSupport::readFile(QStringLiteral("logo.pix")), bitmap);
        // The member, named in Latin-1 by the project, is the file of that name.
        QCOMPARE(TestSupport::readFile(QStringLiteral("größe.dlg")), latin1Dialog());
    }
};

QTEST_MAIN(TestFileEncoding)
#include "tst_fileencoding.moc"
