/*
 * Checks where TransferFile puts its file, that every file is fresh and open to its owner alone,
 * that an unusable directory gives an empty name, and that a signal removes the file. The slots
 * steer the code through TMPDIR and WENDLET, which belong to the whole process, so they clear them
 * again before the next case. The files made here go into one temporary directory shared by the
 * slots. The last slot forks, so that a signal can end a child while the parent looks at what is
 * left.
 */
#include "shell/transferfile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The clipboard transfer file and the environment around it.
class TestTransferFile : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void privateAndFresh();
    void unusableDirectory();
    void removeIgnoresEmptyName();

private:
    QTemporaryDir dir;
};

void TestTransferFile::placement_data()
{
    QTest::addColumn<bool>("setTmpdir");
    QTest::addColumn<QByteArray>("tmpdir");
    QTest::addColumn<bool>("setWendlet");
    QTest::addColumn<QByteArray>("wendlet");
    QTest::addColumn<QString>("directory"); // "<dir>" is the temporary directory

    QTest::newRow("TMPDIR elsewhere, WENDLET unset")
        << true << QByteArray("/var/tmp") << false << QByteArray() << "/tmp";
    QTest::newRow("TMPDIR unset") << false << QByteArray() << false << QByteArray() << "/tmp";
    // An empty WENDLET is set but names nothing, and must count the same as an unset one.
    QTest::newRow("WENDLET empty") << true << QByteArray("/var/tmp") << true << QByteArray() << "/tmp";
    QTest::newRow("WENDLET names a directory")
        << true << QByteArray("/var/tmp") << true << QByteArray("<dir>") << "<dir>";
    QTest::newRow("TMPDIR unset, WENDLET names a directory")
        << false << QByteArray() << true << QByteArray("<dir>") << "<dir>";
    QTest::newRow("TMPDIR empty") << true << QByteArray() << true << QByteArray("<dir>") << "<dir>";
}

void TestTransferFile::placement()
{
    QFETCH(bool, setTmpdir);
    QFETCH(QByteArray, tmpdir);
    QFETCH(bool, setWendlet);
    QFETCH(QByteArray, wendlet);
    QFETCH(QString, directory);
    directory.replace(QStringLiteral("<dir>"), dir.path());
    wendlet.replace("<dir>", dir.path().toLocal8Bit());
    // Both branches are needed: the variables may come in from the environment the test was
    // started in. The last argument 1 lets setenv replace such a value.
    if (setTmpdir)
        setenv("TMPDIR", tmpdir.constData(), 1);
    else
        unsetenv("TMPDIR");
    if (setWendlet)
        setenv("WENDLET", wendlet.constData(), 1);
    else
        unsetenv("WENDLET");

    // The shared /tmp is left alone: there the directory is only named.
    if (directory == QLatin1String("/tmp")) {
        QCOMPARE(TransferFile::Directory(), QByteArray("/tmp"));
        unsetenv("WENDLET");
        unsetenv("TMPDIR");
        return;
    }
    const QString name = TransferFile::Create();
    QVERIFY(!name.isEmpty());
    const QFileInfo info(name);
    QCOMPARE(info.absolutePath(), directory);
    QVERIFY(info.fileName().startsWith(QLatin1String("dlg")));
    QVERIFY(info.exists());
    TransferFile::Remove(name);
    QVERIFY(!QFileInfo::exists(name));

    // TMPDIR has its old value again; an unset or empty one stays unset.
    if (setTmpdir && !tmpdir.isEmpty())
        QCOMPARE(qgetenv("TMPDIR"), tmpdir);
    else
        QVERIFY(!qEnvironmentVariableIsSet("TMPDIR"));
    unsetenv("WENDLET");
    unsetenv("TMPDIR");
}

void TestTransferFile::privateAndFresh()
{
    setenv("WENDLET", dir.path().toLocal8Bit().constData(), 1);
    // Both files exist at once, so the second name cannot be the first one used again.
    const QString first = TransferFile::Create();
    const QString second = TransferFile::Create();
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(first != second);
    struct stat status;
    QCOMPARE(stat(QFile::encodeName(first).constData(), &status), 0);
    // The mask drops the file type bits from the mode: 0100600 & 0777 leaves 0600, read and write
    // for the owner only.
    QCOMPARE(int(status.st_mode & 0777), 0600);
    QCOMPARE(QFileInfo(first).size(), 0);
    TransferFile::Remove(first);
    TransferFile::Remove(second);
    unsetenv("WENDLET");
}

void TestTransferFile::unusableDirectory()
{
    setenv("WENDLET", "/nonexistent-directory-for-paneforge", 1);
    // No file is made elsewhere instead: a WENDLET that cannot be used gives an empty name.
    QVERIFY(TransferFile::Create().isEmpty());
    unsetenv("WENDLET");
}

// An empty name (main's when no file could be made) is no error: nothing is
// warned of, and the file the handlers cover stays, removed by a signal.
void TestTransferFile::removeIgnoresEmptyName()
{
    setenv("WENDLET", dir.path().toLocal8Bit().constData(), 1);
    struct sigaction old[3];
    const int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};
    // A null new action only reads the present one. The three are kept so that they can be put
    // back once the child is done.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(::sigaction(endingSignals[i], nullptr, &old[i]), 0);
    TransferFile::RemoveOnSignals();
    const QString name = TransferFile::Create();
    unsetenv("WENDLET");
    QVERIFY(!name.isEmpty());

    // The pattern matches a warning with any character in it, so from here on a warning fails the
    // test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    TransferFile::Remove(QString());
    QVERIFY(QFileInfo::exists(name));

    // The child inherits the handlers and the name they cover. If the signal does not end it,
    // _exit(0) does, without running destructors that would delete the shared directory, and
    // WIFSIGNALED is then false.
    const pid_t child = ::fork();
    if (child == 0) {
        ::raise(SIGTERM);
        ::_exit(0);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    for (int i = 0; i < 3; ++i)
        ::sigaction(endingSignals[i], &old[i], nullptr);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGTERM);
    QVERIFY(!QFileInfo::exists(name));
    TransferFile::Remove(name);
}

QTEST_MAIN(TestTransferFile)
#include "tst_transferfile.moc"
