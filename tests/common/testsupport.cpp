#include "testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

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

bool endsProgram(const std::function<void()>& action)
{
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    QTimer::singleShot(0, [&] {
        action();
        timeout.start(300);
    });
    return QCoreApplication::exec() == 0;
}

} // namespace TestSupport
