#include "shell/safefile.h"

#include "shell/signalcleanup.h"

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
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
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
    // Where no thread can be started (memory runs short), fewer of them, or
    // this one alone, do the work.
    try {
        threads.reserve(helpers);
        for (size_t i = 0; i < helpers; ++i)
            threads.emplace_back(run);
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    run();
    for (std::thread& thread : threads)
        thread.join();
}

// The banner's mark stands on its third line; a few more lines leave room
// for a file whose line ends another editor changed.
constexpr int markLines = 5;

// A generated file written whole under a temporary name beside the file it
// replaces, waiting for its commit.
struct WrittenFile
{
    QString path;   // as the caller named it
    QString target; // the file the rename replaces
    QString temporary;
    int slot = -1; // the temporary among the files removed on signals
};

// Files that take their places together, or not at all.
struct FileGroup
{
    QString owner;
    QList<WrittenFile> files;
};

struct PendingCommits
{
    bool deferred = false;
    QList<FileGroup> groups;
    QHash<QString, qsizetype> groupByTarget;
};

PendingCommits& pending()
{
    static PendingCommits commits;
    return commits;
}

QString inCanonicalFolder(const QFileInfo& info)
{
    const QString canonical = QFileInfo(info.absolutePath()).canonicalFilePath();
    QString folder = canonical.isEmpty() ? info.absolutePath() : canonical;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + info.fileName();
}

// The file that a generated file named path replaces: path itself, or the
// generated file a symbolic link of that name points at. Any other link is
// replaced itself, so that generating never creates or changes a file
// outside what it names.
QString generatedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return info.isFile() && SafeFile::IsGenerated(path) ? info.canonicalFilePath()
                                                            : inCanonicalFolder(info);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? inCanonicalFolder(info) : canonical;
}

// A name beside name for a file of ours: name, a point and six random
// digits; the caller takes it only when it is free.
QString numberedName(const QString& name)
{
    return name + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate() % 1000000, 6, 10,
                                            QLatin1Char('0'));
}

void discard(const WrittenFile& file)
{
    const SignalCleanup::Held held;
    ::unlink(QFile::encodeName(file.temporary).constData());
    SignalCleanup::Remove(file.slot);
}

// The temporary took its place, or is gone: no signal needs to remove it.
void forget(const WrittenFile& file)
{
    SignalCleanup::Remove(file.slot);
}

bool syncFailed(int fd)
{
    // A file system that cannot sync (EINVAL, EROFS) has nothing to commit.
    return ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS;
}

// Writes the new contents of a generated file whole under a temporary name
// beside the file it replaces, checking every write and the flush, synced
// when sync is set; nothing replaces the old file yet.
bool writeTemporary(const QString& path, const std::function<void(QTextStream&)>& write, bool sync,
                    WrittenFile* written, QString* error)
{
    const QString refusal = SafeFile::Refusal(path, true);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    const QString target = generatedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    // The new file takes the old one's permissions, writable by its owner,
    // as QSaveFile gives them; a new one (or one that replaces a link) the
    // user's default.
    struct stat old;
    const bool exists = ::lstat(targetName.constData(), &old) == 0 && S_ISREG(old.st_mode);
    if (exists && ::access(targetName.constData(), W_OK) != 0) {
        *error = errnoText(errno);
        return false;
    }
    WrittenFile file{path, target, QString(), -1};
    int fd = -1;
    {
        // Created and registered in one step: a signal never leaves it behind.
        const SignalCleanup::Held held;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            file.temporary = numberedName(target);
            fd = ::open(QFile::encodeName(file.temporary).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd >= 0)
            file.slot = SignalCleanup::Add(QFile::encodeName(file.temporary));
    }
    if (fd < 0) {
        *error = errnoText(errno);
        return false;
    }
    if (exists && ::fchmod(fd, (old.st_mode & 0777) | S_IWUSR) != 0) {
        *error = errnoText(errno);
        ::close(fd);
        discard(file);
        return false;
    }
    QFile device;
    if (!device.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        *error = device.errorString();
        ::close(fd);
        discard(file);
        return false;
    }
    QTextStream stream(&device);
    errno = 0;
    write(stream);
    stream.flush();
    bool ok = stream.status() == QTextStream::Ok && device.flush() && device.error() == QFileDevice::NoError;
    // A write cut short leaves Qt without a reason ("Unknown error"); the
    // system's own (a full disk, a quota) says what happened.
    int writeError = errno;
    const QString deviceError = device.errorString();
    // Some file systems (network ones, quotas) report a full disk only when
    // the data reaches it.
    if (ok && sync && syncFailed(fd)) {
        ok = false;
        writeError = errno;
    }
    device.close();
    if (!ok) {
        *error = writeError != 0 ? errnoText(writeError) : deviceError;
        discard(file);
        return false;
    }
    *written = file;
    return true;
}

// Gives the old file at target a second name, *kept, so that it can be put
// back: a hard link, or a copy where the file system has none. 0, or the
// error.
int keepOldFile(const QString& target, const struct stat& old, QString* kept)
{
    const QByteArray targetName = QFile::encodeName(target);
    bool linkable = true;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *kept = numberedName(target);
        const QByteArray keptName = QFile::encodeName(*kept);
        if (linkable) {
            // A link to a symbolic link keeps the link itself.
            if (::link(targetName.constData(), keptName.constData()) == 0)
                return 0;
            if (errno == EEXIST)
                continue;
            if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != EOPNOTSUPP && errno != ENOSYS)
                return errno;
            linkable = false;
        }
        if (S_ISLNK(old.st_mode)) {
            char value[4096];
            const ssize_t size = ::readlink(targetName.constData(), value, sizeof value - 1);
            if (size < 0)
                return errno;
            value[size] = '\0';
            if (::symlink(value, keptName.constData()) == 0)
                return 0;
            if (errno == EEXIST)
                continue;
            return errno;
        }
        const int from = ::open(targetName.constData(), O_RDONLY | O_CLOEXEC);
        if (from < 0)
            return errno;
        const int to =
            ::open(keptName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old.st_mode & 0777);
        if (to < 0) {
            const int openError = errno;
            ::close(from);
            if (openError == EEXIST)
                continue;
            return openError;
        }
        char buffer[65536];
        int error = 0;
        for (;;) {
            const ssize_t n = ::read(from, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = errno;
                break;
            }
            // A short write: the disk is full.
            const ssize_t written = ::write(to, buffer, size_t(n));
            if (written != n) {
                error = written < 0 ? errno : ENOSPC;
                break;
            }
        }
        if (error == 0 && syncFailed(to))
            error = errno;
        ::close(from);
        if (::close(to) != 0 && error == 0)
            error = errno;
        if (error == 0)
            return 0;
        ::unlink(keptName.constData());
        return error;
    }
    return EEXIST;
}

// What became of one group's commit: the file that could not take its place
// (-1: none) and why, and for each file before it whether it was put back.
struct GroupCommit
{
    qsizetype failed = -1;
    int error = 0;
    struct Restored
    {
        bool hadOld = false;
        int error = 0;   // putting back (or removing) failed
        QString oldFile; // where the old file stays when it could not be put back
    };
    std::vector<Restored> restored;
};

// Renames the group's files into place one after the other. When one
// cannot take its place, those before it get their old files back (or go
// again, when they replaced none), so that the group is all old or all new.
// Runs while ending signals wait; its temporaries are gone afterwards.
GroupCommit commitGroup(const FileGroup& group)
{
    GroupCommit result;
    const qsizetype count = group.files.size();
    QList<QString> oldFiles(count);
    qsizetype i = 0;
    for (; i < count; ++i) {
        const WrittenFile& file = group.files[i];
        const QByteArray target = QFile::encodeName(file.target);
        // The last file's rename decides the group: its old file need not be kept.
        struct stat old;
        if (i + 1 < count && ::lstat(target.constData(), &old) == 0) {
            result.error = keepOldFile(file.target, old, &oldFiles[i]);
            if (result.error != 0) {
                oldFiles[i].clear();
                break;
            }
        }
        if (::rename(QFile::encodeName(file.temporary).constData(), target.constData()) != 0) {
            result.error = errno;
            break;
        }
    }
    if (i == count) {
        for (const QString& oldFile : oldFiles)
            if (!oldFile.isEmpty())
                ::unlink(QFile::encodeName(oldFile).constData());
        return result;
    }
    result.failed = i;
    for (qsizetype j = i; j < count; ++j) {
        ::unlink(QFile::encodeName(group.files[j].temporary).constData());
        if (!oldFiles[j].isEmpty())
            ::unlink(QFile::encodeName(oldFiles[j]).constData());
    }
    result.restored.resize(size_t(i));
    for (qsizetype j = i - 1; j >= 0; --j) {
        GroupCommit::Restored& restored = result.restored[size_t(j)];
        const QByteArray target = QFile::encodeName(group.files[j].target);
        const QString& oldFile = oldFiles[j];
        restored.hadOld = !oldFile.isEmpty();
        const bool undone = restored.hadOld
                                ? ::rename(QFile::encodeName(oldFile).constData(), target.constData()) == 0
                                : ::unlink(target.constData()) == 0;
        if (!undone) {
            restored.error = errno;
            restored.oldFile = oldFile;
        }
    }
    return result;
}

// Why a group's file could not take its place, and what became of the
// files that belong with it.
QString groupFailure(const FileGroup& group, const GroupCommit& commit)
{
    QString reason = errnoText(commit.error);
    for (size_t j = 0; j < commit.restored.size(); ++j) {
        const GroupCommit::Restored& restored = commit.restored[j];
        const QString partner = group.files[qsizetype(j)].path + QStringLiteral(", which belongs with it, ");
        if (restored.error == 0)
            reason += QStringLiteral(". ") + partner +
                      (restored.hadOld ? QStringLiteral("keeps its old contents")
                                       : QStringLiteral("was not written either"));
        else if (restored.hadOld)
            reason += QStringLiteral(". ") + partner + QStringLiteral("could not be put back (") +
                      errnoText(restored.error) + QStringLiteral("): its old contents are in ") +
                      restored.oldFile;
        else
            reason += QStringLiteral(". ") + partner + QStringLiteral("could not be removed again (") +
                      errnoText(restored.error) + QStringLiteral(")");
    }
    return reason;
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
    return !pending().groups.isEmpty() && pending().groupByTarget.contains(generatedTarget(path));
}

bool SafeFile::WriteGenerated(const QString& path, const std::function<void(QTextStream&)>& write,
                              const QString& owner, QString* error)
{
    QString failed;
    return WriteGenerated({{path, write}}, owner, &failed, error);
}

bool SafeFile::WriteGenerated(const QList<GeneratedFile>& files, const QString& owner, QString* failed,
                              QString* error)
{
    PendingCommits& commits = pending();
    FileGroup group{owner, {}};
    for (const GeneratedFile& file : files) {
        WrittenFile written;
        if (!writeTemporary(file.path, file.write, !commits.deferred, &written, error)) {
            for (const WrittenFile& other : std::as_const(group.files))
                discard(other);
            *failed = file.path;
            return false;
        }
        group.files.append(written);
    }
    if (!commits.deferred) {
        GroupCommit commit;
        {
            const SignalCleanup::Deferred deferred;
            commit = commitGroup(group);
            for (const WrittenFile& file : std::as_const(group.files))
                forget(file);
        }
        if (commit.failed < 0)
            return true;
        *failed = group.files[commit.failed].path;
        *error = groupFailure(group, commit);
        return false;
    }
    // A file written twice in one run is replaced by its last text, which
    // belongs with the files written with it.
    for (const WrittenFile& file : std::as_const(group.files)) {
        const auto earlier = commits.groupByTarget.constFind(file.target);
        if (earlier == commits.groupByTarget.cend())
            continue;
        QList<WrittenFile>& others = commits.groups[*earlier].files;
        for (qsizetype i = 0; i < others.size(); ++i) {
            if (others[i].target == file.target) {
                discard(others[i]);
                others.removeAt(i);
                break;
            }
        }
    }
    for (const WrittenFile& file : std::as_const(group.files))
        commits.groupByTarget.insert(file.target, commits.groups.size());
    commits.groups.append(group);
    return true;
}

bool SafeFile::CommitPending(QList<CommitFailure>* failures)
{
    PendingCommits& commits = pending();
    QList<FileGroup> groups;
    groups.swap(commits.groups);
    commits.groupByTarget.clear();
    QList<const WrittenFile*> files;
    for (const FileGroup& group : std::as_const(groups))
        for (const WrittenFile& file : group.files)
            files.append(&file);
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
            ::open(QFile::encodeName(files[qsizetype(i)]->temporary).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            failure = errno;
            return;
        }
        if (syncFailed(fd))
            failure = errno;
        ::close(fd);
    });
    if (const int syncError = failure) {
        for (const FileGroup& group : std::as_const(groups))
            for (const WrittenFile& file : group.files) {
                failures->append({file.path, group.owner, errnoText(syncError)});
                discard(file);
            }
        return false;
    }
    // Each rename replaces one file whole; the groups do not depend on each
    // other. A signal waits until every group is in place or put back.
    std::vector<GroupCommit> results(size_t(groups.size()));
    {
        const SignalCleanup::Deferred deferred;
        sideBySide(results.size(), [&](size_t i) { results[i] = commitGroup(groups[qsizetype(i)]); });
        for (const WrittenFile* file : std::as_const(files))
            forget(*file);
    }
    bool ok = true;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const GroupCommit& commit = results[size_t(i)];
        if (commit.failed < 0)
            continue;
        const FileGroup& group = groups[i];
        failures->append({group.files[commit.failed].path, group.owner, groupFailure(group, commit)});
        ok = false;
    }
    return ok;
}

bool SafeFile::IsGenerated(const QString& path, QString* error)
{
    QFile file(path);
    QString reason;
    if (!OpenForReading(file, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    const QList<QByteArray> lines = file.read(4096).split('\n');
    for (int i = 0; i < lines.size() && i < markLines; ++i)
        if (lines.at(i).trimmed() == GeneratedMark())
            return true;
    return false;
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
