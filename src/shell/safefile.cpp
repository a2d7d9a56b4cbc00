#include "shell/safefile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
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
    // Opened without blocking, so that a FIFO is refused instead of waited on,
    // and checked on the open descriptor, so that the file cannot be swapped.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = errnoText(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = NotRegularText();
        return false;
    }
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
    QByteArray data = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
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
    // Without blocking, so that a FIFO put in its place is refused, and
    // checked on the open descriptor, so that the file cannot be swapped.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = errnoText(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = NotRegularText();
        return false;
    }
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
