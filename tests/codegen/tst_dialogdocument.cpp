/*
 * Runs Dialog::Generate() on documents set up in memory or loaded from disk, then checks the
 * names, status, messages and files that result. init() gives each test its own current directory,
 * so the relative names set by name() land there and files() lists what the test has produced.
 * Where the generate dialog is to be shown, a callback queued in ScriptedPrompt::dialogAnswers
 * plays the user, editing fields and returning the dialog's result. The tests that call
 * Generate(true) queue no callback and go straight to checking the output.
 */
#include "codegen/generatedialog.h"
#include "codegentest.h"
#include "documents/dialog.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Generating a dialog document from its editor: the generate dialog, the
// names it takes over and the files it writes.
class TestDialogDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    QString previousDir;

    // Gives the document the full set of names that generation needs. The tests compare against
    // these literals, so a change here has to be carried into their expectations.
    static void name(Dialog& d)
    {
        d.SetName("form.dlg", false);
        d.ClassName = "Form";
        d.ClassHeader = "form.h";
        d.ClassSource = "form.cpp";
        d.DataName = "FormData";
        d.DataHeader = "formdata.h";
        d.DataSource = "formdata.cpp";
    }

    // Sorted by name, so the result can be compared with a literal list. Subdirectories and what
    // they contain are not listed.
    static QStringList files() { return QDir::current().entryList(QDir::Files, QDir::Name); }

private slots:
    void init()
    {
        // A new directory for each test matters because the initial ticks in the generate dialog
        // depend on which class files already exist.
        dir = new QTemporaryDir;
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir->path());
    }

    void cleanup()
    {
        // The directory is left before it is deleted, because some platforms refuse to remove the
        // current one.
        QDir::setCurrent(previousDir);
        delete dir;
    }

    void newDialogWritesAllFourFiles()
    {
        Dialog d(nullptr, QString());
        name(d);
        d.WindowCaption = "Form";
        ScriptedPrompt script;
        GenerateDialog* shown = nullptr;
        // QVERIFY cannot be used in a callback that returns a value, so a wrong state is answered
        // with Rejected. Generate() returns true for that as well; it is the file list compared
        // below that then fails.
        script.dialogAnswers << [&shown](QDialog* dialog) {
            shown = qobject_cast<GenerateDialog*>(dialog);
            // Both groups ticked for a dialog whose class files do not exist.
            if (!shown || !shown->ClassCheckBox()->isChecked() || !shown->DataCheckBox()->isChecked())
                return int(QDialog::Rejected);
            // EndDialog() finishes the dialog as the user would, and result() passes its own
            // verdict on, so a refusal by the dialog is not hidden by a fixed Accepted.
            shown->EndDialog();
            return shown->result();
        };
        // The spy starts after the names and the caption are set, so it counts only signals sent
        // during generation.
        QSignalSpy changed(&d, &DlgObject::Changed);
        QVERIFY(d.Generate());
        QVERIFY(shown);
        QCOMPARE(d.GetStatus(), int(StatusGenerated));
        QCOMPARE(files(), QStringList({"form.cpp", "form.h", "formdata.cpp", "formdata.h"}));
        QCOMPARE(changed.count(), 0);
        const QByteArray header = TestSupport::readFile("formdata.h");
        QVERIFY(header.contains("\n#include <qdialog.h>\n\nclass FormData : public QDialog\n"));
        QVERIFY(TestSupport::readFile("form.cpp").contains("\tsetCaption( \"Form\" );\n"));
        // Afterwards the class files exist, so the class group starts unticked.
        bool classTicked = true;
        // classTicked starts as true, so the check below also fails if this callback is never run.
        script.dialogAnswers << [&classTicked](QDialog* dialog) {
            classTicked = static_cast<GenerateDialog*>(dialog)->ClassCheckBox()->isChecked();
            return int(QDialog::Rejected);
        };
        QVERIFY(d.Generate(false));
        QVERIFY(!classTicked);
    }

    void cancelKeepsNamesAndSetsTheStatus()
    {
        Dialog d(nullptr, QString());
        name(d);
        ScriptedPrompt script;
        script.dialogAnswers << [](QDialog* dialog) {
            static_cast<GenerateDialog*>(dialog)->DataHeaderEdit()->setText("other.h");
            return int(QDialog::Rejected);
        };
        // Cancelling is not a failure: Generate() returns true and the status is still
        // StatusGenerated, although no file is written and the edited header name is dropped.
        QVERIFY(d.Generate(false));
        QCOMPARE(d.GetStatus(), int(StatusGenerated));
        QCOMPARE(d.DataHeader, QString("formdata.h"));
        QCOMPARE(files(), QStringList());
    }

    // The names chosen are the document's from now on, and the class header
    // includes the Data header chosen in the same dialog.
    void chosenNamesAreTakenOver()
    {
        Dialog d(nullptr, QString());
        name(d);
        ScriptedPrompt script;
        script.dialogAnswers << [](QDialog* dialog) {
            auto* g = static_cast<GenerateDialog*>(dialog);
            g->ClassHeaderEdit()->setText("ui/form.h");
            g->DataHeaderEdit()->setText("formbase.h");
            g->DataSourceEdit()->setText("formbase.cpp");
            g->EndDialog();
            return g->result();
        };
        // The subdirectory is made beforehand, because opening a file for writing does not create
        // missing directories.
        QVERIFY(QDir().mkdir("ui"));
        QVERIFY(d.Generate(false));
        QCOMPARE(d.ClassHeader, QString("ui/form.h"));
        QCOMPARE(d.DataHeader, QString("formbase.h"));
        QCOMPARE(d.DataSource, QString("formbase.cpp"));
        // Names go into the include lines as they were typed: ui/form.h includes "formbase.h"
        // without a path back up, while form.cpp includes "ui/form.h" with its directory.
        QVERIFY(TestSupport::readFile("ui/form.h").contains("\n#include \"formbase.h\"\n"));
        QVERIFY(TestSupport::readFile("form.cpp").contains("#include \"ui/form.h\"\n"));
        QVERIFY(TestSupport::readFile("formbase.cpp").contains("#include \"formbase.h\"\n"));
    }

    // The widgets of the editor's widget set are generated in z-order, with
    // the dialog's own size and limits.
    void widgetSetIsGenerated()
    {
        Dialog d(nullptr, QString());
        name(d);
        d.WindowBaseClass = BaseQWidget;
        WidgetLayout* set = d.GetWidgetSet();
        set->AddWidget(PushButton);
        set->AddWidget(GroupBox); // goes to the bottom of the z-order
        set->SetSize(QSize(240, 160));
        set->SetInitialPos(QPoint(0, 0));
        set->SetMinSize(QSize(100, 80));
        // Guards the at(0) and at(1) below. Index 0 is the bottom of the z-order, so the group box
        // comes first although it was added second.
        QCOMPARE(set->GetZOrder().size(), 2);
        const QString button = set->GetZOrder().at(1)->GetName();
        const QString group = set->GetZOrder().at(0)->GetName();
        // The variable turns the button into a class member, so its include and declaration go
        // into the header. The group box has none and stays a local pointer in the constructor,
        // with its include in the source.
        set->GetZOrder().at(1)->SetVariable("okButton");
        ScriptedPrompt script;
        QVERIFY(d.Generate(true));
        QCOMPARE(script.messageTexts(), QStringList());
        const QString header = QString::fromUtf8(TestSupport::readFile("formdata.h"));
        QVERIFY(header.contains("#include <qwidget.h>\n#include <qpushbutton.h>\n\n"));
        QVERIFY(header.contains("protected:\n    QPushButton* okButton;\n\n};"));
        const QString source = QString::fromUtf8(TestSupport::readFile("formdata.cpp"));
        QVERIFY(source.contains("#define Inherited QWidget\n\n#include <qgroupbox.h>\n\n"));
        QVERIFY(
            source.contains("\tInherited( parent, name, 0 )\n{\n\tQGroupBox* paneforge_" + group + ";\n"));
        const int groupAt =
            source.indexOf("\tpaneforge_" + group + " = new QGroupBox( this, \"" + group + "\" );\n");
        const int buttonAt = source.indexOf("\tokButton = new QPushButton( this, \"" + button + "\" );\n");
        // indexOf() gives -1 for missing text, so this proves that both creation lines exist as
        // well as that the group box is created first.
        QVERIFY(groupAt > 0 && buttonAt > groupAt);
        // The position 0, 0 counts as set and gives setGeometry(). The maximum was never set here,
        // so it appears as 32767.
        QVERIFY(source.contains("\tsetGeometry( 0,0, 240,160 );\n\tsetMinimumSize( 100, 80 );\n"
                                "\tsetMaximumSize( 32767, 32767 );\n}\n"));
    }

    // A Custom base is the class the document names.
    void customBaseIsTheNamedClass()
    {
        Dialog d(nullptr, QString());
        name(d);
        d.WindowBaseClass = BaseCustom;
        d.CustomBase = "MyPanel";
        // The header name is stored without quotes; the quotes in the include line checked below
        // are added during generation.
        d.CustomBaseHeader = "mypanel.h";
        ScriptedPrompt script;
        QVERIFY(d.Generate(true));
        QVERIFY(TestSupport::readFile("formdata.h")
                    .contains("\n#include \"mypanel.h\"\n\nclass FormData : public MyPanel\n"));
        QVERIFY(TestSupport::readFile("formdata.cpp").contains("\n#define Inherited MyPanel\n"));
        // The file still says which kind of base it is.
        QVERIFY(d.Save());
        QVERIFY(TestSupport::readFile("form.dlg").contains("\tWindowBaseClass {Custom}\n"));
    }

    // The editor's Generate, its dialog accepted, writes nothing when a
    // bitmap loaded from data cannot be read: the message names the bitmap
    // file and is about the dialog file. The same dialog with its bitmap in
    // place is written whole.
    void unreadableBitmapFromDataWritesNothing()
    {
        Dialog d(nullptr, QString());
        name(d);
        WidgetLayout* set = d.GetWidgetSet();
        set->AddWidget(Label);
        DlgWidget* label = set->GetZOrder().first();
        // The three strings name the data array, its length constant and the bitmap file. No
        // logo.bmp exists in the fresh directory yet, so the first attempt has nothing to read.
        label->SetBitmapSettings(true, false, false, true, "logo_data", "logo_len", "logo.bmp");
        auto accept = [](QDialog* dialog) {
            auto* shown = static_cast<GenerateDialog*>(dialog);
            shown->EndDialog();
            return shown->result();
        };
        {
            // The inner scope ends this script before the next one is created, so the error
            // message recorded here is not counted against the second attempt.
            ScriptedPrompt script;
            script.dialogAnswers << accept;
            QVERIFY(!d.Generate(false));
            // Not even the class files, which do not involve the bitmap, may be left behind.
            QCOMPARE(files(), QStringList());
            QCOMPARE(script.messageTexts().size(), 1);
            const PromptRequest& message = script.requests.last();
            QCOMPARE(message.kind, PromptRequest::Critical);
            QCOMPARE(message.file, QString("form.dlg"));
            QVERIFY2(message.text.contains("the bitmap file logo.bmp cannot be read"),
                     qPrintable(message.text));
            QVERIFY(message.text.contains(label->GetName()));
        }
        QVERIFY(TestSupport::writeFile("logo.bmp",
                                       TestSupport::readFile(TestSupport::fixture("pixmap/logo.bmp"))));
        ScriptedPrompt script;
        script.dialogAnswers << accept;
        QVERIFY(d.Generate(false));
        QCOMPARE(script.messageTexts(), QStringList());
        // logo.bmp is the input copied in above, not a product of the generation.
        QCOMPARE(files(), QStringList({"form.cpp", "form.h", "formdata.cpp", "formdata.h", "logo.bmp"}));
        const QByteArray source = TestSupport::readFile("formdata.cpp");
        // The two constants start at column zero, directly after the local pixmap, and
        // loadFromData() then refers to both by name.
        QVERIFY(source.contains("\t\tQPixmap pixmap;\nconst unsigned int logo_len = "));
        QVERIFY(source.contains("\nconst unsigned char logo_data[] = {\n    0x42,0x4d,"));
        QVERIFY(source.contains("\t\tpixmap.loadFromData( logo_data , logo_len );\n"));
    }

    // Widgets read without a name keep theirs, so no later widget can take it.
    void unnamedWidgetsKeepTheirNames()
    {
        // The name expected for the second unnamed label, worked out at run time because labels
        // made earlier in the process can have moved the counter. With the counter at 3 it is
        // Label_4, which the line edit in the file then claims too.
        const QString second = "Label_" + QString::number(*WidgetTypes::NameCounter(Label) + 1);
        QVERIFY(TestSupport::writeFile("form.dlg", ("Wendlet:v1.2:Dialog:\nDialog {\n}\nWidgetLayout {\n"
                                                    "Label {\n}\nLabel {\n}\nLineEdit {\n\t\tName {" +
                                                    second + "}\n}\n}\n")
                                                       .toUtf8()));
        Dialog d(nullptr, QString());
        d.SetName("form.dlg", false);
        QVERIFY(d.Load());
        // Called after Load(), so these names hold whatever loading put in their place.
        name(d);
        ScriptedPrompt script;
        QVERIFY(d.Generate(true));
        const QString source = QString::fromUtf8(TestSupport::readFile("formdata.cpp"));
        // The first count shows that the label kept the name. The second leaves out the type, so
        // it would rise to 2 if the line edit were declared under the same name.
        QCOMPARE(source.count("\tQLabel* paneforge_" + second + ";\n"), 1);
        QCOMPARE(source.count("paneforge_" + second + ";\n"), 1);
    }
};

QTEST_MAIN(TestDialogDocument)
#include "tst_dialogdocument.moc"
