#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The build the README's run and test commands make: optimised by default,
// Debug one variable away. A stand-in cmake records how it was called.
class TestSetupScript : public QObject
{
    Q_OBJECT

private slots:
    void buildType_data()
    {
        QTest::addColumn<QString>("requested"); // PANEFORGE_BUILD_TYPE; empty: unset
        QTest::addColumn<QString>("configured");
        QTest::newRow("default") << QString() << "RelWithDebInfo";
        QTest::newRow("debug") << "Debug"
                               << "Debug";
    }

    void buildType()
    {
        QFETCH(QString, requested);
        QFETCH(QString, configured);
        QTemporaryDir bin;
        const QString log = bin.filePath("calls");
        QVERIFY(TestSupport::writeFile(bin.filePath("cmake"),
                                       "#!/bin/sh\necho \"$@\" >> '" + log.toUtf8() + "'\n"));
        QVERIFY(QFile::setPermissions(bin.filePath("cmake"), QFile::ReadOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", bin.path() + ':' + env.value("PATH"));
        env.remove("PANEFORGE_BUILD_TYPE");
        env.remove("PANEFORGE_EXTRA_PACKAGES");
        if (!requested.isEmpty())
            env.insert("PANEFORGE_BUILD_TYPE", requested);
        QProcess process;
        process.setProcessEnvironment(env);
        const QString root = QDir(TestSupport::fixture(QString())).absoluteFilePath("../..");
        process.start("bash", {root + "/scripts/setup.sh"});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        const QString calls = QString::fromUtf8(TestSupport::readFile(log));
        QVERIFY2(calls.contains("-DCMAKE_BUILD_TYPE=" + configured + "\n"), qPrintable(calls));
    }
};

QTEST_MAIN(TestSetupScript)
#include "tst_setupscript.moc"
