#include "config/appconf.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

namespace {

QString homes()
{
    return QStringLiteral(PANEFORGE_TEST_HOMES);
}

// The user's home as the system knows it, whatever HOME says.
QString usersHome()
{
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}

// The names and values of a test's ENVIRONMENT property in ctest's listing.
QHash<QString, QString> environmentOf(const QJsonObject& test)
{
    QHash<QString, QString> variables;
    for (const QJsonValue& property : test.value("properties").toArray()) {
        if (property["name"].toString() != "ENVIRONMENT")
            continue;
        for (const QJsonValue& setting : property["value"].toArray()) {
            const QString text = setting.toString();
            const int equals = text.indexOf('=');
            variables.insert(text.left(equals), text.mid(equals + 1));
        }
    }
    return variables;
}

} // namespace

// No test program reads or writes the user's own files: each runs with an
// empty HOME and TMPDIR of its own below the build tree, made anew for
// every run. This program checks what it was given itself, and ctest's
// listing of every test.
class TestTestHome : public QObject
{
    Q_OBJECT

private slots:
    void thisProgramHasAFreshHomeOfItsOwn()
    {
        const QString folder = homes() + "/config_testhome";
        const QString home = qEnvironmentVariable("HOME");
        const QString temporary = qEnvironmentVariable("TMPDIR");
        QCOMPARE(home, folder + "/home");
        QCOMPARE(temporary, folder + "/tmp");
        QVERIFY(home != usersHome());
        QCOMPARE(QDir::homePath(), home);
        QCOMPARE(QDir::tempPath(), temporary);
        // Empty: nothing of an earlier run (this one writes below) and
        // nothing the configuration store, read before main, wrote.
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(home).entryList(all), QStringList());
        QCOMPARE(QDir(temporary).entryList(all), QStringList());

        // The program's own store reads and writes the user's file there.
        QCOMPARE(globalConfig.UserFileName(), home + "/.Paneforge");
        globalConfig.WriteEntry("TestHome", 1);
        QVERIFY(globalConfig.Flush());
        QCOMPARE(TestSupport::readFile(home + "/.Paneforge"), QByteArray("TestHome = 1\n"));
        QVERIFY(TestSupport::writeFile(temporary + "/left-behind", "x"));
    }

    // Every test of the suite, those a folder's own list adds too, runs
    // through the launcher that empties its folder, with HOME and TMPDIR in it.
    void everyTestHasAFreshHomeOfItsOwn()
    {
        QProcess ctest;
        ctest.setWorkingDirectory(QStringLiteral(PANEFORGE_TEST_BINARY_DIR));
        ctest.start(QStringLiteral(PANEFORGE_CTEST), {"--show-only=json-v1"});
        QVERIFY(ctest.waitForFinished(60000));
        QCOMPARE(ctest.exitCode(), 0);
        const QJsonArray tests = QJsonDocument::fromJson(ctest.readAllStandardOutput())["tests"].toArray();
        QVERIFY(tests.size() > 1);
        bool listed = false;
        for (const QJsonValue& value : tests) {
            const QJsonObject test = value.toObject();
            const QString name = test["name"].toString();
            const QString folder = homes() + '/' + name;
            listed = listed || name == "config_testhome";
            const QJsonArray command = test["command"].toArray();
            QVERIFY2(command.size() > 3 && command[1].toString().endsWith("/common/freshhome.sh") &&
                         command[2].toString() == folder,
                     qPrintable(name + ": not run through the launcher"));
            const QHash<QString, QString> environment = environmentOf(test);
            QVERIFY2(environment.value("HOME") == folder + "/home", qPrintable(name + ": HOME"));
            QVERIFY2(environment.value("TMPDIR") == folder + "/tmp", qPrintable(name + ": TMPDIR"));
            for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
                QVERIFY2(environment.value(xdg).startsWith(folder + "/home/"), qPrintable(name + ": " + xdg));
        }
        QVERIFY(listed);
    }
};

QTEST_GUILESS_MAIN(TestTestHome)
#include "tst_testhome.moc"
