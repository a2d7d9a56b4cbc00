#pragma once

#include <QString>

// Texts that go between the double quotes of a generated C++ string literal.
namespace CppLiteral {

// The text with '"', '\' and line ends escaped, so that the literal it is
// written into stays one valid literal with the same text. Files keep the
// text unchanged; only generated code needs this.
QString Escape(const QString& text);

} // namespace CppLiteral
