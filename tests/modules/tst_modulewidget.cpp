/*
 * Follows a module's dial through the parts of the program that handle dialogs. The start-up step
 * writes a configuration file naming the test library, reloads the global store from it and loads
 * the module; the later tests depend on that. They then read a dialog file with a dial and save
 * it, insert dials by index and by name, and generate the Data class source. Each test works on
 * its own Dialog, with files kept in one temporary directory.
 */
#include "codegen/dataclasswriter.h"
#include "config/appconf.h"
#include "documents/dialog.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"
#include "shell/modulemanager.h"
#include "shell/prompt.h"
#include "shell/widgetmodule.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include "stdcapture.h"

#include <QDial>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using TestSupport::readFile;
using TestSupport::writeFile;

// A widget of a loaded module in a dialog: read from a dialog file, saved,
// inserted from the module's menu entries and generated into the Data class.
// The program's own module manager loads the test module, as at start-up.
class TestModuleWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Lists the live widgets' object names in z-order, so comparing the result checks the order as
    // well as the names.
    static QStringList widgetNames(WidgetLayout* set)
    {
        QStringList names;
        for (DlgWidget* widget : set->GetZOrder())
            names.append(widget->GetWidget()->objectName());
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("HOME", m_dir.path().toLocal8Bit());
        // The file has to exist before Reload reads it, and Reload has to come before LoadModules,
        // which takes its list of libraries from the store.
        writeFile(path(".Paneforge"), "[WidgetModules]\n0 = " TEST_MODULE_DIR "/libpf_good.so\n");
        globalConfig.Reload(m_dir.path());
        StdCapture out(STDOUT_FILENO);
        moduleManager.LoadModules();
        QCOMPARE(out.lines(), QStringList{"Module TestWidgets loaded"});
        // The module resolves these helpers in the program.
        int counter = 1;
        QCOMPARE(MakeWidgetName("X", QString(), &counter), QString("X_1"));
        QCOMPARE(DlgText::Bool(true), QString("TRUE"));
    }

    void cleanupTestCase()
    {
        // Nothing of the store may reach a file at exit.
        QFile::remove(path(".Paneforge"));
        // With the file gone, reloading leaves the store without the module list read at the
        // start.
        globalConfig.Reload(m_dir.path());
    }

    void readSaveAndReadAgain()
    {
        const QString file = path("mixer.dlg");
        QVERIFY(QFile::copy(TestSupport::fixture("modules/mixer.dlg"), file));
        // QFile::copy carries over the permissions of the source, so a read-only fixture would
        // give a copy that Save could not write.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        ScriptedPrompt prompt;
        Dialog dialog(nullptr, QString());
        dialog.SetName(file, false);
        QVERIFY(dialog.Load());
        // The scripted prompt records messages instead of showing them; an empty list means that
        // loading raised none.
        QCOMPARE(prompt.messageTexts(), QStringList());

        WidgetLayout* set = dialog.GetWidgetSet();
        QCOMPARE(widgetNames(set), (QStringList{"Dial_1", "PushButton_1"}));
        DlgWidget* dial = set->FindWidget("Dial_1");
        QVERIFY(dial);
        QVERIFY(qobject_cast<QDial*>(dial->GetWidget()));
        QCOMPARE(dial->GetVariable(), QString("volume"));
        QCOMPARE(dial->GetWidget()->geometry(), QRect(10, 10, 80, 80));

        QVERIFY(dialog.Save());
        const QByteArray saved = readFile(file);
        QVERIFY2(saved.contains("\nTestWidgets::Dial {\n\t\tNotches {TRUE}\n"), saved.constData());
        QVERIFY(saved.contains("\t\tName {Dial_1}\n"));
        QVERIFY(saved.contains("\t\tVariable {volume}\n"));

        // What was saved reads back to the same file.
        const QString copy = path("copy.dlg");
        // Saving, loading and saving again must give identical bytes. A key that was written but
        // not read back, or was written in another order, would show up here.
        writeFile(copy, saved);
        Dialog again(nullptr, QString());
        again.SetName(copy, false);
        QVERIFY(again.Load());
        QVERIFY(again.Save());
        QCOMPARE(readFile(copy), saved);
    }

    void insertFromTheModule()
    {
        ScriptedPrompt prompt;
        Dialog dialog(nullptr, QString());
        WidgetLayout* set = dialog.GetWidgetSet();
        // Five insertions follow, of which these two succeed. The widget count of 2 below shows
        // that a failed one adds nothing to the layout.
        set->AddModuleWidget(0, 0);
        set->AddModuleWidget("TestWidgets", "Dial");
        StdCapture err(STDERR_FILENO);
        // By index, a widget the module cannot make is passed over silently; by name, the same
        // "Gauge" is reported. That is why three failures give two lines.
        set->AddModuleWidget(0, 1); // "Gauge": the module makes none
        set->AddModuleWidget(3, 0);
        set->AddModuleWidget("TestWidgets", "Gauge");
        QCOMPARE(err.lines(),
                 (QStringList{"No module for index: 3", "No widget for module TestWidgets: Gauge"}));
        QCOMPARE(set->WidgetCount(), 2);
        for (DlgWidget* widget : set->GetZOrder()) {
            QVERIFY(qobject_cast<QDial*>(widget->GetWidget()));
            QCOMPARE(widget->GetEditingWidget(), static_cast<QWidget*>(set->GetFrame()));
        }
        const QStringList names = widgetNames(set);
        // Both dials draw their names from the module's one counter, so they must differ although
        // one was inserted by index and the other by name.
        QVERIFY(names.at(0) != names.at(1));
        QVERIFY(names.at(0).startsWith("Dial_") && names.at(1).startsWith("Dial_"));
    }

    void generateTheDataClass()
    {
        const QString file = path("gen.dlg");
        // QFile::copy does not overwrite an existing file, so the target is cleared first.
        QFile::remove(file);
        QVERIFY(QFile::copy(TestSupport::fixture("modules/mixer.dlg"), file));
        Dialog dialog(nullptr, QString());
        dialog.SetName(file, false);
        QVERIFY(dialog.Load());
        WidgetLayout* set = dialog.GetWidgetSet();
        DataClassWriter writer(set->GetZOrder(), set->GetFrame());
        // The header name comes from the module widget's GetHeaderFile, so the writer needs no
        // knowledge of the dial's type.
        QVERIFY(writer.Includes(true).contains("<qdial.h>"));
        QString source;
        QTextStream stream(&source);
        writer.WriteSource(stream, "mixerdata.h", "MixerData", "QDialog", true, false, 0);
        stream.flush();
        // The dialog file gives the dial the variable "volume", which becomes the name assigned in
        // the source and the prefix of its property calls.
        QVERIFY2(source.contains("\tvolume = new QDial("), qPrintable(source));
        // Written by the module's own GenerateProperties; TRUE is the Notches value read from the
        // dialog file.
        QVERIFY2(source.contains("\tvolume->setNotchesVisible( TRUE );\n"), qPrintable(source));
    }
};

QTEST_MAIN(TestModuleWidget)
#include "tst_modulewidget.moc"
