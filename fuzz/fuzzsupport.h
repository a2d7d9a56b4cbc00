#pragma once

#include "shell/prompt.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

// What every target shares: an offscreen application, a private working
// directory (so that nothing a fuzzed file names is written elsewhere) and
// prompts that answer at once.
namespace FuzzSupport {

inline QTemporaryDir& workDirectory()
{
    static QTemporaryDir* dir = new QTemporaryDir; // lives until exit, like the fuzzer
    return *dir;
}

inline QApplication*& application()
{
    static QApplication* app = nullptr;
    return app;
}

// The application object ends before the program's statics do, as in the
// program itself, so that the caches it frees at its end are freed.
inline void initialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application() = new QApplication(*argc, *argv);
    std::atexit([] {
        delete application();
        delete &workDirectory();
    });
    QDir::setCurrent(workDirectory().path());
    Prompt::setBatchMode(true);
}

// Widgets deleted later and other posted events are handled after each
// input, as the program's event loop would.
inline void finishInput()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline QString file(const char* name)
{
    return workDirectory().filePath(QString::fromLatin1(name));
}

inline void writeInput(const QString& path, const uint8_t* data, size_t size)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    out.write(reinterpret_cast<const char*>(data), qint64(size));
}

inline QByteArray readFile(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace FuzzSupport
