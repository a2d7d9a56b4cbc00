#include "documents/cppnames.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace CppNames {

namespace {

// The keywords of C++20, alternative tokens included.
const QSet<QString>& keywords()
{
    static const QSet<QString> words = [] {
        const QStringList list =
            QStringLiteral("alignas alignof and and_eq asm auto bitand bitor bool break case catch char "
                           "char8_t char16_t char32_t class compl concept const consteval constexpr "
                           "constinit const_cast continue co_await co_return co_yield decltype default "
                           "delete do double dynamic_cast else enum explicit export extern false float "
                           "for friend goto if inline int long mutable namespace new noexcept not not_eq "
                           "nullptr operator or or_eq private protected public register reinterpret_cast "
                           "requires return short signed sizeof static static_assert static_cast struct "
                           "switch template this thread_local throw true try typedef typeid typename "
                           "union unsigned using virtual void volatile wchar_t while xor xor_eq ")
                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return QSet<QString>(list.begin(), list.end());
    }();
    return words;
}

// Object-like macros wherever the generated code is compiled: the old
// toolkit's headers define the first six, the generated sources "Inherited".
const QSet<QString>& macros()
{
    static const QSet<QString> words = {QStringLiteral("signals"),  QStringLiteral("slots"),
                                        QStringLiteral("emit"),     QStringLiteral("TRUE"),
                                        QStringLiteral("FALSE"),    QStringLiteral("NULL"),
                                        QStringLiteral("Inherited")};
    return words;
}

QString WordProblem(const QString& word)
{
    if (!HasIdentifierForm(word))
        return QStringLiteral("is no C++ identifier");
    if (keywords().contains(word))
        return QStringLiteral("is a C++ keyword");
    if (macros().contains(word))
        return QStringLiteral("is a macro where the generated code is compiled");
    return QString();
}

} // namespace

bool HasIdentifierForm(const QString& text)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(text).hasMatch();
}

bool IsReserved(const QString& word)
{
    return keywords().contains(word) || macros().contains(word);
}

bool IsIdentifier(const QString& text)
{
    return HasIdentifierForm(text) && !IsReserved(text);
}

bool HasClassNameForm(const QString& text)
{
    static const QRegularExpression className(
        QStringLiteral("^(::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$"));
    return className.match(text).hasMatch();
}

bool IsClassName(const QString& text)
{
    return NameProblem(text, true).isEmpty();
}

QString NameProblem(const QString& text, bool qualified)
{
    if (text.isEmpty())
        return QStringLiteral("is empty");
    if (!qualified)
        return WordProblem(text);
    if (!HasClassNameForm(text))
        return QStringLiteral("is no C++ class name");
    for (const QString& part : text.split(QStringLiteral("::"), Qt::SkipEmptyParts)) {
        const QString problem = WordProblem(part);
        if (!problem.isEmpty())
            return problem == QLatin1String("is a C++ keyword")
                       ? QStringLiteral("holds the C++ keyword \"%1\"").arg(part)
                       : QStringLiteral("holds the macro \"%1\"").arg(part);
    }
    return QString();
}

QString UnusableNameMessage(const QString& what, const QString& text, bool qualified)
{
    return what + QStringLiteral(" \"") + text + QStringLiteral("\" ") + NameProblem(text, qualified) +
           QStringLiteral(": the generated code could not use it as a name.");
}

bool IsIncludeName(const QString& text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool IsIncludeText(const QString& text)
{
    if (text.size() < 3)
        return false;
    const QChar open = text.front(), close = text.back();
    const bool quoted = open == QLatin1Char('"') && close == QLatin1Char('"');
    const bool bracketed = open == QLatin1Char('<') && close == QLatin1Char('>');
    return (quoted || bracketed) && IsIncludeName(text.mid(1, text.size() - 2));
}

} // namespace CppNames
