#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QFile;
class QImage;
class QSaveFile;
class QTextStream;

// Every file the program reads or writes goes through here, but the widget
// module libraries, which the system loads. Only regular files (also behind
// symbolic links) are read or replaced, a FIFO is never waited on, and a
// file is replaced only by contents written whole.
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

    // Image files larger than this are not read.
    static constexpr qint64 MaxImageSize = 256 * 1024 * 1024;
    // The picture in the image file path, in any format the toolkit reads
    // (told by the contents); false with the reason in *error when the file
    // cannot be read, is larger than MaxImageSize or holds no image.
    static bool ReadImage(const QString& path, QImage* image, QString* error);

    // Replaces path by contents, or leaves the old file as it was; false
    // with the reason in *error.
    static bool Write(const QString& path, const QByteArray& contents, QString* error);
    // The same for a text that write streams straight into the new file, so
    // that a large text is never held whole in memory.
    static bool Write(const QString& path, const std::function<void(QTextStream&)>& write, QString* error);
    // Replaces files that belong together, each path by its contents: all
    // are written whole before the first replaces its old file, so that a
    // failed write leaves every one as it was. False with the file that
    // failed in *failed and the reason in *error.
    static bool Write(const QList<std::pair<QString, QByteArray>>& files, QString* failed, QString* error);

    // Batch generation writes many files at once. While commits are deferred,
    // WriteGenerated writes each file whole under a temporary name beside
    // it, checking every write, and CommitPending then syncs all of them
    // side by side, so that the file system commits them together, and only
    // then renames them into place, side by side too: after a crash every
    // file is the old one or the whole new one, never a truncated one, as
    // with Write, without a wait for each file in turn. Without deferred
    // commits WriteGenerated is Write.
    struct CommitFailure
    {
        QString path;
        QString owner; // the owner given to WriteGenerated
        QString reason;
    };
    static void SetDeferredCommits(bool on);
    static bool WriteGenerated(const QString& path, const std::function<void(QTextStream&)>& write,
                               const QString& owner, QString* error);
    // Whether a file written by WriteGenerated waits for its commit.
    static bool IsPending(const QString& path);
    // Renames every file waiting for its commit into place once all are synced;
    // false with what could not be committed (those files keep their old
    // contents; with a failed sync, all of them do).
    static bool CommitPending(QList<CommitFailure>* failures);

    // Writes contents into the regular file path in place, so that the file
    // itself (its owner and mode) stays; a missing one is made private to the
    // user. A write cut short leaves it empty, never half written. False with
    // the reason in *error.
    static bool Overwrite(const QString& path, const QByteArray& contents, QString* error);

    // Creates a new empty file from a mkstemp(3) pattern ending in "XXXXXX",
    // private to the user; its name, or an empty string when it cannot.
    static QString CreateUnique(const QByteArray& pattern);

    static QString NotRegularText() { return QStringLiteral("it is not a regular file"); }
    static QString NotEnoughMemoryText() { return QStringLiteral("there is not enough memory"); }
    static QString TooLargeText(qint64 limit)
    {
        return QStringLiteral("it is larger than %1 bytes").arg(limit);
    }

private:
    static bool WriteDeferred(const QString& path, const std::function<void(QTextStream&)>& write,
                              const QString& owner, QString* error);
    // Opens the new file for path and writes it whole, checking every write
    // and the flush; nothing replaces the old file yet.
    static bool WriteUncommitted(QSaveFile& file, const QString& path,
                                 const std::function<void(QTextStream&)>& write, QString* error);
};
