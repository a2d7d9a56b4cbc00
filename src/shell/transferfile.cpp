#include "shell/transferfile.h"

#include "shell/safefile.h"
#include "shell/signalcleanup.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <cstdlib>

namespace {

// The files Create made, with their slots among the files the signal
// handlers remove.
QHash<QString, int>& created()
{
    static QHash<QString, int> files;
    return files;
}

} // namespace

QString TransferFile::Create()
{
    const QByteArray tmpdir = qgetenv("TMPDIR");
    unsetenv("TMPDIR");

    const QByteArray directory = Directory();
    // mkstemp rather than a predicted name: the file is ours from the start.
    // A signal that comes meanwhile waits until the handler knows the file.
    QString name;
    {
        const SignalCleanup::Held held;
        name = SafeFile::CreateUnique(directory + "/dlgXXXXXX");
        if (!name.isEmpty())
            created().insert(name, SignalCleanup::Add(QFile::encodeName(name)));
    }

    if (!tmpdir.isEmpty())
        setenv("TMPDIR", tmpdir.constData(), 1);
    return name;
}

QByteArray TransferFile::Directory()
{
    const QByteArray directory = qgetenv("WENDLET");
    return directory.isEmpty() ? QByteArray("/tmp") : directory;
}

void TransferFile::RemoveOnSignals()
{
    SignalCleanup::Install();
}

void TransferFile::Remove(const QString& name)
{
    if (name.isEmpty())
        return;
    const SignalCleanup::Held held;
    QFile::remove(name);
    const auto file = created().constFind(name);
    if (file != created().cend()) {
        SignalCleanup::Remove(*file);
        created().erase(file);
    }
}
