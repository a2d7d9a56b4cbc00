#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>

// Generated files carry the time of generation in their banner; tests
// compare them with that one line masked.
namespace CodegenTest {

inline const QByteArray bannerTimeKey = "\tLast generated: ";

// The text with the value of every "Last generated:" line replaced by MASKED.
inline QByteArray masked(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines)
        if (line.startsWith(bannerTimeKey))
            line = bannerTimeKey + "MASKED";
    return lines.join('\n');
}

// The toolkit's standard local date and time text: "Sun Dec 27 9:05:07 2026"
// style with English names, day without leading zero and hh:mm:ss.
inline bool isBannerTime(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^(Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                       "[1-9][0-9]? [0-2][0-9]:[0-5][0-9]:[0-5][0-9] [0-9]{4}$"));
    return form.match(text).hasMatch();
}

// The value of the first "Last generated:" line.
inline QString bannerTime(const QByteArray& text)
{
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(bannerTimeKey))
            return QString::fromUtf8(line.mid(bannerTimeKey.size()));
    return QString();
}

} // namespace CodegenTest
