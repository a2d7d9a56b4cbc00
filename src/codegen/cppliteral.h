#pragma once

#include <QString>
#include <QStringView>

class QTextStream;

// Texts that go between the double quotes of a generated C++ string literal.
namespace CppLiteral {

// The text with '"', '\' and line ends escaped, a '?' that follows a '?'
// written as "\?" (so that no trigraph forms and a C++98 compiler reads the
// same bytes as a later one) and a NUL as "\000" (three digits, so that no
// digit after it joins the escape). The literal it is written into stays one
// valid literal with the same text. Files keep the text unchanged; only
// generated code needs this.
QString Escape(QStringView text);

// Writes the escaped text straight into the stream, without a copy of it.
void Write(QTextStream& stream, QStringView text);

} // namespace CppLiteral
