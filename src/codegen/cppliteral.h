#pragma once

#include <QStringView>

class QTextStream;

// Texts that go between the double quotes of a generated C++ string literal.
namespace CppLiteral {

// Writes the text into the stream, without a copy of it, with '"', '\' and
// line ends escaped, a '?' that follows a '?' written as "\?" (so that no
// trigraph forms and a C++98 compiler reads the same bytes as a later one)
// and a NUL as "\000" (three digits, so that no digit after it joins the
// escape). The literal it is written into stays one valid literal with the
// same text. Files keep the text unchanged; only generated code needs this.
void Write(QTextStream& stream, QStringView text);
// The same between double quotes: the whole literal.
void WriteQuoted(QTextStream& stream, QStringView text);
// A name argument of generated code: the name as a literal, or NULL when
// there is none.
void WriteQuotedOrNull(QTextStream& stream, QStringView text);

} // namespace CppLiteral
