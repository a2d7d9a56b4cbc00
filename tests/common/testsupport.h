#pragma once

#include <QString>

#include <functional>

// Small helpers shared by the test programs.
namespace TestSupport {

// Absolute path of a file below tests/fixtures.
QString fixture(const QString& relativePath);

// Whole file as bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Writes bytes to a file, replacing it; false on failure.
bool writeFile(const QString& path, const QByteArray& data);

// Runs quit-like code inside the application's own loop, as the program
// does; true when it told the loop to exit. The loop is given a while after
// the action has returned, however long the action took.
bool endsProgram(const std::function<void()>& action);

} // namespace TestSupport
