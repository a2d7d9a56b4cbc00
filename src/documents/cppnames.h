#pragma once

class QString;

// Checks of the names that go into generated code, so that it compiles.
namespace CppNames {

// A C++ identifier: a letter or "_", then letters, digits and "_".
bool IsIdentifier(const QString& text);
// Identifiers joined by "::", optionally led by "::".
bool IsClassName(const QString& text);

} // namespace CppNames
