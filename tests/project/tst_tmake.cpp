/*
 * Runs the built tmake binary as a child process in a temporary folder with a small demo.pro, then
 * checks its exit code, its error output and the files it leaves. The data-driven test starts from
 * an existing Makefile and provokes failures through a file size limit, a bad template or a
 * substitute qmake. The other test starts from an existing stash file. Each run makes its own
 * folder, so the cases share no files.
 */
#include "filesizelimit.h"
#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Our tmake stand-in on its own: the Makefile qmake writes replaces the old
// one only when it is whole; otherwise the old one stays and tmake fails.
class TestTmake : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheMakefileOnlyWhole_data()
    {
        QTest::addColumn<QString>("makefile");
        QTest::addColumn<QByteArray>("templateName");
        // The value goes to the child in PANEFORGE_QMAKE, and only when it is not empty.
        QTest::addColumn<QString>("qmake"); // empty: the one installed
        QTest::addColumn<qint64>("fileSizeLimit");
        QTest::addColumn<QString>("problem"); // empty: succeeds
        QTest::newRow("written") << "Makefile" << QByteArray("app") << QString() << qint64(0) << QString();
        QTest::newRow("written in a folder")
            << "sub/Makefile" << QByteArray("app") << QString() << qint64(0) << QString();
        // Files may grow to 8192 bytes here, so the failure can come after a part has been
        // written, unlike in the next row.
        QTest::newRow("full disk")
            << "Makefile" << QByteArray("app") << QString() << qint64(8192)
            << "tmake: the new Makefile could not be written whole (is the disk full?); "
               "Makefile was left as it was";
        // The limit is 1 and not 0, because the test body takes 0 as no limit.
        QTest::newRow("disk full from the start")
            << "sub/Makefile" << QByteArray("app") << QString() << qint64(1)
            << "tmake: the new Makefile could not be written whole (is the disk full?); sub/Makefile was "
               "left "
               "as it was";
        QTest::newRow("unknown template")
            << "Makefile" << QByteArray("nosuchtemplate") << QString() << qint64(0)
            << "tmake: no Makefile was written for demo.pro (is its TEMPLATE known to qmake?)";
        // The command false does nothing but exit with status 1, the number the message repeats.
        QTest::newRow("qmake fails")
            << "Makefile" << QByteArray("app") << "false" << qint64(0)
            << "tmake: qmake failed with status 1; no Makefile was written for demo.pro";
    }

    void replacesTheMakefileOnlyWhole()
    {
        QFETCH(QString, makefile);
        QFETCH(QByteArray, templateName);
        QFETCH(QString, qmake);
        QFETCH(qint64, fileSizeLimit);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QDir folder(dir.path());
        QVERIFY(folder.mkdir("sub"));
        // The project sits beside its Makefile while the child runs in the top folder, so
        // sub/Makefile goes with sub/demo.pro.
        const QString profile = makefile.contains('/') ? "sub/demo.pro" : "demo.pro";
        QVERIFY(TestSupport::writeFile(folder.filePath(profile),
                                       "TEMPLATE\t= " + templateName +
                                           "\nSOURCES \t= main.cpp\nTARGET \t= demo\n"));
        const QByteArray old = "all:\n\t@echo the old Makefile\n";
        QVERIFY(TestSupport::writeFile(folder.filePath(makefile), old));
        // Hidden entries count because qmake's cache, .qmake.stash, starts with a dot. The old
        // Makefile is already listed, so replacing it leaves the list of names equal.
        const QStringList before =
            QDir(QFileInfo(folder.filePath(makefile)).path()).entryList(QDir::AllEntries | QDir::Hidden);

        QProcess process;
        process.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!qmake.isEmpty())
            env.insert("PANEFORGE_QMAKE", qmake);
        process.setProcessEnvironment(env);
        if (fileSizeLimit > 0)
            FileSizeLimit::ForChild(process, rlim_t(fileSizeLimit));
        process.start(QStringLiteral(PANEFORGE_TEST_BINARY_DIR "/tmake"), {"-o", makefile, profile});
        QVERIFY(process.waitForFinished(60000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        // A child killed by a signal has no meaningful exit code, and exceeding a file size limit
        // can raise one, so this comes before the code is compared.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), problem.isEmpty() ? 0 : 1);

        // No temporary file is left behind, nor qmake's cache.
        const QStringList after =
            QDir(QFileInfo(folder.filePath(makefile)).path()).entryList(QDir::AllEntries | QDir::Hidden);
        QCOMPARE(after, before);
        const QByteArray written = TestSupport::readFile(folder.filePath(makefile));
        if (!problem.isEmpty()) {
            // The message must be a whole line of its own; other lines may stand around it.
            QVERIFY2(errors.split('\n').contains(problem), qPrintable(errors));
            QCOMPARE(written, old);
            return;
        }
        // The Makefile names itself, as qmake writes it for its own name.
        QVERIFY(written.contains("\nMAKEFILE      = Makefile\n"));
        // For sub/Makefile too, the rule names both files without the folder.
        QVERIFY(written.contains("\n\t$(QMAKE) -o Makefile demo.pro\n"));
        QVERIFY(written.contains("\nall: Makefile demo\n"));
        QVERIFY(!written.contains(".tmake-"));
        // As readable as a file qmake makes, not private as a temporary file.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(folder.filePath(makefile)).constData(), &info), 0);
        // With a umask of 022 this expects 0666 & ~022 = 0644.
        QCOMPARE(info.st_mode & 0777, 0666 & ~mask);
    }

    // qmake's cache that was there before is the user's: it stays.
    void keepsACacheThatWasThere()
    {
        QTemporaryDir dir;
        QDir folder(dir.path());
        QVERIFY(TestSupport::writeFile(folder.filePath("demo.pro"),
                                       "TEMPLATE\t= app\nSOURCES \t= main.cpp\nTARGET \t= demo\n"));
        // The marker line tells this file from one that qmake creates itself.
        QVERIFY(TestSupport::writeFile(folder.filePath(".qmake.stash"), "# mine\n"));
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(PANEFORGE_TEST_BINARY_DIR "/tmake"), {"-o", "Makefile", "demo.pro"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(folder.exists("Makefile"));
        // Only the start is compared, so lines added after the marker do not fail the test.
        QVERIFY(TestSupport::readFile(folder.filePath(".qmake.stash")).startsWith("# mine\n"));
    }
};

QTEST_MAIN(TestTmake)
#include "tst_tmake.moc"
