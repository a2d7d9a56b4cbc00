#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;
class QTextStream;

// Every file the program reads or writes goes through here: only regular
// files (also behind symbolic links) are read or replaced, a FIFO is never
// waited on, and a file is replaced only by contents written whole.
class SafeFile
{
public:
    // Why path may not be read or replaced: empty when it is a regular
    // file, or when it does not exist and mayBeMissing is set.
    static QString Refusal(const QString& path, bool mayBeMissing);

    // Opens file (named already) for reading; false with the reason in
    // *error when it is not a regular file or cannot be opened.
    static bool OpenForReading(QFile& file, QString* error);

    // The whole file, at most limit bytes; false with the reason in *error
    // when it cannot be read or is larger.
    static bool ReadAll(const QString& path, qint64 limit, QByteArray* contents, QString* error);

    // Replaces path by contents, or leaves the old file as it was; false
    // with the reason in *error.
    static bool Write(const QString& path, const QByteArray& contents, QString* error);
    // The same for a text that write streams straight into the new file, so
    // that a large text is never held whole in memory.
    static bool Write(const QString& path, const std::function<void(QTextStream&)>& write, QString* error);

    static QString NotRegularText() { return QStringLiteral("it is not a regular file"); }
    static QString TooLargeText(qint64 limit)
    {
        return QStringLiteral("it is larger than %1 bytes").arg(limit);
    }
};
