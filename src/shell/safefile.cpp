#include "shell/safefile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool SafeFile::Write(const QString& path, const std::function<void(QTextStream&)>& write, QString* error)
{
    const QString refusal = Refusal(path, true);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // QSaveFile::commit() does not notice a failed flush of its buffer (a full
    // disk), so the writes and the flush are checked here first.
    QTextStream stream(&file);
    write(stream);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.flush() || file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
