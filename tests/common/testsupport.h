#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// Small helpers shared by the test programs.
namespace TestSupport {

// Absolute path of a file below tests/fixtures.
QString fixture(const QString& relativePath);

// Whole file as bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Writes bytes to a file, replacing it; false on failure.
bool writeFile(const QString& path, const QByteArray& data);

// Sets the file's modification time that many seconds before now; false on failure.
bool backdate(const QString& path, int seconds);

// Compares lines one by one; an expected line may hold "%e", which stands for
// any text (a system's own error message, say).
void compareLines(const QStringList& actual, const QStringList& expected);

// Runs quit-like code inside the application's own loop, as the program
// does; true when it told the loop to exit. The loop is given a while after
// the action has returned, however long the action took.
bool endsProgram(const std::function<void()>& action);

// How a batch run's process is set up.
struct BatchOptions
{
    QString home;                // HOME; empty: the folder the run works in
    QString transferFolder;      // WENDLET; empty: the folder the run works in
    QProcessEnvironment extra;   // set on top of the environment (DISPLAY, QT_QPA_PLATFORM, ...)
    QStringList unset;           // removed from the environment
    qint64 fileSizeLimit = 0;    // above 0: the disk is full beyond that many bytes
    bool fileSizeSignal = false; // with fileSizeLimit: a write past it raises SIGXFSZ ("ulimit -f")
    qint64 memoryLimit = 0;      // above 0: the data memory (RLIMIT_DATA) the program may take
    int timeout = 60000;         // milliseconds; then the process is killed
};

// What a batch run left.
struct BatchRun
{
    bool finished = false; // ended by itself in time
    bool crashed = false;  // ended by a signal
    int exitCode = -1;     // -1 unless it exited
    QString errors;        // standard error, whole
    QByteArray output;     // standard output
    QStringList errorLines() const { return errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// The environment of such a run: the caller's, without a display or a
// chosen platform, with the options' variables.
QProcessEnvironment batchEnvironment(const QString& folder, const BatchOptions& options = {});

// Runs the program with the arguments in folder as a user's shell would
// run "paneforge -g ...": with no display, no chosen platform and nothing on
// standard input, so that the program must manage alone.
BatchRun runBatch(const QString& folder, const QStringList& arguments, const BatchOptions& options = {});

} // namespace TestSupport
