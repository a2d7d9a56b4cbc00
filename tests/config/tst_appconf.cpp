/*
 * Checks how AppConfig reads, changes and writes back its settings, which come from a user's file
 * and a global one. Most tests go through open(), which lays out both files and builds a store on
 * them, and flushed(), which saves and then reads the user's file. Slots ending in "_data" supply
 * the rows for the slot they are named after. The tests share one folder and the HOME variable,
 * and a store may write its file when destroyed, so an old store is destroyed before the files are
 * laid out anew.
 */
#include "config/appconf.h"
#include "stdcapture.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TestSupport::readFile;
using TestSupport::writeFile;

// Every test works in a temporary directory holding "etc" (the global
// file's directory) and "home" (HOME); the real ones are never looked at.
class TestAppConf : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // HOME as it was before initTestCase(), put back by cleanupTestCase().
    QByteArray m_oldHome;

    QString etc() const { return m_dir.filePath("etc"); }
    QString home() const { return m_dir.filePath("home"); }
    QString globalPath() const { return etc() + "/Paneforge.conf"; }
    // A plain file in the other tests, but subdirectory() has the store make a directory of this
    // name.
    QString userFile() const { return home() + "/.Paneforge"; }

    // Writes the files (a null text: no file) and opens a store on them;
    // messages receives what it printed on standard error while reading.
    std::unique_ptr<AppConfig> open(const QByteArray& user, const QByteArray& global = QByteArray(),
                                    QStringList* messages = nullptr)
    {
        // Both files go first, so that a null text leaves nothing over from an earlier test. An
        // older store must be destroyed before this point: with "store = open(...)" alone, its
        // exit flush would come after the new file was written and could replace it.
        QFile::remove(userFile());
        QFile::remove(globalPath());
        // The check is for null, not for empty: an empty text that is not null makes an empty
        // file.
        if (!user.isNull())
            writeFile(userFile(), user);
        if (!global.isNull())
            writeFile(globalPath(), global);
        // Set up after the files and before the store, so it holds just what reading prints. When
        // messages is null that output is dropped and does not reach the test log.
        StdCapture capture;
        auto store = std::make_unique<AppConfig>("Paneforge", false, false, etc());
        if (messages)
            *messages = capture.lines();
        return store;
    }

    // Every entry of every group (empty ones left out) as "group: name = value",
    // the groups in the order they are written.
    static QStringList contents(AppConfig& store, const QString& path = QStringLiteral("/"))
    {
        // Works down the tree by calling itself with full paths: "/" first, then a group such as
        // "a", then "a/b". The root's name is not put in front, as that would give "//a".
        QStringList lines;
        store.SetPath(path);
        std::unique_ptr<ConfigEnumerator> entries(store.EnumEntries());
        for (const QString& name : entries->Names())
            lines.append(path + ": " + name + " = " + store.ReadEntry(name));
        std::unique_ptr<ConfigEnumerator> groups(store.EnumSubgroups());
        for (const QString& group : groups->Names()) {
            lines += contents(store, path == "/" ? group : path + '/' + group);
            // The inner call ends with the root current, so the group being listed is set again.
            store.SetPath(path);
        }
        store.SetPath("/");
        return lines;
    }

    // Flushes explicitly and gives the user's file.
    QByteArray flushed(AppConfig& store)
    {
        // The result of Flush() is not looked at: a refused flush shows as the old contents, and a
        // missing file as an empty text.
        store.Flush();
        return readFile(userFile());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(etc()));
        QVERIFY(QDir().mkpath(home()));
        m_oldHome = qgetenv("HOME");
        // Set before any store exists, because the stores find the user's file through HOME.
        qputenv("HOME", home().toLocal8Bit());
    }

    void cleanupTestCase() { qputenv("HOME", m_oldHome); }

    void defaultsWithoutFiles()
    {
        {
            // The inner block ends the store's life, so that its exit flush has run before the
            // file is looked for.
            auto store = open(QByteArray());
            QCOMPARE(store->ReadEntry("GridSize", 10), 10L);
            QCOMPARE(store->ReadEntry("QAppModule", -1), -1L);
            // Without a default, a missing entry gives a null string, which the tests use to tell
            // "missing" from "empty".
            QVERIFY(store->ReadEntry("GridSize").isNull());
            // A group found in no file can still be made current; it simply has no entries.
            store->SetPath("WidgetModules");
            std::unique_ptr<ConfigEnumerator> names(store->EnumEntries());
            QCOMPARE(names->Count(), 0);
            store->SetPath("/");
        }
        QVERIFY(!QFile::exists(userFile())); // nothing changed, nothing written at exit
    }

    // Each user's file is read and then flushed: the messages printed while
    // reading, the value of one entry, and the file as it is written back.
    void grammar_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // null: no such entry
        // A null text here means that the flush writes nothing and the file keeps its contents;
        // grammar() then compares with the input.
        QTest::addColumn<QByteArray>("written");
        // The start of those messages that name the file.
        const QString f = "file '" + userFile() + "'";

        QTest::newRow("plain entry") << QByteArray("GridSize = 5\n") << QStringList() << "/"
                                     << "GridSize"
                                     << "5" << QByteArray("GridSize = 5\n");
        // Blanks before the name and on both sides of "=" are not kept; the line comes back with
        // one blank on each side of "=".
        QTest::newRow("blanks around name and =")
            << QByteArray("  GridSize\t=\t  7\n") << QStringList() << "/"
            << "GridSize"
            << "7" << QByteArray("GridSize = 7\n");
        // Only the blanks before a value are skipped; those behind it belong to it.
        QTest::newRow("trailing blanks kept") << QByteArray("a = x  \n") << QStringList() << "/"
                                              << "a"
                                              << "x  " << QByteArray("a = x  \n");
        // The entry exists with an empty value, which is not the null of a missing one. The
        // written line still has the blank after "=".
        QTest::newRow("empty value") << QByteArray("a =\n") << QStringList() << "/"
                                     << "a"
                                     << "" << QByteArray("a = \n");
        QTest::newRow("no line end on last line") << QByteArray("a = 1\nb = 2") << QStringList() << "/"
                                                  << "b"
                                                  << "2" << QByteArray("a = 1\nb = 2\n");
        QTest::newRow("name characters") << QByteArray("x_-!.*%9 = v\n") << QStringList() << "/"
                                         << "x_-!.*%9"
                                         << "v" << QByteArray("x_-!.*%9 = v\n");
        QTest::newRow("case-insensitive lookup") << QByteArray("gridsize = 5\n") << QStringList() << "/"
                                                 << "GRIDSIZE"
                                                 << "5" << QByteArray("gridsize = 5\n");
        // One entry remains: it keeps the first spelling, "a", and takes the last value, 2.
        QTest::newRow("second occurrence overrides") << QByteArray("a = 1\nA = 2\n") << QStringList() << "/"
                                                     << "a"
                                                     << "2" << QByteArray("a = 2\n");
        QTest::newRow("nested group") << QByteArray("[a/b]\nx = 1\n") << QStringList() << "a/b"
                                      << "x"
                                      << "1" << QByteArray("[a/b]\nx = 1\n");
        QTest::newRow("group case-insensitive, first spelling kept")
            << QByteArray("[Mods]\nx = 1\n[MODS]\ny = 2\n") << QStringList() << "mods"
            << "y"
            << "2" << QByteArray("[Mods]\nx = 1\ny = 2\n");
        // Looked up from the root, "x" is missing, because a lookup does not go down into "g".
        QTest::newRow("entries after a header belong to its group")
            << QByteArray("[g]\nx = 1\n") << QStringList() << "/"
            << "x" << QString() << QByteArray("[g]\nx = 1\n");
        // "y" is read after the group but written before it. Root entries have to come first,
        // since anything behind "[g]" would be read as part of that group.
        QTest::newRow("empty header is the root")
            << QByteArray("[g]\nx = 1\n[]\ny = 2\n") << QStringList() << "/"
            << "y"
            << "2" << QByteArray("y = 2\n[g]\nx = 1\n");
        // The path is resolved while reading: "a", back up, then "b". Group "a" holds nothing, so
        // no header is written for it.
        QTest::newRow("dot-dot in a header") << QByteArray("[a/../b]\nx = 1\n") << QStringList() << "b"
                                             << "x"
                                             << "1" << QByteArray("[b]\nx = 1\n");
        // At the root there is nothing to go up to, so the ".." is reported and dropped, and the
        // rest of the path still counts.
        QTest::newRow("dot-dot above the root")
            << QByteArray("[../c]\nx = 1\n") << QStringList{"extra '..' in the path '../c'."} << "c"
            << "x"
            << "1" << QByteArray("[c]\nx = 1\n");

        // Values: quoting and escapes.
        QTest::newRow("quoted leading blank") << QByteArray("a = \" x\"\n") << QStringList() << "/"
                                              << "a"
                                              << " x" << QByteArray("a = \" x\"\n");
        // In the file the value is 1\t2\n3\\4\q. The known escapes become a tab, a line end and a
        // backslash; the unknown \q loses its backslash, so a plain "q" is written back.
        QTest::newRow("escapes") << QByteArray("a = 1\\t2\\n3\\\\4\\q\n") << QStringList() << "/"
                                 << "a"
                                 << "1\t2\n3\\4q" << QByteArray("a = 1\\t2\\n3\\\\4q\n");
        // The value read is say "hi". It starts with a letter, so it is written without outer
        // quotes, and its inner quotes then need no backslash.
        QTest::newRow("escaped quote inside quotes")
            << QByteArray("a = \"say \\\"hi\\\"\"\n") << QStringList() << "/"
            << "a"
            << "say \"hi\"" << QByteArray("a = say \"hi\"\n");
        QTest::newRow("quote not first is plain") << QByteArray("a = x\"y\n") << QStringList() << "/"
                                                  << "a"
                                                  << "x\"y" << QByteArray("a = x\"y\n");
        // A value whose first character is a quote must be written inside quotes with that quote
        // escaped, or reading would take it for the opening one.
        QTest::newRow("value starting with a quote") << QByteArray("a = \"\\\"q\"\n") << QStringList() << "/"
                                                     << "a"
                                                     << "\"q" << QByteArray("a = \"\\\"q\"\n");
        // A missing closing quote is accepted without a message, and the value is written back
        // unquoted.
        QTest::newRow("unclosed quote") << QByteArray("a = \"abc\n") << QStringList() << "/"
                                        << "a"
                                        << "abc" << QByteArray("a = abc\n");
        // With nothing behind it to escape, the backslash stands for itself. It is written
        // doubled, which reads back as the same single one.
        QTest::newRow("trailing backslash kept") << QByteArray("a = abc\\\n") << QStringList() << "/"
                                                 << "a"
                                                 << "abc\\" << QByteArray("a = abc\\\\\n");
        // The bare quote after abc is reported and left out, and reading goes on to the end of the
        // line. The "#" is part of the value here and starts no comment.
        QTest::newRow("quote inside quotes is invalid")
            << QByteArray("a = \"abc\" # note\n")
            << QStringList{"invalid string '\"abc\" # note' in configuration file."} << "/"
            << "a"
            << "abc # note" << QByteArray("a = abc # note\n");

        // Immutable entries: the mark works for the run and is not written back.
        QTest::newRow("immutable mark dropped") << QByteArray("!x = 1\n") << QStringList() << "/"
                                                << "x"
                                                << "1" << QByteArray("x = 1\n");
        QTest::newRow("immutable keeps first value")
            << QByteArray("!x = 1\nx = 2\n")
            << QStringList{"attempt to change an immutable entry 'x' ignored."} << "/"
            << "x"
            << "1" << QByteArray("x = 1\n");
        QTest::newRow("immutable mark repeated is one entry")
            << QByteArray("!x = 1\n!x = 2\n")
            << QStringList{"attempt to change an immutable entry 'x' ignored."} << "/"
            << "x"
            << "1" << QByteArray("x = 1\n");

        // Warnings that do not stop the line.
        QTest::newRow("text after header")
            << QByteArray("[WidgetModules] extra\n0 = a\n")
            << QStringList{f + ", line 1: 'extra' ignored after group header."} << "WidgetModules"
            << "0"
            << "a" << QByteArray("[WidgetModules]\n0 = a\n");
        // The text behind the header starts with neither "#" nor ";", so all of it is dropped, the
        // "# c" included. A comment directly behind a header is kept, as commentsWrittenBack()
        // shows.
        QTest::newRow("text then comment after header")
            << QByteArray("x = 1\n[g]\tjunk # c\ny = 2\n")
            << QStringList{f + ", line 2: 'junk # c' ignored after group header."} << "g"
            << "y"
            << "2" << QByteArray("x = 1\n[g]\ny = 2\n");

        // Lines that fail are reported, skipped, and reading goes on.
        QTest::newRow("blank in header")
            << QByteArray("a = 1\n[my group]\nb = 2\n[g]\nc = 3\n")
            << QStringList{f + ": unexpected character at line 2 (missing ']'?)"} << "g"
            << "c"
            << "3" << QByteArray("a = 1\n[g]\nc = 3\n");
        // After a header that fails, entries are skipped until the next good header. Here "b" must
        // not slip into the root, the group current before.
        QTest::newRow("entries of a bad header's section are left out")
            << QByteArray("a = 1\n[my group]\nb = 2\n")
            << QStringList{f + ": unexpected character at line 2 (missing ']'?)"} << "/"
            << "b" << QString() << QByteArray("a = 1\n");
        // The only header fails and takes its entry with it, so the store is empty and the flush
        // leaves the file alone.
        QTest::newRow("missing bracket")
            << QByteArray("[g\nx = 1\n") << QStringList{f + ": unexpected character at line 1 (missing ']'?)"}
            << "/"
            << "x" << QString() << QByteArray();
        QTest::newRow("name only") << QByteArray("a = 1\nGridSize\nb = 2\n")
                                   << QStringList{f + ": expected '=' at line 2."} << "/"
                                   << "b"
                                   << "2" << QByteArray("a = 1\nb = 2\n");
        // The blank ends the name at "my", and the next character is "k" where "=" is expected.
        QTest::newRow("blank in name")
            << QByteArray("my key = 1\nb = 2\n") << QStringList{f + ": expected '=' at line 1."} << "/"
            << "b"
            << "2" << QByteArray("b = 2\n");
        QTest::newRow("line numbers count every line")
            << QByteArray("# c\n\n  \nx\n") << QStringList{f + ": expected '=' at line 4."} << "/"
            << "x" << QString() << QByteArray();
    }

    void grammar()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, messages);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, written);

        QStringList printed;
        auto store = open(file, QByteArray(), &printed);
        QCOMPARE(printed, messages);
        store->SetPath(group);
        const QString read = store->ReadEntry(key);
        store->SetPath("/");
        // Compared separately because a null and an empty QString are equal to QCOMPARE; without
        // this a missing entry would pass for an empty one.
        QCOMPARE(read.isNull(), value.isNull());
        QCOMPARE(read, value);
        if (written.isNull()) {
            QCOMPARE(flushed(*store), file); // nothing to write: the file stays
        } else {
            QCOMPARE(flushed(*store), written);
        }
    }

    // Comments and blank-only lines of the user's file come back before the
    // header or entry they preceded, trailing ones at the end; empty lines go.
    void commentsWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written");
        // The empty second line is lost, but the line of two blanks stays, as does the comment
        // behind the last entry.
        QTest::newRow("all kinds")
            << QByteArray("# top\n\nGridSize = 10\n  \n[WidgetModules] # note\n0 = /x/a.so\n; trailing\n")
            << QByteArray("# top\nGridSize = 10\n  \n[WidgetModules] # note\n0 = /x/a.so\n; trailing\n");
        // The comment's line is joined to the header's, where it reads back as a comment behind
        // the header. That is why the result is the same on the next round.
        QTest::newRow("comment before first entry of a group follows its header")
            << QByteArray("[g]\n# about x\nx = 1\n") << QByteArray("[g]# about x\nx = 1\n");
        QTest::newRow("blanks behind a header read back as written")
            << QByteArray("[g]  \n \nx = 1\n") << QByteArray("[g]  \n \nx = 1\n");
        // The comment above "[m]" goes with the header and not with the entry before it. The tab
        // before "y" is dropped, although indented comments keep their blanks.
        QTest::newRow("comment before a header")
            << QByteArray("a = 1\n; modules\n[m]\nx = 1\n# two\n\ty = 2\n")
            << QByteArray("a = 1\n; modules\n[m]\nx = 1\n# two\ny = 2\n");
        QTest::newRow("indented comment keeps its blanks")
            << QByteArray("   # deep\na = 1\n") << QByteArray("   # deep\na = 1\n");
        // The line holding only a carriage return counts as blank and moves up behind the header;
        // the comment after it keeps a line of its own.
        QTest::newRow("carriage return line after a header")
            << QByteArray("[a]\n\r\n# c\nx = 1\n") << QByteArray("[a]\r\n# c\nx = 1\n");
        QTest::newRow("form feed behind a header")
            << QByteArray("[a]\f\nx = 1\n") << QByteArray("[a]\f\nx = 1\n");
        QTest::newRow("header comment with semicolon")
            << QByteArray("[g];c\nx = 1\n") << QByteArray("[g];c\nx = 1\n");
        // The two lines become one entry with the last value, and the comments of both are put
        // before it in their order.
        QTest::newRow("comments of repeated entries joined")
            << QByteArray("# one\na = 1\n# two\na = 2\n") << QByteArray("# one\n# two\na = 2\n");
    }

    void commentsWrittenBack()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        auto store = open(file);
        QCOMPARE(flushed(*store), written);
        // Written once, the form is stable.
        store.reset();
        // A second round from the expected text: reading it and writing it again must change
        // nothing, even where the first round moved a comment.
        auto again = open(written);
        QCOMPARE(flushed(*again), written);
    }

    void globalFileEntries()
    {
        // Entries and comments of the global file are never written to the user's file.
        auto store = open("a = user\n", "# admin\nb = global\n[g]\nc = 3\n");
        QCOMPARE(store->ReadEntry("b"), QString("global"));
        store->SetPath("g");
        QCOMPARE(store->ReadEntry("c"), QString("3"));
        store->SetPath("/");
        QCOMPARE(flushed(*store), QByteArray("a = user\n"));

        // Only global entries: the store is unchanged and nothing is written.
        QFile::remove(userFile());
        store.reset();
        store = open(QByteArray(), "GridSize = 4\n");
        QCOMPARE(store->ReadEntry("GridSize", 10), 4L);
        // Destroying the store runs its exit flush; only after that does a missing file show that
        // nothing was written.
        store.reset();
        QVERIFY(!QFile::exists(userFile()));
    }

    void globalFileName()
    {
        // "Paneforge" has no dot and gets ".conf" added, while "my.rc" below is taken as it is.
        // Without a folder argument, the last case, the folder is /etc.
        AppConfig plain("Paneforge", true, false, "/somewhere");
        QCOMPARE(plain.GlobalFileName(), QString("/somewhere/Paneforge.conf"));
        AppConfig dotted("my.rc", true, false, "/somewhere");
        QCOMPARE(dotted.GlobalFileName(), QString("/somewhere/my.rc"));
        QCOMPARE(AppConfig("Paneforge", true, false).GlobalFileName(), QString("/etc/Paneforge.conf"));
    }

    void immutableGlobalEntry()
    {
        QStringList messages;
        // The user's 12 is refused with a message because the global file has already fixed the
        // value at 8.
        auto store = open("GridSize = 12\n", "!GridSize = 8\n", &messages);
        QCOMPARE(messages, QStringList{"attempt to change an immutable entry 'GridSize' ignored."});
        QCOMPARE(store->ReadEntry("GridSize", 10), 8L);
        StdCapture capture;
        // The refused write still returns true; only the message and the unchanged value show that
        // it had no effect.
        QVERIFY(store->WriteEntry("GridSize", 20));
        QCOMPARE(capture.lines(), QStringList{"attempt to change an immutable entry 'GridSize' ignored."});
        QCOMPARE(store->ReadEntry("GridSize", 10), 8L);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<long>("number");
        QTest::newRow("digits") << "42" << 42L;
        QTest::newRow("not a number") << "abc" << 0L;
        // Leading blanks are skipped and the number ends at the first character that is not a
        // digit, so " 12px" gives 12. A text with no digits at its start gives 0.
        QTest::newRow("blank, digits, letters") << " 12px" << 12L;
        QTest::newRow("negative") << "-7" << -7L;
        QTest::newRow("plus sign") << "+3x" << 3L;
        QTest::newRow("empty") << "" << 0L;
    }

    void numbers()
    {
        QFETCH(QString, value);
        QFETCH(long, number);
        auto store = open(QByteArray());
        store->WriteEntry("n", value);
        // The default of 99 is for missing entries only: the value "abc" exists and reads as 0,
        // not as 99.
        QCOMPARE(store->ReadEntry("n", 99), number);
        QCOMPARE(store->ReadEntry("missing", 99), 99L);
        QVERIFY(store->ReadEntry("missing").isNull());
        QCOMPARE(store->ReadEntry("missing", QString("d")), QString("d"));
    }

    // Values written by callers, as they appear in the file, and read back.
    void writtenForms_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << "/usr/lib/m.so" << QByteArray("x = /usr/lib/m.so\n");
        // Quoted because reading skips the blanks after "="; bare, the value would come back as
        // "x".
        QTest::newRow("leading blank") << " x" << QByteArray("x = \" x\"\n");
        QTest::newRow("leading quote") << "\"q\" r" << QByteArray("x = \"\\\"q\\\" r\"\n");
        QTest::newRow("tab and line end") << "a\tb\nc" << QByteArray("x = a\\tb\\nc\n");
        // A leading tab is written as an escape, so the value starts with a backslash in the file
        // and needs no quotes.
        QTest::newRow("leading tab") << "\tz" << QByteArray("x = \\tz\n");
        QTest::newRow("backslashes") << "C:\\mods\\w.dll" << QByteArray("x = C:\\\\mods\\\\w.dll\n");
        QTest::newRow("inner quote unquoted") << "a\"b" << QByteArray("x = a\"b\n");
        // Both rules at once: the leading blank calls for quotes, and the backslash is doubled
        // inside them, so that it does not escape the closing quote.
        QTest::newRow("quoted with backslash") << " \\" << QByteArray("x = \" \\\\\"\n");
        QTest::newRow("empty") << "" << QByteArray("x = \n");
        QTest::newRow("non-ASCII") << QString::fromUtf8("/m/\xc3\xa9.so")
                                   << QByteArray("x = /m/\xc3\xa9.so\n");
    }

    void writtenForms()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        auto store = open(QByteArray());
        store->WriteEntry("x", value);
        QCOMPARE(flushed(*store), line);
        QStringList messages;
        // Destroyed before open() replaces the file, so that the exit flush cannot write over the
        // line about to be read.
        store.reset();
        store = open(line, QByteArray(), &messages);
        QCOMPARE(messages, QStringList());
        QCOMPARE(store->ReadEntry("x"), value);
    }

    // Every entry written reads back as the entry it was, also one whose own
    // name starts with "!", the immutable mark that reading takes off.
    void writtenEntriesReadBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written");
        // Reading takes one mark off each line, which leaves the names "twice" and "!TWICE": two
        // different entries. The first is written without a mark. The second gets one added,
        // because its own name starts with "!".
        QTest::newRow("doubled mark beside the bare name")
            << QByteArray("!twice = a\n!!TWICE = b\n") << QByteArray("twice = a\n!!TWICE = b\n");
        // Read as "!!x" and written with one mark more, so the line comes back unchanged.
        QTest::newRow("tripled mark") << QByteArray("!!!x = 1\n") << QByteArray("!!!x = 1\n");
        QTest::newRow("marked name after the bare one")
            << QByteArray("x = 1\n!!X = 2\n") << QByteArray("x = 1\n!!X = 2\n");
        // These are the entries "!a" and "a", so the second line is no attempt to change the
        // first.
        QTest::newRow("in a group") << QByteArray("[g]\n!!a = 1\n!a = 2\n")
                                    << QByteArray("[g]\n!!a = 1\na = 2\n");
    }

    void writtenEntriesReadBack()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        auto store = open(file);
        // Taken before the flush, as the state that each later run has to reproduce.
        const QStringList entries = contents(*store);
        QCOMPARE(flushed(*store), written);
        // Each run reads what the last wrote: the entries stay as they are.
        for (int run = 0; run < 3; ++run) {
            store.reset();
            store = open(written);
            QCOMPARE(contents(*store), entries);
            QCOMPARE(flushed(*store), written);
        }
    }

    void writtenNameOfACallerReadsBack()
    {
        auto store = open(QByteArray());
        store->WriteEntry("!k", "v");
        // A name given by a caller is taken whole, its "!" included. The added mark is what
        // reading removes again; without it the entry would come back as "k".
        QCOMPARE(flushed(*store), QByteArray("!!k = v\n"));
        store.reset();
        store = open("!!k = v\n");
        QCOMPARE(contents(*store), QStringList{"/: !k = v"});
    }

    // Reading, looking up, writing and deleting take time in proportion to
    // the number of groups and entries.
    void largeConfigurations()
    {
        // Large enough to show steps that search from the start each time: 40000 entries, each
        // compared with all the others, would need 1600 million comparisons.
        const int count = 40000;
        QByteArray file;
        // Both loops write lines in the very form the store uses, so the flushed file can be
        // compared with the input byte for byte.
        for (int i = 0; i < count; ++i)
            file += "Entry" + QByteArray::number(i) + " = " + QByteArray::number(i) + '\n';
        for (int i = 0; i < count; ++i)
            file += "[Group" + QByteArray::number(i) + "]\nx = " + QByteArray::number(i) + '\n';
        QElapsedTimer timer;
        timer.start();
        auto store = open(file);
        // Every 97th entry is looked up, 413 in all, with a small "e" where the file has "Entry",
        // so the lookup must be quick and ignore case as well.
        for (int i = 0; i < count; i += 97)
            QCOMPARE(store->ReadEntry("entry" + QString::number(i)), QString::number(i));
        store->SetPath("GROUP" + QString::number(count - 1));
        QCOMPARE(store->ReadEntry("X"), QString::number(count - 1));
        store->SetPath("/");
        QCOMPARE(flushed(*store), file);
        std::unique_ptr<ConfigEnumerator> names(store->EnumEntries());
        for (int i = 0; i < names->Count(); ++i)
            QVERIFY(store->DeleteEntry((*names)[i]));
        QVERIFY(store->ReadEntry("Entry0").isNull());
        // Covers laying out the file, reading, lookups, the flush and the deletions; the store's
        // own end comes later and is not counted.
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < 10000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    void writeOrderAndGroups()
    {
        // The four-line file of grid size 10 and one checked module.
        auto store = open(QByteArray());
        store->WriteEntry("GridSize", 10);
        store->SetPath("WidgetModules");
        store->WriteEntry("0", "/opt/mods/libm.so");
        store->SetPath("/");
        // Written after the group's entry, yet it comes before "[WidgetModules]" in the file, as
        // all root entries do.
        store->WriteEntry("QAppModule", 0);
        QCOMPARE(flushed(*store),
                 QByteArray("GridSize = 10\nQAppModule = 0\n[WidgetModules]\n0 = /opt/mods/libm.so\n"));

        // Rewriting an existing entry keeps its place and its spelling.
        store.reset();
        store = open("gridsize = 5\nother = 1\n");
        store->WriteEntry("GridSize", 6);
        QCOMPARE(flushed(*store), QByteArray("gridsize = 6\nother = 1\n"));

        // A key with a blank is written as it is and cannot be read back.
        store.reset();
        store = open(QByteArray());
        store->WriteEntry("my key", "1");
        QCOMPARE(flushed(*store), QByteArray("my key = 1\n"));
        QStringList messages;
        store.reset();
        store = open("my key = 1\n", QByteArray(), &messages);
        QCOMPARE(messages, QStringList{"file '" + userFile() + "': expected '=' at line 1."});
    }

    void paths()
    {
        auto store = open(QByteArray());
        store->SetPath("a/b");
        QCOMPARE(store->GetPath(), QString("a/b"));
        store->ChangePath("c");
        QCOMPARE(store->GetPath(), QString("a/b/c"));
        // From "a/b/c", ".." leads to "a/b" and "d" to "a/b/d"; the "." and the closing slash add
        // nothing.
        store->ChangePath("../d/./");
        QCOMPARE(store->GetPath(), QString("a/b/d"));
        store->WriteEntry("k", "v");
        // The leading slash makes ChangePath() start from the root. The doubled slash counts as
        // one, and "D" finds the group made as "d".
        store->ChangePath("/a//b/D");
        QCOMPARE(store->ReadEntry("K"), QString("v"));
        store->SetPath("b"); // SetPath is always from the root
        QCOMPARE(store->GetPath(), QString("b"));
        store->SetPath("/");
        QCOMPARE(store->GetPath(), QString());
        std::unique_ptr<ConfigEnumerator> groups(store->EnumSubgroups());
        // Making a group current is enough for it to be listed: "b" has no entries. Only the
        // groups directly below the root are named, so "a/b" is not among them.
        QCOMPARE(groups->Names(), (QStringList{"a", "b"}));
        StdCapture capture;
        store->SetPath("../x");
        QCOMPARE(capture.lines(), QStringList{"extra '..' in the path '../x'."});
        QCOMPARE(store->GetPath(), QString("x"));
        store->SetPath("/");
        // Empty groups made current are never written.
        QCOMPARE(flushed(*store), QByteArray("[a/b/d]\nk = v\n"));
    }

    void deleting()
    {
        auto store = open("GridSize = 3\n[WidgetModules]\n0 = a\n1 = b\n");
        store->SetPath("WidgetModules");
        std::unique_ptr<ConfigEnumerator> names(store->EnumEntries());
        QCOMPARE(names->Names(), (QStringList{"0", "1"}));
        QVERIFY(!store->DeleteEntry("2"));
        QVERIFY(store->DeleteEntry("0"));
        QVERIFY(store->DeleteEntry("1"));
        // The emptied group is gone and the root is current, the path text unchanged.
        QCOMPARE(store->GetPath(), QString("WidgetModules"));
        // The path text still names the deleted group, but this finds the root's entry, which
        // shows where lookups now go.
        QCOMPARE(store->ReadEntry("GridSize"), QString("3"));
        // Brings the path text back in step with the current group.
        store->SetPath("/");
        std::unique_ptr<ConfigEnumerator> groups(store->EnumSubgroups());
        QCOMPARE(groups->Count(), 0);
        QCOMPARE(flushed(*store), QByteArray("GridSize = 3\n"));

        // Emptying the whole tree clears the changed mark: the file keeps its contents.
        store.reset();
        store = open("x = 1\n[g]\ny = 2\n");
        QVERIFY(store->DeleteEntry("X"));
        store->SetPath("g");
        QVERIFY(store->DeleteEntry("y"));
        store->SetPath("/");
        // The store is empty by now, yet the flush does not empty the file.
        QCOMPARE(flushed(*store), QByteArray("x = 1\n[g]\ny = 2\n"));
    }

    // The user's file is rewritten at exit whenever it holds an entry...
    void exitFlushRewrites()
    {
        // Written without open(), so that the only things done to the store are making it and
        // destroying it.
        writeFile(userFile(), "GridSize    =   5\n# c\n[WidgetModules]\n0=a\n");
        {
            // Nothing is changed in the store; the new spacing checked below comes from the exit
            // flush alone.
            AppConfig store("Paneforge", false, false, etc());
        }
        QCOMPARE(readFile(userFile()), QByteArray("GridSize = 5\n# c\n[WidgetModules]\n0 = a\n"));
    }

    // ...but not when one of its lines failed: that rewrite would lose them.
    void exitFlushKeepsFileWithFailedLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        // What an explicit flush writes: the lines that were read, without the failed ones.
        QTest::addColumn<QByteArray>("applied");
        QTest::newRow("bad header") << QByteArray("a = 1\n[bad group]\nb = 2\n[g]\nc = 3\n")
                                    << QByteArray("a = 1\n[g]\nc = 3\n");
        QTest::newRow("missing =") << QByteArray("a = 1\noops\nb = 2\n") << QByteArray("a = 1\nb = 2\n");
        // The byte e9 alone is not valid UTF-8. It is read as the replacement character, whose
        // UTF-8 form is ef bf bd, so a rewrite would lose the original byte.
        QTest::newRow("not UTF-8") << QByteArray("a = 1\n0 = /m/\xe9.so\n")
                                   << QByteArray("a = 1\n0 = /m/\xef\xbf\xbd.so\n");
        // The second line has 4 + 1100 = 1104 characters, beyond the limit of 1023. Reading ends
        // there, so "c" is missing too, although its own line is good.
        QTest::newRow("overlong line")
            << QByteArray("a = 1\nb = " + QByteArray(1100, 'x') + "\nc = 3\n") << QByteArray("a = 1\n");
    }

    void exitFlushKeepsFileWithFailedLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, applied);
        {
            // The block ends the store with no explicit flush, leaving the decision to the exit
            // flush.
            auto store = open(file);
            QVERIFY(store->UserFileHasFailedLines());
        }
        QCOMPARE(readFile(userFile()), file);
        // An explicit flush (the preferences' Apply) writes what was read.
        auto store = open(file);
        QVERIFY(store->UserFileHasFailedLines());
        QCOMPARE(flushed(*store), applied);
        // The flush has replaced the file by lines that all read well, so the mark is cleared.
        QVERIFY(!store->UserFileHasFailedLines());
    }

    void lineLengthLimit()
    {
        const QByteArray longest = "a = " + QByteArray(1019, 'x'); // 1023 characters
        auto store = open(longest + "\nb = 2\n");
        QCOMPARE(store->ReadEntry("a").size(), 1019);
        QCOMPARE(store->ReadEntry("b"), QString("2"));
        QVERIFY(!store->UserFileHasFailedLines());
        store.reset();
        store = open(longest + "y\nb = 2\n");
        QVERIFY(store->ReadEntry("a").isNull());
        QVERIFY(store->ReadEntry("b").isNull());
    }

    // What is written reads back whole: a line longer than reading takes is
    // never written; the old file stays, and the flush says which entry.
    void linesTooLongToReadBack()
    {
        // The written blanks around "=" would make this 1025 characters.
        const QByteArray tight = "x=" + QByteArray(1021, 'v') + '\n';
        auto store = open(tight);
        // The line read has 2 + 1021 = 1023 characters, just within the limit, so only writing it
        // is a problem.
        QVERIFY(!store->UserFileHasFailedLines());
        {
            StdCapture capture;
            QVERIFY(!store->Flush());
            const QString message = "Couldn't write " + userFile() +
                                    ": the line of the entry 'x' would be longer than 1023 characters";
            QCOMPARE(store->WriteError(), message);
            // The same message is printed once and kept for WriteError().
            QCOMPARE(capture.lines(), QStringList{message});
        }
        QCOMPARE(readFile(userFile()), tight);
        // A refused flush does not block the store: with a shorter value the next one goes
        // through.
        store->WriteEntry("x", "short");
        QCOMPARE(flushed(*store), QByteArray("x = short\n"));

        // An entry without a name too.
        const QByteArray unnamed = "=" + QByteArray(1022, 'v') + '\n';
        // Reading takes 1 + 1022 = 1023 characters; with " = " written in place of "=", the line
        // would have 3 + 1022 = 1025.
        store.reset();
        store = open(unnamed);
        QVERIFY(!store->UserFileHasFailedLines());
        QVERIFY(!store->Flush());
        QCOMPARE(store->WriteError(), "Couldn't write " + userFile() +
                                          ": the line of the entry '' would be longer than 1023 characters");
        QCOMPARE(readFile(userFile()), unnamed);

        // A value a caller gives, with the escapes it is written with.
        store.reset();
        store = open(QByteArray());
        store->SetPath("WidgetModules");
        // Each tab is written as two characters, so the line would have 4 + 1200 = 1204, though
        // the value itself has only 600.
        store->WriteEntry("0", QString(600, QChar(u'\t')));
        store->SetPath("/");
        QVERIFY(!store->Flush());
        // An entry inside a group is named with its path in the message.
        QVERIFY(store->WriteError().endsWith(
            ": the line of the entry 'WidgetModules/0' would be longer than 1023 characters"));
        QVERIFY(!QFile::exists(userFile()));
        store.reset(); // the flush at exit refuses too
        QVERIFY(!QFile::exists(userFile()));

        // The longest line that reads back is written.
        const QByteArray longest = "x = " + QByteArray(1019, 'v') + '\n';
        // 4 + 1019 = 1023 characters, exactly the limit.
        store = open(longest);
        QCOMPARE(flushed(*store), longest);

        // A comment line before a group's first entry continues its header
        // line only where that line can be read back.
        const QByteArray header = '[' + QByteArray(600, 'g') + ']';
        const QByteArray comment = '#' + QByteArray(600, 'c') + '\n';
        // Joined, header and comment would have 602 + 601 = 1203 characters, so the comment keeps
        // its own line and the file comes back unchanged.
        const QByteArray file = header + '\n' + comment + "x = 1\n";
        store.reset();
        store = open(file);
        QCOMPARE(flushed(*store), file);
    }

    void homeUnset()
    {
        const QString cwd = QDir::currentPath();
        // Without HOME the store looks in the current folder, so that folder is made the test's
        // home and userFile() still names the right file.
        QDir::setCurrent(home());
        qunsetenv("HOME");
        writeFile(home() + "/.Paneforge", "a = 1\n");
        StdCapture capture;
        {
            // No path is passed; the block makes the exit flush run while HOME is still unset,
            // which accounts for the second message.
            AppConfig store("Paneforge", true, false);
            QCOMPARE(store.ReadEntry("a"), QString("1"));
            store.WriteEntry("b", "2");
        }
        const QString message = "can't find user's HOME, looking for config file in current directory.";
        QCOMPARE(capture.lines(), (QStringList{message, message})); // reading, then the exit flush
        // HOME and the current folder are put back because the tests that follow depend on them.
        qputenv("HOME", home().toLocal8Bit());
        QDir::setCurrent(cwd);
        QCOMPARE(readFile(userFile()), QByteArray("a = 1\nb = 2\n"));
    }

    void subdirectory()
    {
        // The path must be free, because the store makes a directory there. Slots run in the order
        // they are declared, and open() can neither remove that directory nor write a file in its
        // place, so tests using open() have to stay before this one.
        QFile::remove(userFile());
        {
            AppConfig store("Paneforge", true, true);
            store.WriteEntry("a", "1");
        }
        QCOMPARE(readFile(home() + "/.Paneforge/config"), QByteArray("a = 1\n"));
        // Qt keeps four groups of permission bits, one per hexadecimal digit: owner, current user,
        // group and others. 0x7755 is thus full access for the first two, and reading and entering
        // for the rest.
        QCOMPARE(QFileInfo(home() + "/.Paneforge").permissions() & 0x7777, QFileDevice::Permissions(0x7755));
        // A second store with the same flags must find the file the first one left inside the
        // directory.
        AppConfig store("Paneforge", true, true);
        QCOMPARE(store.ReadEntry("a"), QString("1"));
    }
};

// Supplies main() with an application object. The class is declared in a source file, so its
// generated moc code has to be included below.
QTEST_MAIN(TestAppConf)
#include "tst_appconf.moc"
