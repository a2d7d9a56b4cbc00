/*
 * Gives the test programs file access, line comparison, an event loop check and runs of the real
 * program as a child process. A batch run builds its environment first, then sets limits, starts,
 * waits and gathers the output into one result. Failures to open a file come back as empty or
 * false.
 */
#include "testsupport.h"

#include "filesizelimit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace TestSupport {

QString fixture(const QString& relativePath)
{
    return QStringLiteral(PANEFORGE_FIXTURES) + QLatin1Char('/') + relativePath;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

bool backdate(const QString& path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                                               QFileDevice::FileModificationTime);
}

void compareLines(const QStringList& actual, const QStringList& expected)
{
    // A failed check returns from this helper only; the calling test is marked failed but goes on.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // The text around "%e" is escaped and matched literally, while "%e" becomes ".+", so at
        // least one character must stand there: "open: %e" matches "open: denied" but not "open:
        // ".
        QStringList pieces = expected.at(i).split(QLatin1String("%e"));
        for (QString& piece : pieces)
            piece = QRegularExpression::escape(piece);
        const QString pattern = pieces.join(QLatin1String(".+"));
        QVERIFY2(QRegularExpression("^" + pattern + "$").match(actual.at(i)).hasMatch(),
                 qPrintable(actual.at(i) + " does not match " + expected.at(i)));
    }
}

bool endsProgram(const std::function<void()>& action)
{
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    // Queued, so that the action runs once exec() has begun; an exit asked for before that would
    // have no effect. The 300 ms start counting only after the action returns, and running out
    // gives 7, which counts as false.
    QTimer::singleShot(0, [&] {
        action();
        timeout.start(300);
    });
    return QCoreApplication::exec() == 0;
}

QProcessEnvironment batchEnvironment(const QString& folder, const BatchOptions& options)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), options.home.isEmpty() ? folder : options.home);
    env.insert(QStringLiteral("WENDLET"), options.transferFolder.isEmpty() ? folder : options.transferFolder);
    // The order decides who wins: extra may replace HOME or bring DISPLAY back, and unset removes
    // names last.
    env.insert(options.extra);
    for (const QString& name : options.unset)
        env.remove(name);
    return env;
}

BatchRun runBatch(const QString& folder, const QStringList& arguments, const BatchOptions& options)
{
    QProcess process;
    process.setProcessEnvironment(batchEnvironment(folder, options));
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    const rlim_t files = rlim_t(options.fileSizeLimit);
    const bool fileSizeSignal = options.fileSizeSignal;
    const rlim_t memory = rlim_t(options.memoryLimit);
    if (files > 0 || memory > 0)
        process.setChildProcessModifier([files, fileSizeSignal, memory] {
            if (files > 0)
                FileSizeLimit::InChild(files, fileSizeSignal);
            if (memory > 0) {
                rlimit limit;
                getrlimit(RLIMIT_DATA, &limit);
                // Only the soft limit changes; the hard one is written back as it was read.
                limit.rlim_cur = memory;
                setrlimit(RLIMIT_DATA, &limit);
            }
        });
    process.start(QStringLiteral(PANEFORGE_BINARY), arguments);
    BatchRun run;
    run.finished = process.waitForFinished(options.timeout);
    if (!run.finished) {
        process.kill();
        // The second wait lets the killed process end before its output is read.
        process.waitForFinished();
    }
    // A killed process also ends by a signal, so a run out of time is not counted as crashed.
    run.crashed = run.finished && process.exitStatus() == QProcess::CrashExit;
    if (run.finished && !run.crashed)
        run.exitCode = process.exitCode();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    run.output = process.readAllStandardOutput();
    return run;
}

} // namespace TestSupport
