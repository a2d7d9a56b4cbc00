/*
 * Runs ModuleManager against small test libraries, each built to behave well or to fail in one
 * particular way. A test writes a list of libraries into a fresh store, lets the manager load
 * them, and compares the captured output, the accepted modules and the libraries still open in the
 * process. Further tests look up the application function and create widgets by index and by name.
 * The store is a member that configure() replaces on each call, so a manager must not be used
 * after the next configure(). Widgets made by a module have to be deleted before UnloadModules().
 */
#include "config/appconf.h"
#include "shell/modulemanager.h"
#include "shell/widgetmodule.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include "stdcapture.h"
#include "testsupport.h"

#include <QDial>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <memory>

namespace {

// A test module library by its short name ("good" is libpf_good.so);
// other texts are taken as file names.
QString modulePath(const QString& name)
{
    // Absolute paths and the empty text pass unchanged, which lets rows name a nonexistent file or
    // none at all. "good" becomes TEST_MODULE_DIR followed by "/libpf_good.so".
    if (name.startsWith(u'/') || name.isEmpty())
        return name;
    return QStringLiteral(TEST_MODULE_DIR "/libpf_") + name + QStringLiteral(".so");
}

bool isOpen(const QString& name)
{
    // RTLD_NOLOAD never loads anything: it gives a handle only if the library is already in the
    // process. A successful call still adds a reference, so the dlclose below is needed; without
    // it the check itself would keep the library open and later checks would fail.
    void* handle = dlopen(QFile::encodeName(modulePath(name)).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
}

} // namespace

class TestLoader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppConfig> m_store;

    // A store listing the given modules; qappModule < -1 leaves the key out.
    AppConfig& configure(const QStringList& modules, int qappModule = -2)
    {
        // The old store is destroyed before its file is removed, so that anything it might still
        // write goes with the file and cannot leak into the next test.
        m_store.reset();
        QFile::remove(m_dir.filePath(".Paneforge"));
        m_store = std::make_unique<AppConfig>("Paneforge", true, false);
        // Written while the store is still at its root, outside the WidgetModules group entered
        // below.
        if (qappModule > -2)
            m_store->WriteEntry("QAppModule", qappModule);
        m_store->SetPath("WidgetModules");
        // The keys are the list positions: {"good", "major2"} gives key 0 the path of
        // libpf_good.so and key 1 that of libpf_major2.so.
        for (int i = 0; i < modules.size(); ++i)
            m_store->WriteEntry(QString::number(i), modulePath(modules.at(i)));
        m_store->SetPath("/");
        return *m_store;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before any test calls configure(), so that stores made there find their home in the
        // temporary directory.
        qputenv("HOME", m_dir.path().toLocal8Bit());
        // The program's own store must not write to the real HOME at exit.
        globalConfig.Reload(m_dir.path());
    }

    void cleanupTestCase() { m_store.reset(); }

    void loading_data()
    {
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QStringList>("err");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QStringList>("closed"); // libraries that must not stay open
        QTest::addColumn<QStringList>("open");   // libraries that must stay open

        QTest::newRow("well-formed") << QStringList{"good"} << QStringList{"Module TestWidgets loaded"}
                                     << QStringList() << QStringList{"TestWidgets"} << QStringList()
                                     << QStringList{"good"};
        QTest::newRow("missing file") << QStringList{"/nonexistent/libnone.so"} << QStringList()
                                      << QStringList{"Failed to load module /nonexistent/libnone.so: %e"}
                                      << QStringList() << QStringList() << QStringList();
        QTest::newRow("empty file name")
            << QStringList{""} << QStringList() << QStringList{"Failed to load module : no file name"}
            << QStringList() << QStringList() << QStringList();
        // A missing version function is reported with two lines but does not reject the module: it
        // is still accepted and stays open.
        QTest::newRow("no version") << QStringList{"noversion"} << QStringList{"Module NoVersion loaded"}
                                    << QStringList{"Failed to load function GetModuleVersion: %e",
                                                   "Failed to load function GetModuleVersion"}
                                    << QStringList{"NoVersion"} << QStringList() << QStringList{"noversion"};
        // A different major version rejects the module and closes its library, while a different
        // minor version, as in the next row, only gives a warning.
        QTest::newRow("major 2")
            << QStringList{"major2"} << QStringList()
            << QStringList{"Error: Module major versions do not match. Paneforge: 1, module: 2"}
            << QStringList() << QStringList{"major2"} << QStringList();
        QTest::newRow("minor 3")
            << QStringList{"minor3"} << QStringList{"Module Minor3 loaded"}
            << QStringList{"Warning: Module minor versions do not match. Paneforge: 0, module: 3"}
            << QStringList{"Minor3"} << QStringList() << QStringList{"minor3"};
        // Both numbers are checked even when the major one already fails, so the warning follows
        // the error although the module is rejected.
        QTest::newRow("2.3")
            << QStringList{"major2minor3"} << QStringList()
            << QStringList{"Error: Module major versions do not match. Paneforge: 1, module: 2",
                           "Warning: Module minor versions do not match. Paneforge: 0, module: 3"}
            << QStringList() << QStringList{"major2minor3"} << QStringList();
        // Unlike a major version mismatch, this failure is expected to leave the library open,
        // though no module is accepted from it.
        QTest::newRow("no GetWidgetModule") << QStringList{"noobject"} << QStringList()
                                            << QStringList{"Failed to load function GetWidgetModule: %e"}
                                            << QStringList() << QStringList() << QStringList{"noobject"};
        QTest::newRow("null module object")
            << QStringList{"nullobject"} << QStringList() << QStringList{"No widget module returned"}
            << QStringList() << QStringList() << QStringList();
        // Four entries, two accepted: a failure does not end the loop, and the accepted modules
        // keep their order from the list, so "good" has index 0 and "minor3" index 1.
        QTest::newRow("failures are skipped")
            << QStringList{"/nonexistent/a.so", "good", "major2", "minor3"}
            << QStringList{"Module TestWidgets loaded", "Module Minor3 loaded"}
            << QStringList{"Failed to load module /nonexistent/a.so: %e",
                           "Error: Module major versions do not match. Paneforge: 1, module: 2",
                           "Warning: Module minor versions do not match. Paneforge: 0, module: 3"}
            << QStringList{"TestWidgets", "Minor3"} << QStringList{"major2"} << QStringList{"good", "minor3"};
    }

    void loading()
    {
        QFETCH(QStringList, modules);
        QFETCH(QStringList, out);
        QFETCH(QStringList, err);
        QFETCH(QStringList, accepted);
        QFETCH(QStringList, closed);
        QFETCH(QStringList, open);

        ModuleManager manager(&configure(modules));
        // Both streams are captured before loading and released in reverse order before anything
        // is compared, so that the test framework's own output does not end up among the captured
        // lines.
        StdCapture outCapture(STDOUT_FILENO);
        StdCapture errCapture(STDERR_FILENO);
        manager.LoadModules();
        errCapture.stop();
        outCapture.stop();
        TestSupport::compareLines(outCapture.lines(), out);
        TestSupport::compareLines(errCapture.lines(), err);

        QStringList names;
        for (WidgetModule* module : manager.GetModules())
            names.append(module->GetName());
        QCOMPARE(names, accepted);
        for (const QString& name : accepted)
            QVERIFY(manager.GetModule(name));
        for (const QString& library : closed)
            QVERIFY2(!isOpen(library), qPrintable(library));
        for (const QString& library : open)
            QVERIFY2(isOpen(library), qPrintable(library));
        QCOMPARE(m_store->GetPath(), QString()); // the store is left at the root

        // Unloaded explicitly rather than left to the end of the function, so that the empty list
        // and the closed library can be checked here. In rows without "good" the last check holds
        // trivially.
        manager.UnloadModules();
        QVERIFY(manager.GetModules().isEmpty());
        QVERIFY(!isOpen("good"));
    }

    void sameNameTwice()
    {
        // Opening the same file twice gives one library with two references, but each
        // GetWidgetModule call returns a new object, hence two different modules of the same name.
        // Closing just one reference would leave the library open and fail the last check.
        ModuleManager manager(&configure({"good", "good"}));
        StdCapture out(STDOUT_FILENO);
        manager.LoadModules();
        QCOMPARE(out.lines(), (QStringList{"Module TestWidgets loaded", "Module TestWidgets loaded"}));
        QCOMPARE(manager.GetModules().size(), 2);
        QVERIFY(manager.GetModules().at(0) != manager.GetModules().at(1));
        QCOMPARE(manager.GetModule("TestWidgets"), manager.GetModules().at(1)); // the last one loaded
        manager.UnloadModules();
        QVERIFY(!isOpen("good")); // both references are closed
    }

    // QAppModule counts accepted modules only; the function itself is only
    // run by the start-up test, as one process can have one application object.
    void applicationModuleLookup_data()
    {
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<int>("qappModule");
        QTest::addColumn<QStringList>("err");
        QTest::newRow("no key") << QStringList{"good"} << -2 << QStringList();
        QTest::newRow("minus one") << QStringList{"good"} << -1 << QStringList();
        QTest::newRow("below minus one") << QStringList{"good"} << -5 << QStringList();
        // One accepted module has index 0, so 1 is just past the end.
        QTest::newRow("index of the count")
            << QStringList{"good"} << 1 << QStringList{"No handle for QApp module: 1"};
        // "good" is at position 1 of the list but is accepted module 0, as the missing file takes
        // no index. Looking up 1 therefore finds nothing.
        QTest::newRow("failed modules are not counted")
            << QStringList{"/nonexistent/a.so", "good"} << 1 << QStringList{"No handle for QApp module: 1"};
        // Index 0 is "minor3", the first module accepted after the missing file. The lookup gets
        // as far as its library and fails on the function instead of on the index.
        QTest::newRow("module without the function")
            << QStringList{"/nonexistent/a.so", "minor3", "good"} << 0
            << QStringList{"Failed to load function GetQApplication: %e"};
    }

    void applicationModuleLookup()
    {
        QFETCH(QStringList, modules);
        QFETCH(int, qappModule);
        QFETCH(QStringList, err);
        ModuleManager manager(&configure(modules, qappModule));
        {
            // The inner block ends these captures before the next one starts, so messages from
            // loading stay out of the lines compared with err.
            StdCapture quiet(STDERR_FILENO);
            StdCapture quietOut(STDOUT_FILENO);
            manager.LoadModules();
        }
        int argc = 1;
        // A writable array, as argv takes char* and not const char*; the list ends with a null
        // pointer, as in main().
        char name[] = "paneforge";
        char* argv[] = {name, nullptr};
        StdCapture capture(STDERR_FILENO);
        // Null in each row, so no second application object appears beside the one QTEST_MAIN has
        // made.
        QCOMPARE(manager.GetQApplication(argc, argv), static_cast<QApplication*>(nullptr));
        TestSupport::compareLines(capture.lines(), err);
    }

    void widgetCreation()
    {
        // "minor3" comes first so that "good" has index 1; a lookup that ignored the index and
        // took the first module would be noticed.
        ModuleManager manager(&configure({"minor3", "good"}));
        {
            StdCapture quiet(STDOUT_FILENO);
            StdCapture quietErr(STDERR_FILENO);
            manager.LoadModules();
        }
        QCOMPARE(manager.GetModules().size(), 2);
        WidgetModule* module = manager.GetModules().at(1);
        QCOMPARE(module->GetWidgetNames(), (QStringList{"Dial", "Gauge"}));
        QVERIFY(module->UseToolBar());

        QWidget frame;
        StdCapture capture(STDERR_FILENO);
        // The caller owns the returned widget. Index 1, 0 and the names "TestWidgets", "Dial" lead
        // to the same kind of widget by the two routes.
        std::unique_ptr<DlgWidget> byIndex(manager.NewWidget(1, 0, &frame));
        std::unique_ptr<DlgWidget> byName(manager.NewWidget("TestWidgets", "Dial", &frame));
        QVERIFY(!manager.NewWidget(1, 1, &frame)); // listed, but the module makes none
        QCOMPARE(capture.lines(), QStringList());
        QVERIFY(byIndex && byName);

        // Each has its live widget on the given parent and a generated name.
        QVERIFY(qobject_cast<QDial*>(byIndex->GetWidget()));
        QCOMPARE(byIndex->GetWidget()->parentWidget(), &frame);
        QCOMPARE(byIndex->GetEditingWidget(), &frame);
        const QString first = byIndex->GetWidget()->objectName();
        // The number is left open because it comes from a counter inside the library; what matters
        // is the form, and that the second dial's name differs.
        QVERIFY2(QRegularExpression("^Dial_\\d+$").match(first).hasMatch(), qPrintable(first));
        QVERIFY(byName->GetWidget()->objectName() != first);
        QCOMPARE(byIndex->GetWidgetClassName(), QString("QDial"));

        // Its block is named by module and widget and carries its own key first.
        QVERIFY(byIndex->RestoreKeyValue("Notches", "TRUE", true));
        QString block;
        QTextStream stream(&block);
        byIndex->SaveProperties(stream, true);
        stream.flush();
        QVERIFY2(block.startsWith("TestWidgets::Dial {\n\t\tNotches {TRUE}\n"), qPrintable(block));
        QVERIFY(block.endsWith("\n}\n"));
        QVERIFY(block.contains("\t\tName {" + first + "}\n"));

        // The widgets go before the library does: their destructors and virtual tables lie in it,
        // and deleting them after unloading would run code that is no longer mapped.
        byIndex.reset();
        byName.reset();
        manager.UnloadModules();
        QVERIFY(!isOpen("good"));
        // The test itself uses the helpers the module needs from the program.
        int counter = 1;
        QCOMPARE(MakeWidgetName("X", QString(), &counter), QString("X_1"));
        QCOMPARE(DlgText::Bool(true), QString("TRUE"));
    }

    void widgetCreationFailures()
    {
        ModuleManager manager(&configure({"good"}));
        {
            StdCapture quiet(STDOUT_FILENO);
            manager.LoadModules();
        }
        QWidget parent;
        StdCapture capture(STDERR_FILENO);
        // With one module loaded, 0 is the only valid index; 1 and -1 test both sides of it, and
        // each gives a message.
        QVERIFY(!manager.NewWidget(1, 0, &parent));
        QVERIFY(!manager.NewWidget(-1, 0, &parent));
        // A wrong widget number stays silent, while the unknown widget name further down is
        // reported. The expected list therefore has five lines for six failed calls.
        QVERIFY(!manager.NewWidget(0, 99, &parent)); // the module has none: no message
        QVERIFY(!manager.NewWidget("Nope", "Dial", &parent));
        QVERIFY(!manager.NewWidget("testwidgets", "Dial", &parent)); // names are case-sensitive
        QVERIFY(!manager.NewWidget("TestWidgets", "Nothing", &parent));
        QCOMPARE(capture.lines(), (QStringList{"No module for index: 1", "No module for index: -1",
                                               "No module for name: Nope", "No module for name: testwidgets",
                                               "No widget for module TestWidgets: Nothing"}));
    }
};

// Creates the QApplication that the widget tests need before any test function runs.
QTEST_MAIN(TestLoader)
#include "tst_loader.moc"
