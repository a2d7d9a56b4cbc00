/*
 * Runs the generator on copies of many documents and hands what it writes to g++. initTestCase()
 * does this in steps whose order matters: it collects the cases, runs the generator for each in
 * its own temporary folder, then adds the user headers and compiles the results. A Case carries
 * input, expectations and outcome, so the tests of the cases only read the finished list. The last
 * tests turn to the measuring itself: g++ must report planted faults and must have nothing to say
 * about the toolkit headers alone.
 */
#include "randomdialog.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <functional>

// Generated code compiles as a user's build compiles it. Every dialog,
// project and bitmap fixture, the hand-made cases below and seeded random
// dialogs of all 22 widget types are generated with "-g", and every file a
// run writes is compiled on its own with "g++ -fsyntax-only -Wall" under
// -std=c++98 and -std=c++17 against the declarations of the old toolkit's
// interface in oldtoolkit/. Warnings count as failures.
class TestGeneratedCode : public QObject
{
    Q_OBJECT

    struct Case
    {
        // Names the test row and, after newCase() has replaced some characters, the folder. Two
        // names must still differ after that, or their cases would share files.
        QString name;
        QString folder;
        QStringList arguments;
        // Only the hand-made cases expect an exit status, messages on
        // standard error and files left unwritten.
        int exitCode = -1;
        // Pieces of text that standard error must contain, in whatever order.
        QStringList messages;
        QStringList unwritten;
        // Set for a row whose unwritten list is just "*"; written must then be empty.
        bool writesNothing = false;
        bool writesSomething = false;

        TestSupport::BatchRun run;
        // Snapshot taken just before the run. written is what is there afterwards less this list,
        // so a file that the run overwrites does not count as written.
        QStringList before;
        QStringList written;
        QStringList generated;                // the written files that carry the generator's banner
        QMap<QString, QString> compileErrors; // standard -> what g++ said
    };

    // literalsReadAlikeUnderBothStandards() goes by index and compares the first two entries only.
    static inline const QStringList standards = {QStringLiteral("c++98"), QStringLiteral("c++17")};
    static constexpr quint32 randomSeed = 33;
    static constexpr int randomDialogs = 8;
    static inline const QString handMade = QStringLiteral("codegen/compile");

    // Deletes the folder with all case folders in it when the test object goes away.
    QTemporaryDir root;
    QString compiler;
    // newCase() hands out references into this list and the jobs of initTestCase() keep some, so
    // nothing may be appended once the first job is made.
    QList<Case> cases;
    // Counts a file once although each standard compiles it: 3 generated files add 3, not 6.
    int compiledFiles = 0;

    static QString oldToolkit()
    {
        return QDir::cleanPath(TestSupport::fixture(QStringLiteral("../codegen/oldtoolkit")));
    }

    // Every regular file below folder, relative to it.
    static QStringList filesBelow(const QString& folder)
    {
        QStringList files;
        // Hidden files are listed too, so that one a run leaves behind still shows up in written.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        // QDirIterator promises no order; sorting keeps rows, command lines and reports alike from
        // run to run.
        files.sort();
        return files;
    }

    static bool copyFolder(const QString& from, const QString& to)
    {
        for (const QString& file : filesBelow(from)) {
            const QString target = to + '/' + file;
            // QFile::copy() neither overwrites a file nor creates folders, so the target must be
            // new and its folder made first.
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(from + '/' + file, target))
                return false;
        }
        return true;
    }

    // Runs jobs on a few threads at once and waits for all of them.
    static void runParallel(const QList<std::function<void()>>& jobs)
    {
        QThreadPool pool;
        // A machine with 1 core still gets 2 threads, one with 16 gets 8.
        pool.setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 8));
        for (const std::function<void()>& job : jobs)
            pool.start(job);
        // The jobs hold references to the cases and to a mutex local to initTestCase(), so none
        // may still run when this returns.
        pool.waitForDone();
    }

    // The user's own headers that generated code includes: user widget
    // classes and custom base classes, declared as the generated code uses
    // them (parent and name; a base also takes the window flags).
    static void writeUserHeaders(const Case& c)
    {
        // Takes a whole line such as "CustomBase {MyBase}", indented or not, and captures
        // CustomBase and MyBase. Lines of another shape are passed over.
        static const QRegularExpression key(QStringLiteral("^\\s*(\\w+) \\{(.*)\\}$"));
        QMap<QString, QStringList> declarations; // header -> classes
        for (const QString& file : filesBelow(c.folder)) {
            if (!file.endsWith(QLatin1String(".dlg")))
                continue;
            QString userHeader, base, baseHeader;
            auto declare = [&declarations](const QString& header, const QString& declaration) {
                // Several dialogs of a folder may use one class; listing it twice would define it
                // twice in the same header.
                if (!declarations[header].contains(declaration))
                    declarations[header] << declaration;
            };
            for (const QString& line :
                 QString::fromUtf8(TestSupport::readFile(c.folder + '/' + file)).split('\n')) {
                const QRegularExpressionMatch m = key.match(line);
                if (!m.hasMatch())
                    continue;
                const QString k = m.captured(1), value = m.captured(2);
                // A class name counts only after a header was seen in the same file. That header
                // stays in force for further class names until another one replaces it.
                if (k == QLatin1String("UserClassHeader"))
                    userHeader = value;
                else if (k == QLatin1String("UserClassName") && !userHeader.isEmpty())
                    declare(userHeader, value + "( QWidget* parent, const char* name );");
                else if (k == QLatin1String("CustomBase"))
                    base = value;
                else if (k == QLatin1String("CustomBaseHeader"))
                    baseHeader = value;
                // The two keys may come in either order, so the base is declared once both are
                // known. Clearing them keeps one base from being paired with the header of the
                // next.
                if (!base.isEmpty() && !baseHeader.isEmpty()) {
                    declare(baseHeader, base + "( QWidget* parent, const char* name, WFlags f );");
                    base.clear();
                    baseHeader.clear();
                }
            }
        }
        for (auto it = declarations.cbegin(); it != declarations.cend(); ++it) {
            const QString path = c.folder + '/' + it.key();
            // A header that came with the fixture or was written by the run stays as it is.
            if (QFileInfo::exists(path))
                continue;
            // my-edit.h gives the guard USER_my_edit_h. The key is copied because replace()
            // changes the string it is called on.
            const QString guard =
                "USER_" + QString(it.key()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), "_");
            QString text = "#ifndef " + guard + "\n#define " + guard + "\n\n#include <qwidget.h>\n\n";
            for (const QString& constructor : it.value()) {
                // "MyEdit( QWidget* parent, const char* name );" gives MyEdit, the part before the
                // bracket.
                const QString name = constructor.left(constructor.indexOf('('));
                text += "class " + name + " : public QWidget\n{\npublic:\n    " + constructor + "\n};\n\n";
            }
            QDir().mkpath(QFileInfo(path).path());
            TestSupport::writeFile(path, (text + "#endif\n").toUtf8());
        }
    }

    // What g++ says of files compiled on their own; empty when they compile
    // without a warning.
    QString compile(const QString& folder, const QStringList& files, const QString& standard,
                    const QStringList& extra = {}) const
    {
        QProcess gpp;
        gpp.setWorkingDirectory(folder);
        // "-x c++" acts on the files after it, so it must stand before them. It makes g++ read a
        // .h file as an ordinary source, which is how headers get checked on their own. The file
        // names are relative to the working directory set above.
        gpp.start(compiler, QStringList{"-fsyntax-only", "-Wall", "-std=" + standard, "-I" + oldToolkit()} +
                                extra + QStringList{"-x", "c++"} + files);
        // Also reached when g++ cannot be started. Callers take a text that is not empty as a
        // failure.
        if (!gpp.waitForFinished(120000))
            return QStringLiteral("g++ did not finish");
        const QString errors = QString::fromLocal8Bit(gpp.readAllStandardError());
        // A g++ that fails without a word must still give a text. One that succeeds but warns has
        // its warnings returned below.
        if (gpp.exitStatus() != QProcess::NormalExit || gpp.exitCode() != 0)
            return errors.isEmpty() ? QStringLiteral("g++ failed") : errors;
        return errors;
    }

    Case& newCase(const QString& name)
    {
        Case c;
        c.name = name;
        // "fixture forms/a.dlg" becomes the folder "fixture_forms_a.dlg".
        c.folder =
            root.filePath(QString(name).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), "_"));
        QDir().mkpath(c.folder);
        cases.append(c);
        // The reference is good only until the next newCase(), since appending may move the list's
        // contents.
        return cases.last();
    }

    void addFixtureCases()
    {
        const QString fixtures = TestSupport::fixture(QString());
        QDirIterator it(fixtures, {"*.dlg", "*.prj", "*.pix"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList found;
        while (it.hasNext())
            found << QDir(fixtures).relativeFilePath(it.next());
        found.sort();
        for (const QString& file : found) {
            // The hand-made cases run with their expectations.
            if (file.startsWith(handMade + '/'))
                continue;
            // The whole folder of the document is copied, as a document may name files beside it.
            // exitCode stays -1, so the run has to finish and its code to compile, but the status
            // is not compared.
            Case& c = newCase("fixture " + file);
            QVERIFY(copyFolder(QFileInfo(fixtures + '/' + file).path(), c.folder));
            c.arguments << QFileInfo(file).fileName();
        }
    }

    void addHandMadeCases()
    {
        struct Row
        {
            const char* name;
            QStringList documents;
            int exitCode;
            QStringList messages;
            QStringList unwritten;
        };
        const QList<Row> rows = {
            {"trigraphs in every kind of literal", {"trigraphs.dlg"}, 0, {}, {}},
            {"slots taking classes of the sender", {"slotargs.dlg"}, 0, {}, {}},
            {"bitmap from data, readable", {"bitmapdata.dlg"}, 0, {}, {}},
            {"bitmap from data, missing file",
             {"bitmapmissing.dlg"},
             1,
             {"bitmapmissing.dlg: ", "missing.bmp"},
             {"*"}},
            {"bitmap from data, no image",
             {"bitmapnoimage.dlg"},
             1,
             {"bitmapnoimage.dlg: ", "notanimage.bmp"},
             {"*"}},
            {"project holding a dialog whose bitmap cannot be read",
             {"bitmapproject.prj"},
             1,
             {"bitmapmissing.dlg: ", "missing.bmp"},
             {"bitmapmissing.h", "bitmapmissing.cpp", "bitmapmissingdata.h", "bitmapmissingdata.cpp",
              "bitmaps.pro"}},
            {"empty top grid", {"emptygrid.dlg"}, 0, {}, {}},
            {"empty grid carried by a widget", {"carriedgrid.dlg"}, 0, {}, {}},
            {"NUL bytes in texts", {"nul.dlg"}, 0, {}, {}},
        };
        const QString source = TestSupport::fixture(handMade);
        for (const Row& row : rows) {
            Case& c = newCase(QString::fromLatin1(row.name));
            // Each row gets its own copy of all hand-made files, so no run sees what another has
            // written.
            QVERIFY(copyFolder(source, c.folder));
            c.arguments = row.documents;
            c.exitCode = row.exitCode;
            c.messages = row.messages;
            c.writesNothing = row.unwritten == QStringList{"*"};
            if (!c.writesNothing)
                c.unwritten = row.unwritten;
            // A row that exits with 1 need not write anything. For the project row only the files
            // it lists are ruled out.
            c.writesSomething = row.exitCode == 0;
        }
    }

    void addRandomCases()
    {
        const QByteArray bitmap = TestSupport::readFile(TestSupport::fixture("pixmap/logo.bmp"));
        QVERIFY(!bitmap.isEmpty());
        for (int i = 1; i <= randomDialogs; ++i) {
            Case& c = newCase(QString("random dialog %1").arg(i));
            // The bitmap must lie beside the dialog under the same name that make() is given
            // below.
            QVERIFY(TestSupport::writeFile(c.folder + "/logo.bmp", bitmap));
            const QString file = QString("random%1.dlg").arg(i);
            QVERIFY(
                TestSupport::writeFile(c.folder + '/' + file, RandomDialog::make(randomSeed, i, "logo.bmp")));
            c.arguments << file;
            c.exitCode = 0;
            c.writesSomething = true;
        }
    }

private slots:
    void initTestCase()
    {
        compiler = QStandardPaths::findExecutable(QStringLiteral("g++"));
        QVERIFY2(!compiler.isEmpty(),
                 "g++ is needed to compile the generated code (scripts/setup.sh installs it)");
        QVERIFY(root.isValid());
        addFixtureCases();
        addHandMadeCases();
        addRandomCases();

        // A run changes only its own Case, so these jobs need no lock. The compile jobs do: both
        // standards of one case insert into the same map.
        QList<std::function<void()>> runs;
        for (Case& c : cases)
            runs << [&c] {
                c.before = filesBelow(c.folder);
                c.run = TestSupport::runBatch(c.folder, QStringList{"-g"} + c.arguments);
                for (const QString& file : filesBelow(c.folder)) {
                    if (c.before.contains(file))
                        continue;
                    c.written << file;
                    if (TestSupport::readFile(c.folder + '/' + file)
                            .contains("\t--- Paneforge generated file ---"))
                        c.generated << file;
                }
            };
        runParallel(runs);

        QList<std::function<void()>> compiles;
        QMutex mutex;
        for (Case& c : cases) {
            if (c.generated.isEmpty())
                continue;
            // Comes after all runs have ended, so the headers made here are neither counted as
            // written nor there for the generator to find.
            writeUserHeaders(c);
            compiledFiles += int(c.generated.size());
            for (const QString& standard : standards)
                compiles << [this, &c, standard, &mutex] {
                    // g++ runs outside the lock, so that compiles overlap and only the insert
                    // waits.
                    const QString errors = compile(c.folder, c.generated, standard);
                    const QMutexLocker lock(&mutex);
                    if (!errors.isEmpty())
                        c.compileErrors.insert(standard, errors);
                };
        }
        runParallel(compiles);
    }

    void generatedCodeCompiles_data()
    {
        // Qt Test calls initTestCase() before the data functions, so the list is complete here and
        // an index is enough to find the case.
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases.at(i).name)) << i;
    }

    void generatedCodeCompiles()
    {
        QFETCH(int, index);
        const Case& c = cases.at(index);
        const QString report = "standard error:\n" + c.run.errors;
        // Checked first, because the status and files of a run that crashed or hung say nothing.
        QVERIFY2(c.run.finished && !c.run.crashed, qPrintable(report));
        if (c.exitCode >= 0)
            QVERIFY2(
                c.run.exitCode == c.exitCode,
                qPrintable(
                    QString("exit %1, expected %2; %3").arg(c.run.exitCode).arg(c.exitCode).arg(report)));
        for (const QString& message : c.messages)
            QVERIFY2(c.run.errors.contains(message), qPrintable(message + " not said; " + report));
        if (c.writesNothing)
            QVERIFY2(c.written.isEmpty(), qPrintable("written: " + c.written.join(' ')));
        for (const QString& file : c.unwritten)
            QVERIFY2(!c.written.contains(file), qPrintable(file + " written"));
        if (c.writesSomething)
            QVERIFY2(!c.generated.isEmpty(), qPrintable(report));
        // QFAIL leaves the function, so one standard is reported at a time. The map is sorted by
        // key, which puts c++17 before c++98.
        for (auto it = c.compileErrors.cbegin(); it != c.compileErrors.cend(); ++it)
            QFAIL(qPrintable("-std=" + it.key() + " of " + c.generated.join(' ') + ":\n" + it.value()));
    }

    // Not one case only: the fixtures, the hand-made cases and the random
    // dialogs all wrote code.
    void enoughWasCompiled() { QVERIFY2(compiledFiles >= 100, qPrintable(QString::number(compiledFiles))); }

    // A text reaches its literal with the same bytes under both standards:
    // a C++98 compiler replaces trigraphs before anything else, a C++17 one
    // does not, so the preprocessed texts would differ.
    void literalsReadAlikeUnderBothStandards()
    {
        const auto found = std::find_if(cases.cbegin(), cases.cend(), [](const Case& c) {
            return c.arguments == QStringList{"trigraphs.dlg"};
        });
        QVERIFY(found != cases.cend());
        const QList<QPair<QString, QByteArray>> files = {
            {"trigraphsdata.cpp", "setText( \"C:?\\?/\" );"},
            {"trigraphs.cpp", "setCaption( \"Where?\\?/ What?\\?=\" );"}};
        for (const auto& [file, literal] : files) {
            QByteArray preprocessed[2];
            for (int i = 0; i < 2; ++i) {
                QProcess gpp;
                gpp.setWorkingDirectory(found->folder);
                // -E stops after preprocessing, where trigraphs are already replaced, and -P
                // leaves out the line markers.
                gpp.start(compiler,
                          {"-E", "-P", "-std=" + standards.at(i), "-I" + oldToolkit(), "-x", "c++", file});
                QVERIFY(gpp.waitForFinished(60000));
                QCOMPARE(gpp.exitCode(), 0);
                preprocessed[i] = gpp.readAllStandardOutput();
            }
            QVERIFY2(preprocessed[0].contains(literal), preprocessed[0].constData());
            QCOMPARE(preprocessed[0], preprocessed[1]);
        }
    }

    // The check itself catches what it is there for: a class the code does
    // not declare, a trigraph and a warning.
    void compilerCheckCatchesFaults_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("standard");
        QTest::newRow("undeclared slot argument")
            << QByteArray("#include <qwidget.h>\nclass D : public QWidget\n{\n    Q_OBJECT\npublic slots:\n"
                          "    virtual void openItem(QListViewItem*);\n};\n")
            << "c++17";
        QTest::newRow("trigraph") << QByteArray("const char* text = \"C:?\?/\";\n") << "c++98";
        QTest::newRow("trigraph ignored") << QByteArray("const char* text = \"what?\?!\";\n") << "c++17";
        QTest::newRow("unused local")
            << QByteArray("#include <qlayout.h>\nvoid f( QWidget* w )\n{\n"
                          "    QGridLayout* l = new QGridLayout( w, 0, 0, 5, 5, NULL );\n}\n")
            << "c++98";
    }

    void compilerCheckCatchesFaults()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, standard);
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.filePath("fault.cpp"), code));
        // Whatever g++ says counts as caught; its wording is not compared.
        QVERIFY(!compile(dir.path(), {"fault.cpp"}, standard).isEmpty());
    }

    // The declarations themselves compile cleanly, each header on its own.
    void oldToolkitHeadersCompile()
    {
        QStringList headers = QDir(oldToolkit()).entryList({"*.h"}, QDir::Files);
        // A wrong path would give an empty list, which this count reports before g++ runs.
        QVERIFY(headers.size() > 30);
        for (const QString& standard : standards)
            QCOMPARE(compile(oldToolkit(), headers, standard), QString());
    }
};

QTEST_MAIN(TestGeneratedCode)
#include "tst_generatedcode.moc"
