#include "documents/fileencoding.h"

#include <QIODevice>
#include <QTextStream>

#include <algorithm>

namespace {

// Takes the UTF-8 a stream writes and keeps nothing of it but whether a
// character beyond Latin-1 passed: only those start with a byte of 0xc4 or
// more (the bytes after a first byte are 0x80 to 0xbf).
class Latin1Check : public QIODevice
{
public:
    Latin1Check() { setOpenMode(QIODevice::WriteOnly); }

    bool fits = true;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (fits)
            fits = std::none_of(data, data + size, [](char c) { return uchar(c) >= 0xc4; });
        return size;
    }
};

} // namespace

FileEncoding::Kind FileEncoding::Of(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? Utf8 : Latin1;
}

FileEncoding::Kind FileEncoding::ForWriting(Kind read, const std::function<void(QTextStream&)>& write)
{
    if (read != Latin1)
        return Utf8;
    Latin1Check check;
    QTextStream stream(&check);
    write(stream);
    stream.flush();
    return check.fits ? Latin1 : Utf8;
}

FileEncoding::Kind FileEncoding::ForWriting(Kind read, QStringView text)
{
    if (read != Latin1)
        return Utf8;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xff; }) ? Latin1 : Utf8;
}

void FileEncoding::Apply(QTextStream& stream, Kind kind)
{
    stream.setEncoding(kind == Latin1 ? QStringConverter::Latin1 : QStringConverter::Utf8);
}

QByteArray FileEncoding::Encode(QStringView text, Kind kind)
{
    return kind == Latin1 ? text.toLatin1() : text.toUtf8();
}

QString FileEncoding::Decode(QByteArrayView bytes, Kind kind)
{
    return kind == Latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}
