#include "shell/transferfile.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

QString TransferFile::Create()
{
    const QByteArray tmpdir = qgetenv("TMPDIR");
    unsetenv("TMPDIR");

    QByteArray directory = qgetenv("WENDLET");
    if (directory.isEmpty())
        directory = "/tmp";
    // mkstemp rather than a predicted name: the file is ours from the start.
    QByteArray pattern = directory + "/dlgXXXXXX";
    QString name;
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) {
        ::close(fd);
        name = QFile::decodeName(pattern);
    }

    if (!tmpdir.isEmpty())
        setenv("TMPDIR", tmpdir.constData(), 1);
    return name;
}

void TransferFile::Remove(const QString& name)
{
    if (!name.isEmpty())
        QFile::remove(name);
}
