#include "codegen/cppliteral.h"

#include "documents/propertyforms.h"

#include <QTextStream>

namespace {

// The escape that stands for text[at] in a literal, or null when the
// character stands for itself.
const char* escapeAt(QStringView text, qsizetype at)
{
    switch (text.at(at).unicode()) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\0':
        return "\\000";
    case '?':
        return at > 0 && text.at(at - 1) == u'?' ? "\\?" : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

void CppLiteral::Write(QTextStream& stream, QStringView text)
{
    // The runs of the text itself between the escapes go in pieces, as a
    // document's values do when it is saved.
    const auto writeRun = [&stream, text](qsizetype from, qsizetype to) {
        if (to > from)
            WriteText(stream, text.mid(from, to - from));
    };
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const char* escaped = escapeAt(text, i)) {
            writeRun(runStart, i);
            stream << escaped;
            runStart = i + 1;
        }
    }
    writeRun(runStart, text.size());
}

void CppLiteral::WriteQuoted(QTextStream& stream, QStringView text)
{
    stream << '"';
    Write(stream, text);
    stream << '"';
}

void CppLiteral::WriteQuotedOrNull(QTextStream& stream, QStringView text)
{
    if (text.isEmpty())
        stream << "NULL";
    else
        WriteQuoted(stream, text);
}
