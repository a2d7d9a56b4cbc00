#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>

class QTextStream;

// How the text of a document's file is stored. Files are UTF-8; a file that
// is no valid UTF-8 comes from the old 8-bit era and is Latin-1, which reads
// every byte as the character of that number. A document is written back,
// and its code generated, in the encoding its file was read in, for as long
// as every character it holds has a byte in that encoding.
class FileEncoding
{
public:
    enum Kind { Utf8, Latin1 };

    // The encoding of a file whose bytes these are.
    static Kind Of(QByteArrayView bytes);

    // The encoding to write a text in whose file was read in `read`: Latin-1
    // while every character of it has a Latin-1 byte, else UTF-8. The text
    // is written whole once into nothing to find out.
    static Kind ForWriting(Kind read, const std::function<void(QTextStream&)>& write);
    static Kind ForWriting(Kind read, QStringView text);

    // Makes the stream write in that encoding.
    static void Apply(QTextStream& stream, Kind kind);
    static QByteArray Encode(QStringView text, Kind kind);
    static QString Decode(QByteArrayView bytes, Kind kind);
};
