#include "documents/cppnames.h"

#include <QRegularExpression>
#include <QString>

namespace CppNames {

bool IsIdentifier(const QString& text)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(text).hasMatch();
}

bool IsClassName(const QString& text)
{
    static const QRegularExpression className(
        QStringLiteral("^(::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$"));
    return className.match(text).hasMatch();
}

} // namespace CppNames
