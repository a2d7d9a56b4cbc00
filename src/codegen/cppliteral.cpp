#include "codegen/cppliteral.h"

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

// Hands the literal's text to sink in pieces: runs of the text itself and
// escapes between them.
template <class Sink> void escape(QStringView text, Sink&& sink)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char* escaped = escapeAt(text, i);
        if (!escaped)
            continue;
        if (i > runStart)
            sink(text.mid(runStart, i - runStart));
        sink(QLatin1String(escaped));
        runStart = i + 1;
    }
    if (text.size() > runStart)
        sink(text.mid(runStart));
}

} // namespace

QString CppLiteral::Escape(QStringView text)
{
    QString result;
    result.reserve(text.size());
    escape(text, [&result](auto piece) { result += piece; });
    return result;
}

void CppLiteral::Write(QTextStream& stream, QStringView text)
{
    // In pieces: a stream given a whole long text copies it into its buffer
    // and encodes it there in one go.
    constexpr qsizetype Piece = 16 * 1024;
    escape(text, [&stream](auto piece) {
        for (qsizetype at = 0; at < piece.size(); at += Piece)
            stream << piece.mid(at, Piece);
    });
}
