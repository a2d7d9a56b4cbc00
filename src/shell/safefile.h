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

    // Generated files: a text the generator writes, streamed straight into
    // the new file. Each is written whole under a temporary name beside the
    // file it replaces ("NAME.NNNNNN", removed again when a signal ends the
    // program) and then renamed into place. A symbolic link is written
    // through only when it names a generated file (IsGenerated); any other
    // link (a dangling one, one to a file of the user's) is itself replaced,
    // so that generating never creates or changes a file elsewhere.
    struct GeneratedFile
    {
        QString path;
        std::function<void(QTextStream&)> write;
    };
    // Writes generated files that belong together (a header and its
    // source): all are written whole before the first replaces its old file,
    // and when one cannot take its place, those before it get their old files
    // back, so that the group is the old one or the new one. False with the
    // file that failed in *failed and the reason in *error.
    static bool WriteGenerated(const QList<GeneratedFile>& files, const QString& owner, QString* failed,
                               QString* error);
    // One generated file that belongs with no other.
    static bool WriteGenerated(const QString& path, const std::function<void(QTextStream&)>& write,
                               const QString& owner, QString* error);

    // Batch generation writes many files at once. While commits are deferred,
    // WriteGenerated writes each file whole under its temporary name, and
    // CommitPending then syncs all of them side by side, so that the file
    // system commits them together, and only then renames them into place,
    // group by group and side by side too: after a crash every file is the
    // old one or the whole new one, never a truncated one, without a wait for
    // each file in turn. Without deferred commits WriteGenerated commits at once.
    struct CommitFailure
    {
        QString path;
        QString owner; // the owner given to WriteGenerated
        QString reason;
    };
    static void SetDeferredCommits(bool on);
    // Whether a file written by WriteGenerated waits for its commit.
    static bool IsPending(const QString& path);
    // Renames every file waiting for its commit into place once all are synced;
    // false with what could not be committed (those files, and the files of
    // their groups, keep their old contents; with a failed sync, all of them do).
    static bool CommitPending(QList<CommitFailure>* failures);

    // Generated files carry this mark alone on one of their first lines (in
    // the banner that opens them).
    static QByteArray GeneratedMark() { return QByteArrayLiteral("--- Paneforge generated file ---"); }
    // Whether path is a regular file (also behind a link) that carries the
    // mark; false, with the reason in *error when it cannot be read.
    static bool IsGenerated(const QString& path, QString* error = nullptr);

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
    // Opens the new file for path and writes it whole, checking every write
    // and the flush; nothing replaces the old file yet.
    static bool WriteUncommitted(QSaveFile& file, const QString& path,
                                 const std::function<void(QTextStream&)>& write, QString* error);
};
