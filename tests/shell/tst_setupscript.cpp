/*
 * Runs the project's shell scripts for real, but with stub programs in place of cmake and ctest,
 * so that nothing is configured or built. Each stub appends its name and arguments to one log
 * file, and the tests compare that log with the expected command lines. A test must set up the
 * stub environment first, add its own variables to it, run the script and only then read the log.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The build the README's run and test commands make: optimised by default,
// Debug one variable away, warnings as errors another. A stand-in cmake records how it was called.
class TestSetupScript : public QObject
{
    Q_OBJECT

private slots:
    void buildType_data()
    {
        QTest::addColumn<QString>("requested"); // PANEFORGE_BUILD_TYPE; empty: unset
        QTest::addColumn<QString>("werror");    // PANEFORGE_WERROR; empty: unset
        QTest::addColumn<QString>("configured");
        QTest::newRow("default") << QString() << QString()
                                 << "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANEFORGE_WERROR=OFF";
        QTest::newRow("debug") << "Debug" << QString() << "-DCMAKE_BUILD_TYPE=Debug -DPANEFORGE_WERROR=OFF";
        QTest::newRow("warnings fail") << QString() << "ON"
                                       << "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANEFORGE_WERROR=ON";
    }

    void buildType()
    {
        QFETCH(QString, requested);
        QFETCH(QString, werror);
        QFETCH(QString, configured);
        QTemporaryDir bin;
        QProcessEnvironment env = stubEnvironment(bin);
        // An empty column leaves the variable out altogether, so the row tests the script's own
        // default rather than an empty value.
        if (!requested.isEmpty())
            env.insert("PANEFORGE_BUILD_TYPE", requested);
        if (!werror.isEmpty())
            env.insert("PANEFORGE_WERROR", werror);
        QString error;
        QVERIFY2(runScript("setup.sh", {}, env, &error), qPrintable(error));
        const QString calls = QString::fromUtf8(TestSupport::readFile(bin.filePath("calls")));
        // The space before and the line end after tie the match to whole options at the end of a
        // call: "-DPANEFORGE_WERROR=ON" followed by anything else would not pass.
        QVERIFY2(calls.contains(" " + configured + "\n"), qPrintable(calls));
    }

    // The run command builds the program alone and starts it with the
    // arguments given; the test command builds everything and runs ctest.
    void commands_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("build"); // the build step as cmake was called
        QTest::addColumn<QString>("after"); // what ran after the build
        QTest::newRow("run") << "run.sh"
                             << "--build BUILD -j N --target paneforge"
                             << "paneforge a.dlg b.dlg";
        QTest::newRow("test") << "test.sh"
                              << "--build BUILD -j N"
                              << "ctest --output-on-failure -j N --timeout 300";
    }

    void commands()
    {
        QFETCH(QString, script);
        QFETCH(QString, build);
        QFETCH(QString, after);
        QTemporaryDir bin;
        QTemporaryDir buildDir;
        QProcessEnvironment env = stubEnvironment(bin);
        // This has to follow stubEnvironment(), which removes the variable from the environment it
        // returns.
        env.insert("PANEFORGE_BUILD_DIR", buildDir.path());
        // The stub cmake builds nothing, so the program that run.sh starts must already be in the
        // build folder. It writes to the same log, which shows that it ran after the build.
        QVERIFY(writeStub(buildDir.filePath("paneforge"), bin.filePath("calls"), "paneforge"));
        QString error;
        // Both scripts get the same two file names, but only the row for run.sh expects them in
        // its last line.
        QVERIFY2(runScript(script, {"a.dlg", "b.dlg"}, env, &error), qPrintable(error));

        QString calls = QString::fromUtf8(TestSupport::readFile(bin.filePath("calls")));
        // The temporary path and the number of jobs differ between runs and machines, so both
        // become fixed words: "-j 8" turns into "-j N".
        calls.replace(buildDir.path(), "BUILD");
        calls.replace(QRegularExpression("-j \\d+"), "-j N");
        QStringList lines = calls.split('\n', Qt::SkipEmptyParts);
        // Exactly three calls are expected, in this order: configure, build, then the program or
        // ctest.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith("cmake -S . -B BUILD "), qPrintable(lines[0]));
        QCOMPARE(lines[1], "cmake " + build);
        QCOMPARE(lines[2], after);
    }

private:
    // A folder whose cmake and ctest record how they were called, first on PATH.
    static QProcessEnvironment stubEnvironment(const QTemporaryDir& bin)
    {
        const QString log = bin.filePath("calls");
        writeStub(bin.filePath("cmake"), log, "cmake");
        writeStub(bin.filePath("ctest"), log, "ctest");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The stub folder goes in front so that its cmake and ctest are found first; the old PATH
        // stays behind it for the other tools a script needs.
        env.insert("PATH", bin.path() + ':' + env.value("PATH"));
        // Values set in the shell that starts the tests would otherwise reach the scripts and
        // change the recorded options.
        env.remove("PANEFORGE_BUILD_TYPE");
        env.remove("PANEFORGE_BUILD_DIR");
        env.remove("PANEFORGE_EXTRA_PACKAGES");
        env.remove("PANEFORGE_WERROR");
        return env;
    }

    static bool writeStub(const QString& path, const QString& log, const QByteArray& name)
    {
        // Appending with ">>" keeps the earlier calls, so the log shows them in order. A call such
        // as cmake --build X is logged as "cmake --build X". The file must also be executable, or
        // it could not be run by name.
        return TestSupport::writeFile(path,
                                      "#!/bin/sh\necho " + name + " \"$@\" >> '" + log.toUtf8() + "'\n") &&
               QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }

    // Returns false if the script cannot start, runs for more than 60 seconds or exits with a code
    // other than 0, and then puts its error output in *error. On success *error is left as it was.
    static bool runScript(const QString& script, const QStringList& arguments, const QProcessEnvironment& env,
                          QString* error)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        // The source root is taken as two levels above the fixture path, so moving the fixtures
        // breaks the way to the scripts folder.
        const QString root = QDir(TestSupport::fixture(QString())).absoluteFilePath("../..");
        process.start("bash", QStringList{root + "/scripts/" + script} + arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            *error = QString::fromLocal8Bit(process.readAllStandardError());
            return false;
        }
        return true;
    }
};

QTEST_MAIN(TestSetupScript)
#include "tst_setupscript.moc"
