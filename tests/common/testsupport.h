#pragma once

#include <QString>

// Small helpers shared by the test programs.
namespace TestSupport {

// Absolute path of a file below tests/fixtures.
QString fixture(const QString& relativePath);

// Whole file as bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Writes bytes to a file, replacing it; false on failure.
bool writeFile(const QString& path, const QByteArray& data);

}  // namespace TestSupport
