#pragma once

#include <QByteArray>
#include <QString>

// The clipboard transfer file through which pasted widgets are read back.
namespace TransferFile {

// Creates a new, empty file with a unique name starting with "dlg" in the
// directory "WENDLET" names (or "/tmp"), exclusively and readable by the
// owner only. "TMPDIR" is absent from the environment meanwhile and has its
// old value again afterwards. Empty when no file could be created. The
// file is the one that the signal handlers remove.
QString Create();

// The directory Create makes the file in: the one "WENDLET" names, else "/tmp".
QByteArray Directory();

// Installs the handlers that remove the file Create made, with every other
// file registered with SignalCleanup, also when SIGTERM, SIGINT or SIGHUP
// ends the program; installed before Create, they cover the file from the
// moment it exists.
void RemoveOnSignals();

// Removes the file; an empty name is no error.
void Remove(const QString& name);

} // namespace TransferFile
