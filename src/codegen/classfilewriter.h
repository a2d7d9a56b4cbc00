#pragma once

#include <QString>

class QTextStream;

// The text of the files a dialog's own class is generated into, and the
// comment banner that opens every generated file.
class ClassFileWriter
{
public:
    // The banner naming `file` and the time of generation; the do-not-edit
    // note is added for files that are regenerated every time.
    static void WriteFileBanner(QTextStream& stream, const QString& file, bool doNotEdit);

    // Whether a generated file may take the place of what is at path: no
    // file, an empty one, or one whose first lines carry the banner (a file
    // this program wrote). Otherwise false, with the message naming the file
    // in *message: generating never replaces a file it did not write.
    static bool MayReplace(const QString& path, QString* message);

    // The class header after the banner: the class derives from the Data
    // class, whose header it includes.
    static void WriteClassHeader(QTextStream& stream, const QString& className, const QString& dataName,
                                 const QString& dataHeader);

    // The class source after the banner; an empty caption sets none.
    static void WriteClassSource(QTextStream& stream, const QString& className, const QString& classHeader,
                                 const QString& dataName, const QString& caption);

    // Pieces both generated classes share: the declarations of constructor
    // and destructor (from "public:" on), the constructor's head down to
    // "\t:" and the empty destructor body.
    static void WriteStructors(QTextStream& stream, const QString& className);
    static void WriteConstructorHead(QTextStream& stream, const QString& className);
    static void WriteDestructor(QTextStream& stream, const QString& className);

    // The toolkit's standard text form of a local date and time, as the
    // banner writes it ("Sun Dec 27 12:05:09 2026").
    static QString BannerTime();
};
