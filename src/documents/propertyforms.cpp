/*
 * Writes property values as blank-separated text, reads them back, and tells whether a value
 * survives that trip. The stream operators come in pairs whose item order must match, because the
 * text carries no labels. Numbers are read through a few helpers that take them in 64 bits and
 * then narrow them. The storability checks guard the format's lack of an escape, and the font
 * check runs the font's own writer and reader.
 */
#include "documents/propertyforms.h"

#include "documents/cppnames.h"
#include "shell/prompt.h"

#include <QIODevice>
#include <QStringList>

const QString PropertyIndent = QStringLiteral("\t\t");

namespace {

// Reading in 64 bits lets the callers clamp or mask an oversized number themselves.
qint64 readNumber(QTextStream& s)
{
    qlonglong n = 0;
    s >> n;
    return n;
}

int readCoord(QTextStream& s)
{
    return ClampToOldCoord(readNumber(s));
}

int readInt(QTextStream& s)
{
    // Clamped before the cast, so 4000000000 becomes INT_MAX instead of wrapping to a negative
    // number.
    return int(std::clamp<qint64>(readNumber(s), INT_MIN, INT_MAX));
}

} // namespace

QTextStream& operator<<(QTextStream& s, const QSize& size)
{
    return s << size.width() << ' ' << size.height();
}

QTextStream& operator>>(QTextStream& s, QSize& size)
{
    // Read in separate statements because C++ doesn't fix the order in which arguments of one call
    // are evaluated; inside QSize(...) width and height could swap.
    const int w = readCoord(s);
    const int h = readCoord(s);
    size = QSize(w, h);
    return s;
}

QTextStream& operator<<(QTextStream& s, const QPoint& point)
{
    return s << point.x() << ' ' << point.y();
}

QTextStream& operator>>(QTextStream& s, QPoint& point)
{
    const int x = readCoord(s);
    const int y = readCoord(s);
    point = QPoint(x, y);
    return s;
}

QTextStream& operator<<(QTextStream& s, const QRect& rect)
{
    // Width and height are written, not right and bottom: in QRect, right() is left + width - 1,
    // so "10 20 30 40" has its right edge at 39.
    return s << rect.left() << ' ' << rect.top() << ' ' << rect.width() << ' ' << rect.height();
}

QTextStream& operator>>(QTextStream& s, QRect& rect)
{
    const int x = readCoord(s);
    const int y = readCoord(s);
    const int w = readCoord(s);
    const int h = readCoord(s);
    rect = QRect(x, y, w, h);
    return s;
}

QTextStream& operator<<(QTextStream& s, const DlgColorGroup& group)
{
    for (int i = 0; i < DlgColorGroup::RoleCount; ++i) {
        // No blank leads or trails the group; the palette writer puts its own between groups.
        if (i)
            s << ' ';
        s << PackColor(group.color(i));
    }
    return s;
}

QTextStream& operator>>(QTextStream& s, DlgColorGroup& group)
{
    for (int i = 0; i < DlgColorGroup::RoleCount; ++i)
        group.setColor(i, UnpackColor(uint(readNumber(s) & 0xffffff)));
    // The mask keeps the 24 colour bits, so -1 becomes 0xffffff. A missing number gives 0 for that
    // role.
    return s;
}

QTextStream& operator<<(QTextStream& s, const DlgPalette& palette)
{
    return s << palette.normal() << ' ' << palette.disabled() << ' ' << palette.active();
}

QTextStream& operator>>(QTextStream& s, DlgPalette& palette)
{
    DlgColorGroup normal, disabled, active;
    s >> normal >> disabled >> active;
    palette = DlgPalette(normal, disabled, active);
    return s;
}

QTextStream& operator<<(QTextStream& s, const DlgFont& font)
{
    // The family goes out unescaped between its quotes. A default DlgFont gives "helvetica" 12 50
    // 0 0 0 0 0 0.
    return s << '"' << font.family << "\" " << font.pointSize << ' ' << font.weight << ' ' << int(font.italic)
             << ' ' << int(font.underline) << ' ' << int(font.strikeOut) << ' ' << int(font.fixedPitch) << ' '
             << font.styleHint << ' ' << font.charSet;
}

QTextStream& operator>>(QTextStream& s, DlgFont& font)
{
    // The stream splits at white space, so the family is collected word by word up to one ending
    // in a quote: "Old English" arrives as two words and is joined again with one blank.
    QStringList words;
    bool closed = false;
    for (;;) {
        QString word;
        s >> word;
        // An empty word means the end of the text. Without a closing quote the family has then
        // swallowed everything, and the numbers below read as 0.
        if (word.isEmpty())
            break;
        words.append(word);
        if (word.endsWith(QLatin1Char('"'))) {
            closed = true;
            break;
        }
    }
    QString family = words.join(QLatin1Char(' '));
    // Cuts the first and last character. A lone quote is both opening and closing word and gives
    // an empty family.
    if (closed)
        family = family.size() >= 2 ? family.mid(1, family.size() - 2) : QString();
    else if (family.startsWith(QLatin1Char('"')))
        family = family.mid(1);
    font.family = family;
    font.pointSize = readInt(s);
    font.weight = readInt(s);
    font.italic = readNumber(s) != 0;
    font.underline = readNumber(s) != 0;
    font.strikeOut = readNumber(s) != 0;
    font.fixedPitch = readNumber(s) != 0;
    font.styleHint = readInt(s);
    font.charSet = readInt(s);
    return s;
}

QTextStream& WriteText(QTextStream& s, QStringView text)
{
    constexpr qsizetype piece = 8192;
    qsizetype start = 0;
    while (start < text.size()) {
        // A text of 20000 units goes out as 8192, 8192 and 3616.
        qsizetype length = qMin(piece, text.size() - start);
        // A character made of two halves goes in one piece.
        if (start + length < text.size() && text.at(start + length - 1).isHighSurrogate())
            ++length;
        s << text.mid(start, length);
        start += length;
    }
    return s;
}

QTextStream& WriteBool(QTextStream& s, bool value)
{
    return s << (value ? "TRUE" : "FALSE");
}

QTextStream& ReadBool(QTextStream& s, bool& value)
{
    QString word;
    s >> word;
    // A missing word or another spelling such as "true" sets false; the old value is never kept.
    value = word == QLatin1String("TRUE");
    return s;
}

bool IsStorableValue(const QString& value, QStringView alsoRefused)
{
    for (const QChar c : value)
        if (c == QLatin1Char('}') || alsoRefused.contains(c))
            return false;
    return true;
}

bool IsStorableIncludeName(const QString& name)
{
    return CppNames::IsIncludeName(name) && IsStorableValue(name);
}

QString UnstorableValueMessage(const QString& what)
{
    return what +
           QStringLiteral(" must not contain the character \"}\": the dialog file could not read it back.");
}

bool CheckStorableValue(QWidget* parent, const QString& value, const QString& what)
{
    // Tests for "}" alone; a caller with a one-line value has to pass LineEnds to IsStorableValue
    // itself.
    if (IsStorableValue(value))
        return true;
    Prompt::critical(parent, QStringLiteral("Error"), UnstorableValueMessage(what));
    return false;
}

bool IsStorableFontFamily(const QString& family)
{
    // Needed besides the round trip, since the font reader alone would take a "}" back unharmed.
    if (!IsStorableValue(family))
        return false;
    // The reader is the measure: the family must come back from what the writer writes.
    DlgFont font;
    font.family = family;
    QString text;
    {
        // The block ends the writer, so its output is complete in text before the reader starts.
        QTextStream out(&text);
        out << font;
    }
    DlgFont back;
    QTextStream in(&text, QIODevice::ReadOnly);
    in >> back;
    // Two blanks in a row come back as one, and Foo" Bar comes back as Foo, so both are refused.
    // An empty family passes.
    return back.family == family;
}

QString UnstorableFontFamilyMessage()
{
    return QStringLiteral(
        "The font family must not contain the character \"}\", tabs or line ends, begin with "
        "a blank, hold two blanks in a row or a double quote before a blank: the dialog file "
        "could not read it back.");
}
