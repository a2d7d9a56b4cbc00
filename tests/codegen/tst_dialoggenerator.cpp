#include "codegen/dialoggenerator.h"
#include "codegen/generatedialog.h"
#include "codegentest.h"
#include "filesizelimit.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// Runs the generator in a scratch directory, with stand-ins for the Data
// class text that record what they were given.
class TestDialogGenerator : public QObject
{
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    QString previousDir;
    QStringList dataCalls;

    DialogCodeSettings settings()
    {
        DialogCodeSettings s;
        s.fileName = "settings.dlg";
        s.className = "Settings";
        s.classHeader = "settings.h";
        s.classSource = "settings.cpp";
        s.dataName = "SettingsData";
        s.dataHeader = "settingsdata.h";
        s.dataSource = "settingsdata.cpp";
        s.baseClassName = "QDialog";
        s.baseClassHeader = "<qdialog.h>";
        return s;
    }

    DialogGenerator generator(DialogCodeSettings& s)
    {
        return DialogGenerator(
            s, nullptr,
            [this](QTextStream& out, const QString& name, const QString& base, const QString& include) {
                const QString call = QString("header %1 %2 %3").arg(name, base, include);
                dataCalls << call;
                out << call << "\n";
            },
            [this](QTextStream& out, const QString& header, const QString& name, const QString& base,
                   bool isDialog, bool isModal, int flags) {
                const QString call = QString("source %1 %2 %3 %4 %5 %6")
                                         .arg(header, name, base)
                                         .arg(isDialog)
                                         .arg(isModal)
                                         .arg(flags);
                dataCalls << call;
                out << call << "\n";
            });
    }

    static QStringList files()
    {
        QStringList names = QDir::current().entryList(QDir::Files, QDir::Name);
        return names;
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir->path());
        dataCalls.clear();
    }

    void cleanup()
    {
        QDir::setCurrent(previousDir);
        delete dir;
        dir = nullptr;
    }

    void startState_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("classHeader");
        QTest::addColumn<bool>("classTicked");
        QTest::newRow("neither exists") << QStringList() << "settings.h" << true;
        QTest::newRow("header exists") << QStringList({"settings.h"}) << "settings.h" << false;
        QTest::newRow("source exists") << QStringList({"settings.cpp"}) << "settings.h" << false;
        QTest::newRow("empty header name, source missing") << QStringList() << "" << true;
        QTest::newRow("empty header name, source exists") << QStringList({"settings.cpp"}) << "" << false;
    }

    void startState()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, classHeader);
        QFETCH(bool, classTicked);
        for (const QString& f : existing)
            QVERIFY(TestSupport::writeFile(f, "mine\n"));
        DialogCodeSettings s = settings();
        s.classHeader = classHeader;
        ScriptedPrompt script;
        bool seen = false;
        script.dialogAnswers << [&](QDialog* d) {
            auto* g = qobject_cast<GenerateDialog*>(d);
            seen = g && g->ClassCheckBox()->isChecked() == classTicked && g->DataCheckBox()->isChecked() &&
                   g->ClassHeaderEdit()->isEnabled() == classTicked && g->DataHeaderEdit()->isEnabled();
            return int(QDialog::Rejected);
        };
        QVERIFY(generator(s).Generate(false));
        QVERIFY(seen);
    }

    // In the editor one class file without the other is named before the
    // generate dialog opens with its class box unticked; ticking it writes
    // both again.
    void classFileAloneIsNamedBeforeTheDialog_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("text");
        const QString header =
            "The class header settings.h exists, but its source settings.cpp does not. Tick "
            "\"Generate dialog class files\" to write both again (settings.h is replaced), or "
            "restore settings.cpp.";
        const QString source =
            "The class source settings.cpp exists, but its header settings.h does not. Tick "
            "\"Generate dialog class files\" to write both again (settings.cpp is replaced), "
            "or restore settings.h.";
        QTest::newRow("header alone") << "settings.h" << false << header;
        QTest::newRow("header alone, box ticked") << "settings.h" << true << header;
        QTest::newRow("source alone") << "settings.cpp" << false << source;
    }

    void classFileAloneIsNamedBeforeTheDialog()
    {
        QFETCH(QString, present);
        QFETCH(bool, tick);
        QFETCH(QString, text);
        QVERIFY(TestSupport::writeFile(present, "// mine\n"));
        DialogCodeSettings s = settings();
        ScriptedPrompt script;
        bool unticked = false;
        script.dialogAnswers << [&](QDialog* d) {
            auto* g = qobject_cast<GenerateDialog*>(d);
            unticked = !g->ClassCheckBox()->isChecked() && !g->ClassHeaderEdit()->isEnabled();
            g->ClassCheckBox()->setChecked(tick);
            g->EndDialog();
            return g->result();
        };
        QVERIFY(generator(s).Generate(false));
        QVERIFY(unticked);
        QCOMPARE(script.requests.size(), 2);
        QCOMPARE(script.requests.at(0).kind, PromptRequest::Warning);
        QCOMPARE(script.requests.at(0).caption, QString("Warning"));
        QCOMPARE(script.requests.at(0).text, text);
        QCOMPARE(script.requests.at(0).file, QString("settings.dlg"));
        QCOMPARE(script.requests.at(1).kind, PromptRequest::Exec);
        if (tick) {
            QCOMPARE(files(),
                     QStringList({"settings.cpp", "settings.h", "settingsdata.cpp", "settingsdata.h"}));
            QVERIFY(TestSupport::readFile(present).contains("\tFile: " + present.toUtf8() + "\n"));
        } else {
            QStringList expected{present, "settingsdata.cpp", "settingsdata.h"};
            expected.sort();
            QCOMPARE(files(), expected);
            QCOMPARE(TestSupport::readFile(present), QByteArray("// mine\n"));
        }
    }

    void cancelWritesNothing()
    {
        DialogCodeSettings s = settings();
        ScriptedPrompt script;
        script.dialogAnswers << [](QDialog* d) {
            qobject_cast<GenerateDialog*>(d)->DataHeaderEdit()->setText("other.h");
            return int(QDialog::Rejected);
        };
        QVERIFY(generator(s).Generate(false));
        QCOMPARE(files(), QStringList());
        QCOMPARE(s.dataHeader, QString("settingsdata.h"));
        QCOMPARE(script.requests.size(), 1);
        QCOMPARE(script.requests.first().kind, PromptRequest::Exec);
        QCOMPARE(script.requests.first().caption, QString("Generate Source"));
    }

    void bothUntickedWritesNothing()
    {
        DialogCodeSettings s = settings();
        ScriptedPrompt script;
        script.dialogAnswers << [](QDialog* d) {
            auto* g = qobject_cast<GenerateDialog*>(d);
            g->ClassCheckBox()->setChecked(false);
            g->DataCheckBox()->setChecked(false);
            g->EndDialog();
            return g->result();
        };
        QVERIFY(generator(s).Generate(false));
        QCOMPARE(files(), QStringList());
        QCOMPARE(script.requests.size(), 1);
    }

    // The names chosen in the dialog become the document's, and the class
    // header includes the Data header chosen in the same dialog.
    void chosenNamesAreUsedAtOnce()
    {
        DialogCodeSettings s = settings();
        ScriptedPrompt script;
        script.dialogAnswers << [](QDialog* d) {
            auto* g = qobject_cast<GenerateDialog*>(d);
            g->ClassHeaderEdit()->setText("form.h");
            g->ClassSourceEdit()->setText("form.cpp");
            g->DataHeaderEdit()->setText("formdata.h");
            g->DataSourceEdit()->setText("formdata.cpp");
            g->EndDialog();
            return g->result();
        };
        QVERIFY(generator(s).Generate(false));
        QCOMPARE(s.classHeader, QString("form.h"));
        QCOMPARE(s.classSource, QString("form.cpp"));
        QCOMPARE(s.dataHeader, QString("formdata.h"));
        QCOMPARE(s.dataSource, QString("formdata.cpp"));
        QCOMPARE(files(), QStringList({"form.cpp", "form.h", "formdata.cpp", "formdata.h"}));
        const QByteArray header = TestSupport::readFile("form.h");
        QVERIFY(header.contains("\n#include \"formdata.h\"\n"));
        QVERIFY(header.contains("\tFile: form.h\n"));
        QVERIFY(TestSupport::readFile("form.cpp").contains("\n#include \"form.h\"\n"));
        QCOMPARE(dataCalls, QStringList({"header SettingsData QDialog <qdialog.h>",
                                         "source formdata.h SettingsData QDialog 1 1 0"}));
        QCOMPARE(script.messageTexts(), QStringList());
    }

    // Batch generation: the class files only while neither exists, the Data
    // files always, each file opened by its banner.
    void forcedKeepsExistingClassFiles()
    {
        QVERIFY(TestSupport::writeFile("settings.h", "// mine\n"));
        QVERIFY(TestSupport::writeFile("settings.cpp", "// mine\n"));
        DialogCodeSettings s = settings();
        s.baseClassName = "QWidget";
        s.baseClassHeader = "<qwidget.h>";
        s.isDialog = false;
        s.windowFlags = 12;
        ScriptedPrompt script;
        QVERIFY(generator(s).Generate(true));
        QCOMPARE(script.requests.size(), 0); // no dialog shown
        QCOMPARE(files(), QStringList({"settings.cpp", "settings.h", "settingsdata.cpp", "settingsdata.h"}));
        QCOMPARE(TestSupport::readFile("settings.h"), QByteArray("// mine\n"));
        QCOMPARE(TestSupport::readFile("settings.cpp"), QByteArray("// mine\n"));
        const QByteArray banner = "/" + QByteArray(70, '*') +
                                  "\n\n\t--- Paneforge generated file ---\n\n"
                                  "\tFile: settingsdata.h\n\tLast generated: MASKED\n\n"
                                  "\tDO NOT EDIT!!!  This file will be automatically\n"
                                  "\tregenerated by paneforge.  All changes will be lost.\n\n " +
                                  QByteArray(69, '*') + "/\n\n";
        QCOMPARE(CodegenTest::masked(TestSupport::readFile("settingsdata.h")),
                 banner + "header SettingsData QWidget <qwidget.h>\n");
        QVERIFY(TestSupport::readFile("settingsdata.cpp").contains("\tFile: settingsdata.cpp\n"));
        QVERIFY(TestSupport::readFile("settingsdata.cpp")
                    .endsWith("source settingsdata.h SettingsData QWidget 0 1 12\n"));
    }

    void forcedWritesClassFilesWhenNeitherExists()
    {
        DialogCodeSettings s = settings();
        s.windowCaption = "Settings";
        ScriptedPrompt script;
        QVERIFY(generator(s).Generate(true));
        QCOMPARE(files(), QStringList({"settings.cpp", "settings.h", "settingsdata.cpp", "settingsdata.h"}));
        QCOMPARE(CodegenTest::masked(TestSupport::readFile("settings.h")),
                 TestSupport::readFile(TestSupport::fixture("codegen/class_header.golden")));
        QVERIFY(TestSupport::readFile("settings.cpp").contains("\tsetCaption( \"Settings\" );\n"));
        // A second run keeps them.
        QVERIFY(TestSupport::writeFile("settings.h", "// edited\n"));
        QVERIFY(generator(s).Generate(true));
        QCOMPARE(TestSupport::readFile("settings.h"), QByteArray("// edited\n"));
    }

    // Generated files are UTF-8, texts in literals escaped.
    void captionIsWrittenAsUtf8()
    {
        DialogCodeSettings s = settings();
        s.windowCaption = QString::fromUtf8("Größe \"A\"\nB");
        ScriptedPrompt script;
        QVERIFY(generator(s).Generate(true));
        QVERIFY(TestSupport::readFile("settings.cpp")
                    .contains("\tsetCaption( \"Gr\xc3\xb6\xc3\x9f"
                              "e \\\"A\\\"\\nB\" );\n"));
    }

    // Empty names in batch mode are reported in the order of the two steps,
    // as lines on standard error prefixed with the dialog file.
    void emptyNamesAreReported_data()
    {
        QTest::addColumn<QStringList>("empty");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("data header") << QStringList({"dataHeader"})
                                     << QStringList({"Dialog data class header file name not specified",
                                                     "Dialog data header file name not specified"})
                                     << QStringList();
        QTest::newRow("class header")
            << QStringList({"classHeader"}) << QStringList({"Dialog class header file name not specified"})
            << QStringList({"settingsdata.cpp", "settingsdata.h"});
        QTest::newRow("class source")
            << QStringList({"classSource"}) << QStringList({"Dialog class source file name not specified"})
            << QStringList({"settingsdata.cpp", "settingsdata.h"});
        QTest::newRow("data source") << QStringList({"dataSource"})
                                     << QStringList({"Dialog data source file name not specified"})
                                     << QStringList({"settings.cpp", "settings.h"});
        // Without class names the files would declare "class  : public".
        QTest::newRow("class name") << QStringList({"className"})
                                    << QStringList({"Dialog class name not specified"})
                                    << QStringList({"settingsdata.cpp", "settingsdata.h"});
        QTest::newRow("data name") << QStringList({"dataName"})
                                   << QStringList({"Dialog data class name not specified",
                                                   "Dialog data class name not specified"})
                                   << QStringList();
        QTest::newRow("both names") << QStringList({"className", "dataName"})
                                    << QStringList({"Dialog class name not specified",
                                                    "Dialog data class name not specified"})
                                    << QStringList();
    }

    void emptyNamesAreReported()
    {
        QFETCH(QStringList, empty);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, written);
        DialogCodeSettings s = settings();
        for (const QString& field : empty) {
            if (field == "classHeader")
                s.classHeader.clear();
            if (field == "classSource")
                s.classSource.clear();
            if (field == "dataHeader")
                s.dataHeader.clear();
            if (field == "dataSource")
                s.dataSource.clear();
            if (field == "className")
                s.className.clear();
            if (field == "dataName")
                s.dataName.clear();
        }
        ScriptedPrompt script;
        QVERIFY(!generator(s).Generate(true));
        QCOMPARE(script.messageTexts(), messages);
        for (const PromptRequest& r : script.requests) {
            QCOMPARE(r.caption, QString("Error"));
            QCOMPARE(r.file, QString("settings.dlg"));
            QVERIFY(r.parent == nullptr);
        }
        QCOMPARE(files(), written);
    }

    // Names that would not compile stop the generation before any file is
    // written; a name counts only for the files being written.
    void unusableNamesWriteNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("classFilesExist");
        QTest::addColumn<QString>("message");
        const QString unusable = ": the generated code could not use it as a name.";
        QTest::newRow("class name") << "className"
                                    << "class" << false
                                    << "The class name \"class\" is a C++ keyword" + unusable;
        QTest::newRow("class name, class files kept") << "className"
                                                      << "class" << true << QString();
        QTest::newRow("data name") << "dataName"
                                   << "FALSE" << true
                                   << "The data class name \"FALSE\" is a macro where the generated code is "
                                      "compiled" +
                                          unusable;
        QTest::newRow("class header")
            << "classHeader"
            << "set\"tings.h" << false
            << "The class header file name set\"tings.h cannot be included: it must "
               "not contain quotes, angle brackets or control characters.";
        QTest::newRow("widget names")
            << "widgetVariable"
            << "class" << true << "The variable of the widget X \"class\" is a C++ keyword" + unusable;
        QTest::newRow("custom base") << "baseClassName" << QString() << true
                                     << "Dialog base class name not specified";
    }

    void unusableNamesWriteNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, classFilesExist);
        QFETCH(QString, message);
        if (classFilesExist) {
            QVERIFY(TestSupport::writeFile("settings.h", "// mine\n"));
            QVERIFY(TestSupport::writeFile("settings.cpp", "// mine\n"));
        }
        DialogCodeSettings s = settings();
        QString* const fields[] = {&s.className, &s.dataName, &s.classHeader, &s.baseClassName};
        const char* const names[] = {"className", "dataName", "classHeader", "baseClassName"};
        for (int i = 0; i < 4; ++i)
            if (field == names[i])
                *fields[i] = value;
        if (field == QLatin1String("widgetVariable")) {
            CppNames::CodeNames::Widget widget;
            widget.name = QStringLiteral("X");
            widget.variable = value;
            widget.className = QStringLiteral("QLabel");
            widget.header = QStringLiteral("<qlabel.h>");
            s.codeNames.widgets.append(widget);
        }
        ScriptedPrompt script;
        QCOMPARE(generator(s).Generate(true), message.isEmpty());
        QCOMPARE(script.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        for (const PromptRequest& r : script.requests)
            QCOMPARE(r.file, QString("settings.dlg"));
        QStringList expected;
        if (classFilesExist)
            expected << "settings.cpp"
                     << "settings.h";
        if (message.isEmpty())
            expected << "settingsdata.cpp"
                     << "settingsdata.h";
        QCOMPARE(files(), expected);
    }

    // A file that cannot be written is reported, the rest of its step is
    // skipped, the other step still runs, and the result tells the failure.
    void unwritableFileIsReported()
    {
        DialogCodeSettings s = settings();
        s.classHeader = "missing/settings.h"; // no such directory
        ScriptedPrompt script;
        QVERIFY(!generator(s).Generate(true));
        QCOMPARE(script.requests.size(), 1);
        const PromptRequest& r = script.requests.first();
        QCOMPARE(r.caption, QString("Error..."));
        QCOMPARE(r.file, QString("settings.dlg"));
        QVERIFY2(r.text.startsWith("Cannot write the file missing/settings.h: "), qPrintable(r.text));
        QCOMPARE(files(), QStringList({"settingsdata.cpp", "settingsdata.h"}));
    }

    void unwritableDataHeaderSkipsDataSource()
    {
        QVERIFY(QDir().mkdir("settingsdata.h"));
        QVERIFY(TestSupport::writeFile("settings.h", "// mine\n"));
        QVERIFY(TestSupport::writeFile("settings.cpp", "// mine\n"));
        DialogCodeSettings s = settings();
        ScriptedPrompt script;
        QVERIFY(!generator(s).Generate(true));
        QCOMPARE(script.requests.size(), 1);
        QVERIFY(script.requests.first().text.startsWith("Cannot write the file settingsdata.h: "));
        QCOMPARE(files(), QStringList({"settings.cpp", "settings.h"}));
    }

    // The Data files are regenerated over files generated before, never over
    // a file the generator did not write: that one is named and left alone,
    // and so is the other Data file.
    void onlyGeneratedFilesAreReplaced_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("replaced");
        const QByteArray banner = "/*****\n\n\t--- Paneforge generated file ---\n\n\tFile: x\n */\nold\n";
        QTest::newRow("foreign data header") << "dataHeader"
                                             << "settingsdata.h" << QByteArray("// mine\n") << false;
        QTest::newRow("foreign data source") << "dataSource"
                                             << "settingsdata.cpp" << QByteArray("int x;\n") << false;
        QTest::newRow("foreign file up a folder")
            << "dataHeader"
            << "sub/../precious.txt" << QByteArray("precious\n") << false;
        QTest::newRow("foreign file by absolute path") << "dataSource"
                                                       << "ABSOLUTE" << QByteArray("precious\n") << false;
        QTest::newRow("mark below the first lines")
            << "dataHeader"
            << "settingsdata.h" << QByteArray("1\n2\n3\n4\n5\n\t--- Paneforge generated file ---\n") << false;
        QTest::newRow("generated before") << "dataHeader"
                                          << "settingsdata.h" << banner << true;
        QTest::newRow("generated before, CR LF line ends")
            << "dataSource"
            << "settingsdata.cpp" << QByteArray(banner).replace("\n", "\r\n") << true;
        QTest::newRow("empty file") << "dataSource"
                                    << "settingsdata.cpp" << QByteArray() << true;
    }

    void onlyGeneratedFilesAreReplaced()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(bool, replaced);
        if (name == "ABSOLUTE")
            name = dir->filePath("precious.txt");
        QVERIFY(QDir().mkdir("sub"));
        QVERIFY(TestSupport::writeFile(name, contents));
        DialogCodeSettings s = settings();
        (field == "dataHeader" ? s.dataHeader : s.dataSource) = name;
        ScriptedPrompt script;
        QCOMPARE(generator(s).Generate(true), replaced);
        QCOMPARE(files().contains("settings.h"), true); // the class files are absent, so written
        if (replaced) {
            QCOMPARE(script.requests.size(), 0);
            QVERIFY(TestSupport::readFile(name).contains("\tFile: " + name.toUtf8() + "\n"));
            QCOMPARE(QFile::exists("settingsdata.h") && QFile::exists("settingsdata.cpp"), true);
            return;
        }
        QCOMPARE(TestSupport::readFile(name), contents);
        QCOMPARE(script.requests.size(), 1);
        QCOMPARE(script.requests.first().caption, QString("Error..."));
        QCOMPARE(script.requests.first().file, QString("settings.dlg"));
        QCOMPARE(script.requests.first().text,
                 "The file " + name +
                     " was left as it is: it was not generated by Paneforge (its first lines do not hold "
                     "\"--- Paneforge generated file ---\"). Generating replaces only files it wrote; remove "
                     "or rename the file, or choose another name, and generate again.");
        // Neither Data file is written.
        QCOMPARE(dataCalls, QStringList());
        for (const QString& data : {s.dataHeader, s.dataSource})
            if (data != name)
                QVERIFY(!QFile::exists(data));
    }

    // A write that fails (here on a full disk) is reported, fails the run
    // and leaves the old generated file as it was, with no stray file beside it.
    void failedWriteKeepsOldFile()
    {
        const QByteArray old = "/*\n\t--- Paneforge generated file ---\n*/\nold\n";
        QVERIFY(TestSupport::writeFile("settingsdata.h", old));
        QVERIFY(TestSupport::writeFile("settings.h", "// mine\n"));
        QVERIFY(TestSupport::writeFile("settings.cpp", "// mine\n"));
        DialogCodeSettings s = settings();
        ScriptedPrompt script;
        bool result = true;
        {
            FileSizeLimit::Scope full(old.size());
            result = generator(s).Generate(true);
        }
        QVERIFY(!result);
        QCOMPARE(TestSupport::readFile("settingsdata.h"), old);
        QCOMPARE(files(), (QStringList{"settings.cpp", "settings.h", "settingsdata.h"}));
        QCOMPARE(script.requests.size(), 1);
        QCOMPARE(script.requests.first().caption, QString("Error..."));
        QVERIFY2(script.requests.first().text.startsWith("Cannot write the file settingsdata.h: "),
                 qPrintable(script.requests.first().text));
    }
};

QTEST_MAIN(TestDialogGenerator)
#include "tst_dialoggenerator.moc"
