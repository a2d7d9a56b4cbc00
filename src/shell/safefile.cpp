#include "shell/safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file written under a temporary name, waiting for its commit.
struct PendingFile
{
    QString path;   // as the caller named it
    QString target; // the file the rename replaces (a link's target)
    QString temporary;
    QString owner;
};

struct PendingCommits
{
    bool deferred = false;
    QList<PendingFile> files;
    QHash<QString, qsizetype> byTarget;
};

PendingCommits& pending()
{
    static PendingCommits commits;
    return commits;
}

QString absoluteTarget(const QString& path)
{
    // Replacing a link replaces the file it names, as QSaveFile does.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty()
               ? QFileInfo(info.absolutePath()).absoluteFilePath() + QLatin1Char('/') + info.fileName()
               : canonical;
}

// Opens path without blocking, so that a FIFO is refused instead of waited
// on, and checks the open descriptor, so that the file cannot be swapped
// after the check: -1 with the reason in *error unless it is a regular file.
int openRegular(const QString& path, int flags, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = errnoText(errno);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = SafeFile::NotRegularText();
        return -1;
    }
    return fd;
}

void removeTemporary(const QString& name)
{
    ::unlink(QFile::encodeName(name).constData());
}

// Runs work(0) ... work(count - 1) on up to 16 threads. Syncs and renames
// mostly wait for the disk (a replaced file's blocks are freed, and maybe
// discarded, within the rename): side by side their waits overlap, and the
// file system commits many of them at once instead of one after the other.
void sideBySide(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next{0};
    const auto run = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    const size_t helpers = count == 0 ? 0 : std::min<size_t>(count - 1, 15);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i)
        threads.emplace_back(run);
    run();
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace

QString SafeFile::Refusal(const QString& path, bool mayBeMissing)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT && mayBeMissing)
            return QString();
        return errnoText(errno);
    }
    return S_ISREG(info.st_mode) ? QString() : NotRegularText();
}

bool SafeFile::OpenForReading(QFile& file, QString* error)
{
    const int fd = openRegular(file.fileName(), O_RDONLY, error);
    if (fd < 0)
        return false;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool SafeFile::ReadAll(const QString& path, qint64 limit, QByteArray* contents, QString* error)
{
    QFile file(path);
    if (!OpenForReading(file, error))
        return false;
    // One byte more than allowed tells a file at the limit from a larger one.
    // It is read in pieces, into room for what the file says it holds:
    // QIODevice::read(n) allocates n bytes before it reads, so asking for the
    // limit at once would allocate the whole limit for a file of a few bytes.
    const qint64 wanted = limit + 1;
    QByteArray data;
    data.reserve(qsizetype(qBound<qint64>(0, file.size(), limit) + 1));
    char piece[16 * 1024];
    while (data.size() < wanted) {
        const qint64 got = file.read(piece, qMin<qint64>(qint64(sizeof piece), wanted - data.size()));
        if (got < 0) {
            *error = file.errorString();
            return false;
        }
        if (got == 0)
            break;
        data.append(piece, qsizetype(got));
    }
    if (data.size() > limit) {
        *error = TooLargeText(limit);
        return false;
    }
    *contents = data;
    return true;
}

bool SafeFile::ReadImage(const QString& path, QImage* image, QString* error)
{
    QFile file(path);
    if (!OpenForReading(file, error))
        return false;
    if (file.size() > MaxImageSize) {
        *error = TooLargeText(MaxImageSize);
        return false;
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QImage read = reader.read();
    if (read.isNull()) {
        *error = reader.errorString();
        return false;
    }
    *image = read;
    return true;
}

bool SafeFile::Write(const QString& path, const QByteArray& contents, QString* error)
{
    return Write(
        path,
        [&contents](QTextStream& stream) {
            if (stream.device()->write(contents) != contents.size())
                stream.setStatus(QTextStream::WriteFailed);
        },
        error);
}

bool SafeFile::WriteUncommitted(QSaveFile& file, const QString& path,
                                const std::function<void(QTextStream&)>& write, QString* error)
{
    const QString refusal = Refusal(path, true);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // QSaveFile::commit() does not notice a failed flush of its buffer (a full
    // disk), so the writes and the flush are checked here first.
    QTextStream stream(&file);
    errno = 0;
    write(stream);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.flush() || file.error() != QFileDevice::NoError) {
        // A write cut short leaves Qt without a reason ("Unknown error");
        // the system's own (a full disk, a quota) says what happened.
        *error = errno != 0 ? errnoText(errno) : file.errorString();
        file.cancelWriting();
        return false;
    }
    // Some file systems (network ones, quotas) report a full disk only when
    // the data reaches it; commit() syncs too but ignores the answer.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *error = errnoText(errno);
        file.cancelWriting();
        return false;
    }
    return true;
}

bool SafeFile::Write(const QString& path, const std::function<void(QTextStream&)>& write, QString* error)
{
    QSaveFile file;
    if (!WriteUncommitted(file, path, write, error))
        return false;
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void SafeFile::SetDeferredCommits(bool on)
{
    pending().deferred = on;
}

bool SafeFile::IsPending(const QString& path)
{
    return !pending().files.isEmpty() && pending().byTarget.contains(absoluteTarget(path));
}

bool SafeFile::WriteGenerated(const QString& path, const std::function<void(QTextStream&)>& write,
                              const QString& owner, QString* error)
{
    if (!pending().deferred)
        return Write(path, write, error);
    return WriteDeferred(path, write, owner, error);
}

bool SafeFile::WriteDeferred(const QString& path, const std::function<void(QTextStream&)>& write,
                             const QString& owner, QString* error)
{
    const QString refusal = Refusal(path, true);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    const QString target = absoluteTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    // The new file takes the old one's permissions, writable by its owner,
    // as QSaveFile gives them; a new one the user's default.
    struct stat old;
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && ::access(targetName.constData(), W_OK) != 0) {
        *error = errnoText(errno);
        return false;
    }
    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate() % 1000000, 6,
                                                       10, QLatin1Char('0'));
        fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *error = errnoText(errno);
        return false;
    }
    if (exists && ::fchmod(fd, (old.st_mode & 0777) | S_IWUSR) != 0) {
        *error = errnoText(errno);
        ::close(fd);
        removeTemporary(temporary);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(fd);
        removeTemporary(temporary);
        return false;
    }
    QTextStream stream(&file);
    errno = 0;
    write(stream);
    stream.flush();
    const bool written =
        stream.status() == QTextStream::Ok && file.flush() && file.error() == QFileDevice::NoError;
    const int writeError = errno;
    const QString fileError = file.errorString();
    file.close();
    if (!written) {
        *error = writeError != 0 ? errnoText(writeError) : fileError;
        removeTemporary(temporary);
        return false;
    }
    // A file written twice in one run is replaced by its last text.
    PendingCommits& commits = pending();
    const auto earlier = commits.byTarget.constFind(target);
    if (earlier != commits.byTarget.cend()) {
        PendingFile& replaced = commits.files[*earlier];
        removeTemporary(replaced.temporary);
        replaced = {path, target, temporary, owner};
    } else {
        commits.byTarget.insert(target, commits.files.size());
        commits.files.append({path, target, temporary, owner});
    }
    return true;
}

bool SafeFile::CommitPending(QList<CommitFailure>* failures)
{
    PendingCommits& commits = pending();
    const QList<PendingFile> files = commits.files;
    commits.files.clear();
    commits.byTarget.clear();
    if (files.isEmpty())
        return true;
    // Every new file reaches the disk before any replaces its old file, so
    // that after a crash each is the old file or the whole new one, never a
    // truncated one. The rename alone would not do: a file system that
    // allocates blocks late (ext4 for a file that replaces none, XFS) can
    // commit the rename before the data and leave an empty file. One sync of
    // the file system instead would also wait for whatever else is pending on
    // it, other programs' writes included.
    // Each file is opened, synced and closed by one of the workers, so that
    // a run holds a few descriptors, however many files it writes.
    std::atomic<int> failure{0};
    sideBySide(size_t(files.size()), [&](size_t i) {
        const int fd =
            ::open(QFile::encodeName(files[qsizetype(i)].temporary).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            failure = errno;
            return;
        }
        if (::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS)
            failure = errno;
        ::close(fd);
    });
    const int syncError = failure;
    // Each rename replaces one file whole; their order does not matter.
    std::vector<int> renameErrors(size_t(files.size()), syncError);
    if (syncError == 0)
        sideBySide(renameErrors.size(), [&](size_t i) {
            const PendingFile& file = files[qsizetype(i)];
            if (::rename(QFile::encodeName(file.temporary).constData(),
                         QFile::encodeName(file.target).constData()) != 0)
                renameErrors[i] = errno;
        });
    bool ok = true;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (renameErrors[size_t(i)] == 0)
            continue;
        const PendingFile& file = files[i];
        failures->append({file.path, file.owner, errnoText(renameErrors[size_t(i)])});
        removeTemporary(file.temporary);
        ok = false;
    }
    return ok;
}

bool SafeFile::Write(const QList<std::pair<QString, QByteArray>>& files, QString* failed, QString* error)
{
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const auto& [path, contents] : files) {
        written.push_back(std::make_unique<QSaveFile>());
        const QByteArray& text = contents;
        const bool ok = WriteUncommitted(
            *written.back(), path,
            [&text](QTextStream& stream) {
                if (stream.device()->write(text) != text.size())
                    stream.setStatus(QTextStream::WriteFailed);
            },
            error);
        if (!ok) {
            *failed = path;
            return false; // the files written so far are discarded, uncommitted
        }
    }
    for (size_t i = 0; i < written.size(); ++i) {
        if (!written[i]->commit()) {
            *failed = files.at(qsizetype(i)).first;
            *error = written[i]->errorString();
            return false;
        }
    }
    return true;
}

bool SafeFile::Overwrite(const QString& path, const QByteArray& contents, QString* error)
{
    const QString refusal = Refusal(path, true);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    // A missing file is made private to the user.
    const int fd = openRegular(path, O_WRONLY | O_CREAT, error);
    if (fd < 0)
        return false;
    errno = 0;
    bool ok = ::ftruncate(fd, 0) == 0;
    const char* data = contents.constData();
    qsizetype left = contents.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= n;
    }
    if (!ok) {
        *error = errnoText(errno != 0 ? errno : ENOSPC);
        (void)::ftruncate(fd, 0);
    }
    if (::close(fd) != 0 && ok) {
        *error = errnoText(errno);
        ok = false;
    }
    return ok;
}

QString SafeFile::CreateUnique(const QByteArray& pattern)
{
    QByteArray name = pattern;
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return QString();
    ::close(fd);
    return QFile::decodeName(name);
}
