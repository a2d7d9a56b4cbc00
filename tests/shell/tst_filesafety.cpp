/*
 * Creates awkward files in one temporary directory and checks which of them the file layer will
 * read or write, and what is left on disk when a write or a commit fails. The fixtures are built
 * before the first test and shared by the later ones, so a test that touches the FIFO checks that
 * it is still one. A full disk is imitated by a file size limit held in a block, so it is lifted
 * before the results are read. Deferred commits, the descriptor limit and HOME affect the whole
 * process, so the tests that change them set them back.
 */
#include "config/appconf.h"
#include "documents/dialog.h"
#include "filesizelimit.h"
#include "pixmap/pixmap.h"
#include "project/project.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "shell/safefile.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// lstat looks at the path itself, so a link to a FIFO gives false, as does a path that doesn't
// exist. Nothing is opened, so the check can't wait for a writer.
bool isFifo(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

// Only regular files are read or replaced, and a file is replaced only by
// contents written whole.
class TestFileSafety : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Path of the FIFO itself. The links to it have paths of their own, so a test that writes
    // through a link checks this one afterwards.
    QString fifo;

    // Takes relative names only: QTemporaryDir::filePath gives an empty string for an absolute
    // one.
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // Qt Test runs this once before the other slots, which rely on these names being there.
    void initTestCase()
    {
        fifo = path("fifo");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(QFile::link(fifo, path("link-to-fifo")));
        // /dev/zero has no end of file, so code that read until the end would not stop.
        QVERIFY(QFile::link("/dev/zero", path("link-to-zero")));
        QVERIFY(QDir().mkdir(path("directory")));
        // Five bytes with the newline; the size limits in readsRegularFilesAndLinks are chosen
        // around that.
        QVERIFY(TestSupport::writeFile(path("regular"), "text\n"));
        QVERIFY(QFile::link(path("regular"), path("link-to-regular")));
    }

    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a fifo") << "link-to-fifo";
        QTest::newRow("device") << "/dev/zero";
        QTest::newRow("link to a device") << "link-to-zero";
        QTest::newRow("directory") << "directory";
    }

    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, name);
        // The device row is an absolute path, which path() can't take, so it is used as it stands.
        const QString file = name.startsWith('/') ? name : path(name);
        // With true a path that doesn't exist is no reason to refuse, as readsRegularFilesAndLinks
        // shows, so the refusal here comes from the kind of file.
        QCOMPARE(SafeFile::Refusal(file, true), SafeFile::NotRegularText());
        QElapsedTimer timer;
        // Started before the open, because a plain blocking open of a FIFO for reading waits until
        // someone opens it for writing, and nobody does here.
        timer.start();
        QFile reader(file);
        QString error;
        QVERIFY(!SafeFile::OpenForReading(reader, &error));
        QCOMPARE(error, SafeFile::NotRegularText());
        QByteArray contents;
        QVERIFY(!SafeFile::ReadAll(file, 1024, &contents, &error));
        QVERIFY(timer.elapsed() < 2000); // a FIFO is not waited on
        QVERIFY(!reader.isOpen());
    }

    // The dialog reader, the configuration store and every writer go through it.
    void readersAndWritersRefuseAFifo()
    {
        ScriptedPrompt prompt;
        Dialog dialog(nullptr, QString());
        dialog.SetName(path("link-to-fifo"), false);
        QVERIFY(!dialog.Load());
        // The whole list is compared, so loading must report exactly one message, and it names the
        // link rather than its target.
        QCOMPARE(prompt.messageTexts(), QStringList{"Couldn't open " + path("link-to-fifo") +
                                                    " for reading: it is not a regular file"});
        QVERIFY(!dialog.Save());
        QCOMPARE(prompt.messageTexts().last(),
                 "Couldn't write " + path("link-to-fifo") + ": it is not a regular file");
        // Had the save replaced the link's target, a regular file would stand here now.
        QVERIFY(isFifo(fifo));
        QString error;
        QVERIFY(!SafeFile::Write(path("link-to-fifo"), "x", &error));
        QCOMPARE(error, SafeFile::NotRegularText());
        QVERIFY(isFifo(fifo));
    }

    void readsRegularFilesAndLinks()
    {
        for (const QString& name : {QString("regular"), QString("link-to-regular")}) {
            QByteArray contents;
            QString error;
            // The limit is inclusive: the five bytes pass with 5 and are refused with 4.
            QVERIFY(SafeFile::ReadAll(path(name), 5, &contents, &error));
            QCOMPARE(contents, QByteArray("text\n"));
            QVERIFY(!SafeFile::ReadAll(path(name), 4, &contents, &error));
            QCOMPARE(error, QString("it is larger than 4 bytes"));
        }
        // The flag decides about a file that doesn't exist: true accepts it, as a writer about to
        // create it needs, and false refuses it, as for reading.
        QCOMPARE(SafeFile::Refusal(path("missing"), true), QString());
        QVERIFY(!SafeFile::Refusal(path("missing"), false).isEmpty());
    }

    // A full disk: the write fails, says so, and the old file stays.
    void failedWriteKeepsTheOldFile()
    {
        const QString file = path("kept");
        QVERIFY(TestSupport::writeFile(file, "old contents\n"));
        QString error;
        {
            // 100 bytes against a limit of 8, so the write fails for its size and not for its
            // path.
            FileSizeLimit::Scope full(8);
            QVERIFY(!SafeFile::Write(file, QByteArray(100, 'x'), &error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(TestSupport::readFile(file), QByteArray("old contents\n"));
        // The pattern would also match a temporary file named after the target, so a failed write
        // must clear up after itself.
        QCOMPARE(QDir(dir.path()).entryList({"kept*"}, QDir::Files), QStringList{"kept"});
        QVERIFY(SafeFile::Write(file, "new\n", &error));
        QCOMPARE(TestSupport::readFile(file), QByteArray("new\n"));
    }

    // While commits are deferred, generated files are written whole beside
    // their old ones and replace them only at the commit, once all of them
    // are synced; the old ones keep their permissions, and links to them stay.
    // A run commits more files than a process may hold open (1024 on many
    // desktops): each is synced on a descriptor of its own, closed again.
    void manyGeneratedFilesUnderTheDescriptorLimit()
    {
        // WriteGenerated takes a function that fills a stream, not the text itself. The number is
        // captured by value because the outer lambda's parameter is gone once it returns.
        const auto text = [](int i) { return [i](QTextStream& stream) { stream << i << "\n"; }; };
        const int count = 300;
        QString error;
        SafeFile::SetDeferredCommits(true);
        for (int i = 0; i < count; ++i)
            QVERIFY(SafeFile::WriteGenerated(path(QString("fd-%1.h").arg(i)), text(i), "f.dlg", &error));
        QList<SafeFile::CommitFailure> failures;
        bool committed = false;
        {
            // Counts the descriptors in use through /proc, so this needs Linux. QDir::System is
            // there to include entries that are not regular files, such as pipes and sockets.
            const int open =
                int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
            rlimit old;
            QVERIFY(getrlimit(RLIMIT_NOFILE, &old) == 0);
            rlimit lowered = old;
            // Leaves room for about 64 more descriptors: with 10 in use the limit becomes 74, far
            // too few to hold 300 files open at once. Only the soft limit changes, so it can be
            // raised again without privileges.
            lowered.rlim_cur = rlim_t(open + 64);
            QVERIFY(setrlimit(RLIMIT_NOFILE, &lowered) == 0);
            // The result is kept and checked later, since a failing QVERIFY returns at once and
            // would leave the limit lowered and commits deferred for the tests that follow.
            committed = SafeFile::CommitPending(&failures);
            setrlimit(RLIMIT_NOFILE, &old);
        }
        SafeFile::SetDeferredCommits(false);
        QVERIFY2(committed, failures.isEmpty() ? "" : qPrintable(failures.first().reason));
        for (int i = 0; i < count; ++i)
            QCOMPARE(TestSupport::readFile(path(QString("fd-%1.h").arg(i))), QByteArray::number(i) + "\n");
    }

    void generatedFilesWaitForTheirCommit()
    {
        const QString kept = path("gen-kept.h");
        const QString real = path("gen-real.h");
        const QString link = path("gen-link.h");
        const QString fresh = path("gen-new.h");
        const QString full = path("gen-full.h");
        QVERIFY(TestSupport::writeFile(kept, "old kept\n"));
        QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // Read back instead of reusing the flags set above, because QFile also reports the current
        // user's rights, which would make the two differ.
        const QFile::Permissions keptMode = QFile::permissions(kept);
        const QByteArray oldReal = "/*\n\t--- Paneforge generated file ---\n*/\nold real\n";
        QVERIFY(TestSupport::writeFile(real, oldReal));
        QVERIFY(QFile::link(real, link));
        const auto text = [](const QByteArray& contents) {
            return [contents](QTextStream& stream) { stream << contents; };
        };
        // Three entries at this point: gen-kept.h, gen-real.h and the link. The later counts build
        // on it: six while three files wait, four after the commit, when only gen-new.h has been
        // added.
        const QStringList before = QDir(dir.path()).entryList({"gen-*"}, QDir::Files | QDir::System);
        QString error;
        SafeFile::SetDeferredCommits(true);
        QVERIFY(SafeFile::WriteGenerated(kept, text("new kept\n"), "a.dlg", &error));
        QVERIFY(SafeFile::WriteGenerated(link, text("new real\n"), "a.dlg", &error));
        QVERIFY(SafeFile::WriteGenerated(fresh, text("first\n"), "b.dlg", &error));
        // A second write to a pending file takes the place of the first: one file waits for it,
        // and the commit installs this text.
        QVERIFY(SafeFile::WriteGenerated(fresh, text("second\n"), "b.dlg", &error));
        {
            FileSizeLimit::Scope limit(8);
            QVERIFY(!SafeFile::WriteGenerated(full, text(QByteArray(100, 'x')), "c.dlg", &error));
        }
        QVERIFY(!error.isEmpty());
        // The second file was written through its link but is pending under the link's target.
        QVERIFY(SafeFile::IsPending(kept) && SafeFile::IsPending(real) && SafeFile::IsPending(fresh));
        QVERIFY(!SafeFile::IsPending(full));
        QCOMPARE(TestSupport::readFile(kept), QByteArray("old kept\n"));
        QCOMPARE(TestSupport::readFile(real), oldReal);
        QVERIFY(!QFile::exists(fresh) && !QFile::exists(full));
        // One file waits beside each of the three, none for the one that failed.
        QCOMPARE(QDir(dir.path()).entryList({"gen-*"}, QDir::Files | QDir::System).size(), before.size() + 3);

        QList<SafeFile::CommitFailure> failures;
        QVERIFY(SafeFile::CommitPending(&failures));
        QVERIFY(failures.isEmpty());
        QCOMPARE(TestSupport::readFile(kept), QByteArray("new kept\n"));
        QCOMPARE(QFile::permissions(kept), keptMode);
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        QCOMPARE(TestSupport::readFile(real), QByteArray("new real\n"));
        QCOMPARE(TestSupport::readFile(fresh), QByteArray("second\n"));
        QVERIFY(!SafeFile::IsPending(kept));
        QCOMPARE(QDir(dir.path()).entryList({"gen-*"}, QDir::Files | QDir::System).size(), before.size() + 1);

        // A file that cannot take its place is reported with its owner, and its new text goes;
        // the files around it take theirs.
        const QString blocked = path("gen-blocked.h");
        // The blocked file is queued in the middle, after 25 others and before the last 15, so the
        // commit has to carry on past the failure.
        for (int i = 0; i < 40; ++i) {
            if (i == 25)
                QVERIFY(SafeFile::WriteGenerated(blocked, text("never\n"), "d.dlg", &error));
            QVERIFY(SafeFile::WriteGenerated(path(QString("gen-many%1.h").arg(i)),
                                             text(QByteArray::number(i) + "\n"), "e.dlg", &error));
        }
        // Made only after the file was queued, so that the failure falls in the commit: a file
        // can't be renamed over a directory.
        QVERIFY(QDir().mkpath(blocked + "/inside"));
        QVERIFY(!SafeFile::CommitPending(&failures));
        SafeFile::SetDeferredCommits(false);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().path, blocked);
        // The owner is the document name that was handed to WriteGenerated, returned so that the
        // failure can be traced to its document.
        QCOMPARE(failures.first().owner, QString("d.dlg"));
        QVERIFY(!failures.first().reason.isEmpty());
        QVERIFY(QFileInfo(blocked).isDir());
        QCOMPARE(QDir(dir.path()).entryList({"gen-blocked*"}, QDir::AllEntries | QDir::System),
                 QStringList{"gen-blocked.h"});
        for (int i = 0; i < 40; ++i)
            QCOMPARE(TestSupport::readFile(path(QString("gen-many%1.h").arg(i))),
                     QByteArray::number(i) + "\n");
        QCOMPARE(QDir(dir.path()).entryList({"gen-many*"}, QDir::Files | QDir::System).size(), 40);
        // Without deferred commits the file is in place at once.
        QVERIFY(SafeFile::WriteGenerated(fresh, text("third\n"), "b.dlg", &error));
        QVERIFY(!SafeFile::IsPending(fresh));
        QCOMPARE(TestSupport::readFile(fresh), QByteArray("third\n"));
    }

    void dialogAndProjectSavesOnAFullDisk()
    {
        ScriptedPrompt prompt;
        const QString dialogFile = path("full.dlg");
        QVERIFY(TestSupport::writeFile(dialogFile, "old dialog\n"));
        Dialog dialog(nullptr, QString());
        dialog.SetName(dialogFile, false);
        const QString projectFile = path("full.prj");
        QVERIFY(TestSupport::writeFile(projectFile, "old project\n"));
        Project project(nullptr, QString());
        project.SetName(projectFile, false);
        {
            FileSizeLimit::Scope full(16);
            QVERIFY(!dialog.Save());
            QVERIFY(!project.Save());
        }
        QCOMPARE(TestSupport::readFile(dialogFile), QByteArray("old dialog\n"));
        QCOMPARE(TestSupport::readFile(projectFile), QByteArray("old project\n"));
        // One message for each failed save, in the order of the saves.
        QCOMPARE(prompt.requests.size(), 2);
        QVERIFY(prompt.requests.at(0).text.startsWith("Couldn't write " + dialogFile + ": "));
        QVERIFY2(prompt.requests.at(1).text.startsWith("Couldn't write " + projectFile + ": "),
                 qPrintable(prompt.requests.at(1).text));
    }

    // The image and then the bitmap document: whichever cannot be written
    // is reported and stays as it was, and the document is not saved.
    void pixmapSaveOnAFullDisk_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("imageWritten");
        QTest::newRow("image") << qint64(16) << false;
        QTest::newRow("document") << qint64(80) << true; // the image takes 70 bytes
    }

    void pixmapSaveOnAFullDisk()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, imageWritten);
        ScriptedPrompt prompt;
        // Each row works in a folder named after its tag, so the rows don't see each other's
        // files.
        const QString folder = path(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        const QString image = folder + "/logo.bmp";
        const QString document = folder + "/logo.pix";
        QVERIFY(QFile::copy(TestSupport::fixture("pixmap/logo.bmp"), image));
        QVERIFY(TestSupport::writeFile(document, "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {" +
                                                     QFile::encodeName(image) + "}\n}\n"));
        Pixmap pixmap(nullptr, QString());
        pixmap.SetName(document, false);
        QVERIFY(pixmap.Load());
        QVERIFY(prompt.requests.isEmpty());
        // Old contents that cannot be mistaken for what a save writes.
        QVERIFY(TestSupport::writeFile(image, "old image\n"));
        QVERIFY(TestSupport::writeFile(document, "old document\n"));
        QSignalSpy saved(&pixmap, &DlgObject::Saved);
        {
            // The braces matter: with parentheses around rlim_t(limit) this line would declare a
            // function and set no limit.
            FileSizeLimit::Scope full{rlim_t(limit)};
            QVERIFY(!pixmap.Save());
        }
        QCOMPARE(saved.count(), 0);
        QVERIFY(pixmap.GetStatus() != int(StatusSaved));
        QCOMPARE(TestSupport::readFile(document), QByteArray("old document\n"));
        // Compares two truths: the old image must still be there exactly when the image was not
        // written.
        QCOMPARE(TestSupport::readFile(image) == "old image\n", !imageWritten);
        QCOMPARE(prompt.requests.size(), 1);
        const QString failed = imageWritten ? document : image;
        QVERIFY2(prompt.requests.first().text.startsWith("Couldn't write " + failed + ": "),
                 qPrintable(prompt.requests.first().text));
        QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"logo.bmp", "logo.pix"}));
    }

    // The transfer file is written in place, keeping the private file it is;
    // cut short, it is left empty, never half written.
    void transferFileInPlace()
    {
        QVERIFY(SafeFile::CreateUnique(QFile::encodeName(path("transfer"))).isEmpty()); // no "XXXXXX"
        const QString created = SafeFile::CreateUnique(QFile::encodeName(path("dlgXXXXXX")));
        QVERIFY(!created.isEmpty());
        struct stat before;
        QCOMPARE(::stat(QFile::encodeName(created).constData(), &before), 0);
        QCOMPARE(before.st_mode & 0777, mode_t(0600));
        QString error;
        QVERIFY(SafeFile::Overwrite(created, "first text, longer\n", &error));
        // Shorter than the first text, 7 bytes after 19, so a leftover tail would show if the file
        // were not cut to length.
        QVERIFY(SafeFile::Overwrite(created, "second\n", &error));
        QCOMPARE(TestSupport::readFile(created), QByteArray("second\n"));
        {
            FileSizeLimit::Scope full(8);
            QVERIFY(!SafeFile::Overwrite(created, QByteArray(100, 'x'), &error));
        }
        // The system's text for EFBIG, the error a write gets beyond the size limit.
        QCOMPARE(error, QString("File too large"));
        QCOMPARE(TestSupport::readFile(created), QByteArray());
        struct stat after;
        QCOMPARE(::stat(QFile::encodeName(created).constData(), &after), 0);
        // The same inode means the file was rewritten and not replaced by a new one, unlike what a
        // rename would leave.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QVERIFY(!SafeFile::Overwrite(fifo, "x", &error));
        QCOMPARE(error, SafeFile::NotRegularText());
        QVERIFY(isFifo(fifo));
    }

    void configurationOnAFullDisk()
    {
        const QString home = path("home");
        QVERIFY(QDir().mkpath(home));
        const QByteArray old = "GridSize=12\n";
        QVERIFY(TestSupport::writeFile(home + "/.Test", old));
        const QByteArray oldHome = qgetenv("HOME");
        // The configuration file is looked up as .Test in HOME, so this keeps the test away from
        // the user's real one.
        qputenv("HOME", QFile::encodeName(home));
        {
            AppConfig config("Test", true);
            config.WriteEntry("GridSize", 20L);
            {
                // The new entry takes 14 bytes, so a limit of 4 stops it.
                FileSizeLimit::Scope full(4);
                QVERIFY(!config.Flush());
            }
            QVERIFY(config.WriteError().startsWith("Couldn't write " + home + "/.Test: "));
            QCOMPARE(TestSupport::readFile(home + "/.Test"), old);
        }
        // Restored only after the block has destroyed config, whose destructor makes the last
        // write.
        qputenv("HOME", oldHome);
        // Written at the end once the disk has room again.
        QCOMPARE(TestSupport::readFile(home + "/.Test"), QByteArray("GridSize = 20\n"));
    }

    void configurationThatIsNotAFile()
    {
        const QString home = path("home2");
        QVERIFY(QDir().mkpath(home));
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home));
        QVERIFY(QFile::link(fifo, home + "/.Test"));
        {
            AppConfig config("Test", true);
            config.WriteEntry("GridSize", 20L);
            QVERIFY(config.UserFileHasFailedLines());
            QVERIFY(!config.Flush());
        }
        QVERIFY(isFifo(fifo));
        // Removes the link only; the FIFO behind it stays.
        QVERIFY(QFile::remove(home + "/.Test"));
        // Larger than any configuration: not read, and not replaced at exit.
        const QByteArray huge(16 * 1024 * 1024 + 1, '#');
        QVERIFY(TestSupport::writeFile(home + "/.Test", huge));
        {
            AppConfig config("Test", true);
            QVERIFY(config.UserFileHasFailedLines());
            // Flush is not called here, so this covers the write at destruction: the changed entry
            // must not replace a file that was not read.
            config.WriteEntry("GridSize", 20L);
        }
        qputenv("HOME", oldHome);
        QCOMPARE(QFileInfo(home + "/.Test").size(), huge.size());
    }
};

QTEST_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
