#include "testsupport.h"

#include <QFile>

namespace TestSupport {

QString fixture(const QString& relativePath)
{
    return QStringLiteral(PANEFORGE_FIXTURES) + QLatin1Char('/') + relativePath;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

}  // namespace TestSupport
