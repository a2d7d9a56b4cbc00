/*
 * Starts the program as a separate process in batch mode and compares its output, its error lines,
 * its exit code and the configuration file it leaves behind. The tests share one temporary
 * directory and go through run(), which sets the environment and the working directory. Each test
 * writes or removes the user file before its first run, so none relies on what an earlier one left
 * there. The module loading cases are rows of batchRun.
 */
#include "testsupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// TEST_MODULE_DIR has to be a string literal, since it is joined to the text beside it at compile
// time.
QString modulePath(const QString& name)
{
    return QStringLiteral(TEST_MODULE_DIR "/libpf_") + name + QStringLiteral(".so");
}

// Takes off one final newline only, so "a\n\n" still gives "a" and an empty entry. Empty output
// has to give an empty list: split() would return one empty string, which never matches a row
// expecting no lines.
QStringList lines(const QByteArray& bytes)
{
    QString text = QString::fromLocal8Bit(bytes);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

} // namespace

// The program run as "paneforge -g" with a temporary HOME: it loads the
// modules its configuration names and rewrites the user's file at exit.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Created with the test object, so its path is already known when batchRun_data() puts
    // userFile() into expected messages.
    QTemporaryDir m_dir;

    QString home() const { return m_dir.filePath("home"); }
    QString userFile() const { return home() + "/.Paneforge"; }

    // Fills out and err whatever the exit code is. With HOME the working directory is m_dir, so
    // names in files are relative to it. Without HOME it is home(), which makes the lookup in the
    // current directory hit the same file that userFile() names.
    int run(QByteArray* out, QByteArray* err, bool withHome = true, const QStringList& files = {})
    {
        TestSupport::BatchOptions options;
        options.home = home();
        if (!withHome)
            options.unset << QStringLiteral("HOME");
        options.extra.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
        options.extra.insert("QT_QPA_PLATFORM", "offscreen");
        options.transferFolder = m_dir.path();
        const TestSupport::BatchRun batch =
            TestSupport::runBatch(withHome ? m_dir.path() : home(), QStringList{"-g"} + files, options);
        *out = batch.output;
        *err = batch.errors.toUtf8();
        return batch.exitCode;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(home()));
        QVERIFY(QDir().mkpath(m_dir.filePath("runtime")));
        // Qt expects owner-only access to XDG_RUNTIME_DIR and prints a warning otherwise, which
        // would end up in the error output compared here.
        QFile::setPermissions(m_dir.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The expected file differs from the input where rewriting normalises it. In the first row
    // GridSize=12 gets blanks round the '=', the empty line goes and the quotes round the last
    // path are dropped, while the comments stay.
    void batchRun_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QStringList>("err");
        QTest::addColumn<QByteArray>("written"); // null: the file must stay as it was
        const QByteArray good = modulePath("good").toLocal8Bit();
        const QByteArray minor3 = modulePath("minor3").toLocal8Bit();
        const QByteArray major2 = modulePath("major2").toLocal8Bit();
        const QByteArray noobject = modulePath("noobject").toLocal8Bit();

        // The first file fails, so the module at index 0 is the second one.
        QTest::newRow("application from the first accepted module")
            << QByteArray("# my settings\nGridSize=12\nQAppModule = 0\n\n[WidgetModules]   ; libraries\n"
                          "0 = /nonexistent/libgone.so\n1 = " +
                          good + "\n  # last\n2 = \"" + minor3 + "\"\n")
            << QStringList{"Module TestWidgets loaded", "Module Minor3 loaded",
                           "Application object from TestWidgets"}
            << QStringList{"Failed to load module /nonexistent/libgone.so: %e",
                           "Warning: Module minor versions do not match. Paneforge: 0, module: 3"}
            << QByteArray("# my settings\nGridSize = 12\nQAppModule = 0\n[WidgetModules]   ; libraries\n"
                          "0 = /nonexistent/libgone.so\n1 = " +
                          good + "\n  # last\n2 = " + minor3 + "\n");
        // Only good is accepted: major2 is refused for its version and noobject for lacking
        // GetWidgetModule. The accepted modules therefore end at index 0, and QAppModule = 1 finds
        // nothing although the file has an entry with key 1.
        QTest::newRow("index beyond the accepted modules")
            << QByteArray("QAppModule = 1\n[WidgetModules]\n0 = " + major2 + "\n1 = " + good +
                          "\n2 = " + noobject + "\n")
            << QStringList{"Module TestWidgets loaded"}
            << QStringList{"Error: Module major versions do not match. Paneforge: 1, module: 2",
                           "Failed to load function GetWidgetModule: %e", "No handle for QApp module: 1"}
            << QByteArray("QAppModule = 1\n[WidgetModules]\n0 = " + major2 + "\n1 = " + good +
                          "\n2 = " + noobject + "\n");
        // The empty group header leads back to the settings outside a group, so QAppModule is
        // found there and is written ahead of the first group. A differing minor version gives a
        // warning, but the module still loads.
        QTest::newRow("module without the application function")
            << QByteArray("[WidgetModules]\n0 = " + minor3 + "\n[]\nQAppModule = 0\n")
            << QStringList{"Module Minor3 loaded"}
            << QStringList{"Warning: Module minor versions do not match. Paneforge: 0, module: 3",
                           "Failed to load function GetQApplication: %e"}
            << QByteArray("QAppModule = 0\n[WidgetModules]\n0 = " + minor3 + "\n");
        // Lines that fail are reported and skipped; the file is not rewritten.
        QTest::newRow("failed lines keep the file")
            << QByteArray("GridSize = 4\n[Widget Modules]\n0 = " + good +
                          "\nbroken\n[WidgetModules]\n0 = " + good + "\n")
            << QStringList{"Module TestWidgets loaded"}
            << QStringList{"file '" + userFile() + "': unexpected character at line 2 (missing ']'?)",
                           "file '" + userFile() + "': expected '=' at line 4."}
            << QByteArray();
        // Unlike the failed lines above, these complaints do not stop the rewrite: the stray text
        // is dropped, and "a"b" is read as ab, tried as a module and written back without quotes.
        QTest::newRow("no modules, messages of the store")
            << QByteArray("[WidgetModules] extra\nx = \"a\"b\"\n") << QStringList()
            << QStringList{"file '" + userFile() + "', line 1: 'extra' ignored after group header.",
                           "invalid string '\"a\"b\"' in configuration file.", "Failed to load module ab: %e"}
            << QByteArray("[WidgetModules]\nx = ab\n");
    }

    void batchRun()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, out);
        QFETCH(QStringList, err);
        QFETCH(QByteArray, written);
        QVERIFY(writeFile(userFile(), file));
        QByteArray stdOut;
        QByteArray stdErr;
        // Modules that cannot be loaded are reported but leave the exit code at 0.
        QCOMPARE(run(&stdOut, &stdErr), 0);
        TestSupport::compareLines(lines(stdOut), out);
        TestSupport::compareLines(lines(stdErr), err);
        QCOMPARE(readFile(userFile()), written.isNull() ? file : written);
    }

    // Without HOME the file is looked for in the current directory, with a
    // message each time its name is worked out: reading and the exit flush.
    void homeUnset()
    {
        QVERIFY(writeFile(userFile(), "GridSize=3\n"));
        QByteArray stdOut;
        QByteArray stdErr;
        // The program starts in home() here, so the rewritten GridSize line below shows that the
        // current directory served for both reading and writing.
        QCOMPARE(run(&stdOut, &stdErr, false), 0);
        const QString message = "can't find user's HOME, looking for config file in current directory.";
        QCOMPARE(lines(stdErr), (QStringList{message, message}));
        QCOMPARE(readFile(userFile()), QByteArray("GridSize = 3\n"));
    }

    // A dialog holding a module widget generates it once the module is loaded;
    // without the module the widget is reported.
    void dialogWithModuleWidget()
    {
        const QString dialog = m_dir.filePath("mixer.dlg");
        // QFile::copy() does not overwrite and would fail on a leftover copy.
        QFile::remove(dialog);
        QVERIFY(QFile::copy(TestSupport::fixture("modules/mixer.dlg"), dialog));
        QVERIFY(writeFile(userFile(), "[WidgetModules]\n0 = " + modulePath("good").toLocal8Bit() + "\n"));
        QByteArray stdOut;
        QByteArray stdErr;
        QCOMPARE(run(&stdOut, &stdErr, true, {"mixer.dlg"}), 0);
        QCOMPARE(lines(stdOut), QStringList{"Module TestWidgets loaded"});
        QCOMPARE(stdErr, QByteArray());
        const QByteArray header = readFile(m_dir.filePath("mixerdata.h"));
        QVERIFY2(header.contains("#include <qdial.h>\n"), header.constData());
        QVERIFY(header.contains("QDial* volume;"));
        const QByteArray source = readFile(m_dir.filePath("mixerdata.cpp"));
        QVERIFY2(source.contains("\tvolume = new QDial( this, \"Dial_1\" );\n"), source.constData());
        QVERIFY(source.contains("\tvolume->setNotchesVisible( TRUE );\n"));

        // Same dialog, but the user file now names no module. The sources from the first run are
        // still in m_dir, so only the exit code and the messages tell the runs apart.
        QVERIFY(writeFile(userFile(), "GridSize = 10\n"));
        // The dialog could not be read whole, so the run fails.
        QVERIFY(run(&stdOut, &stdErr, true, {"mixer.dlg"}) != 0);
        const QStringList errors = lines(stdErr);
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.first(), QString("No module for name: TestWidgets"));
        QVERIFY2(stdErr.contains("TestWidgets::Dial"), stdErr.constData());
    }

    // Having no user file is not worth a message, and the flush at exit must not create one.
    void noUserFile()
    {
        QFile::remove(userFile());
        QByteArray stdOut;
        QByteArray stdErr;
        QCOMPARE(run(&stdOut, &stdErr), 0);
        QCOMPARE(stdOut, QByteArray());
        QCOMPARE(stdErr, QByteArray());
        QVERIFY(!QFile::exists(userFile()));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
