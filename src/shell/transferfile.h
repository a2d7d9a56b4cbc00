#pragma once

#include <QString>

// The clipboard transfer file through which pasted widgets are read back.
namespace TransferFile {

// Creates a new, empty file with a unique name starting with "dlg" in the
// directory "WENDLET" names (or "/tmp"), exclusively and readable by the
// owner only. "TMPDIR" is absent from the environment meanwhile and has its
// old value again afterwards. Empty when no file could be created.
QString Create();

// Removes the file also when SIGTERM, SIGINT or SIGHUP ends the program.
void RemoveOnSignals(const QString& name);

// Removes the file; an empty name is no error.
void Remove(const QString& name);

} // namespace TransferFile
