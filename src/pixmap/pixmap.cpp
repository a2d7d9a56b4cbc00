#include "pixmap/pixmap.h"

#include "codegen/classfilewriter.h"
#include "documents/cppnames.h"
#include "documents/dlgparser.h"
#include "documents/propertyforms.h"
#include "pixmap/pixmapdraw.h"
#include "pixmap/pixmapgenerate.h"
#include "pixmap/pixmapwnd.h"
#include "pixmap/writepixmapsource.h"
#include "resources/bmpencoder.h"
#include "shell/prompt.h"
#include "shell/safefile.h"
#include "shell/showinfront.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

namespace {

// A name for the generated C++ made of the base name: every character that
// cannot stand in an identifier becomes "_", and one that would begin with
// a digit gets a "_" in front.
QString identifier(const QString& name)
{
    QString result = name;
    for (QChar& c : result)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    if (!result.isEmpty() && result.at(0).isDigit())
        result.prepend(QLatin1Char('_'));
    return result;
}

} // namespace

Pixmap::Pixmap(ProjectWnd* mainWindow, const QString& name) : DlgObject(mainWindow, name)
{
    Mirror(&DlgObject::Changed, &Pixmap::Changed);
    Mirror(&DlgObject::Closed, &Pixmap::Closed);
    Mirror(&DlgObject::Saved, &Pixmap::Saved);
    Mirror(&DlgObject::CPDataSet, &Pixmap::CPDataSet);

    if (Prompt::isBatchMode()) {
        // The image a new editor window's canvas starts with.
        image = PixmapDraw::BlankImage(QSize(32, 32), Qt::white);
    } else {
        pixmapWnd = new PixmapWnd(this, mainWindow, nullptr);
        BuildMenus();
    }
    status = StatusNone;
}

void Pixmap::Mirror(void (DlgObject::*base)(DlgObject*), void (Pixmap::*own)(DlgObject*))
{
    // Each emission is passed to the other declaration once; the flag stops
    // it from coming back.
    connect(this, base, this, [this, own](DlgObject* object) {
        if (mirroring)
            return;
        mirroring = true;
        emit(this->*own)(object);
        mirroring = false;
    });
    connect(this, own, this, [this, base](DlgObject* object) {
        if (mirroring)
            return;
        mirroring = true;
        emit(this->*base)(object);
        mirroring = false;
    });
}

Pixmap::~Pixmap()
{
    delete pixmapWnd;
}

void Pixmap::SetName(const QString& name, bool changed)
{
    DlgObject::SetName(name, changed);
    if (pixmapWnd)
        pixmapWnd->SetName(name);
}

const QImage& Pixmap::GetImage() const
{
    return pixmapWnd ? pixmapWnd->GetPixmapDraw()->GetImage() : image;
}

bool Pixmap::SetImage(const QImage& newImage)
{
    if (pixmapWnd)
        return pixmapWnd->GetPixmapDraw()->SetImage(newImage);
    const QImage editable = PixmapDraw::EditableImage(newImage);
    if (editable.isNull())
        return false;
    image = editable;
    return true;
}

void Pixmap::GetGeneratedFiles(QString& sources, QString& headers, QString& mocHeaders)
{
    sources = sourceName;
    headers = headerName;
    mocHeaders = QString();
}

bool Pixmap::ReadImage(const QString& fileName, QImage* image, QString* error)
{
    // The editor's own words for the two failures a user meets most.
    if (!QFileInfo::exists(fileName)) {
        *error = QStringLiteral("the file does not exist");
        return false;
    }
    if (SafeFile::ReadImage(fileName, image, error))
        return true;
    if (*error == SafeFile::TooLargeText(SafeFile::MaxImageSize))
        *error = QStringLiteral("the file is too large");
    return false;
}

bool Pixmap::WriteImage(const QString& fileName, const QImage& image, const QString& format, QString* error)
{
    const QByteArray data = EncodeImage(image, format.toLatin1());
    if (data.isEmpty()) {
        *error = QStringLiteral("the image cannot be encoded as ") + format;
        return false;
    }
    return SafeFile::Write(fileName, data, error);
}

bool Pixmap::Load()
{
    if (fileName.isEmpty())
        return false;
    imageUnreadable = false;
    imageLoadFailed = false;
    parser = new DlgParser(fileName);
    // A file the reader refuses was not read: saving must not replace it
    // as if it had been (a project keeps such a member's file).
    const bool read = parser->IsOk();
    connect(parser, &DlgParser::PixmapKeyValue, this, &Pixmap::RestorePixmap);
    if (parser->Parse())
        NoteReadWhole();
    else
        NoteReadInPart(QStringLiteral("the lines from line %1 on").arg(parser->LineNumber()));
    encoding = parser->Encoding();
    delete parser;
    parser = nullptr;
    status = StatusLoaded;
    return read;
}

void Pixmap::RestorePixmap(QString& key, QString& value)
{
    if (key == QLatin1String("Filename")) {
        imageFileName = value;
        QImage read;
        QString ignored;
        const bool loaded = ReadImage(value, &read, &ignored) && SetImage(read);
        if (!loaded)
            Prompt::critical(nullptr, QStringLiteral("Error..."),
                             QStringLiteral("Failed to load pixmap ") + value, fileName);
        // A file that is there but unreadable must not be replaced by the
        // next save without asking; a missing one is simply created.
        imageUnreadable = !loaded && QFileInfo::exists(value);
        imageLoadFailed = !loaded;
    } else if (key == QLatin1String("Source")) {
        sourceName = value;
    } else if (key == QLatin1String("Header")) {
        headerName = value;
    } else if (key == QLatin1String("VarName")) {
        varName = value;
    } else if (key == QLatin1String("VarLengthName")) {
        varLengthName = value;
    }
}

bool Pixmap::ChooseImageFileName()
{
    const QString defaultName = fileName.endsWith(QLatin1String(".pix"))
                                    ? fileName.left(fileName.size() - 3) + QStringLiteral("bmp")
                                    : QStringLiteral("NewPixmap.bmp");
    const int answer =
        Prompt::question(nullptr, QStringLiteral("Note..."),
                         QStringLiteral("This pixmap hasn't got a filename yet.\nThe default would be: ") +
                             defaultName + QStringLiteral("\nYou can choose a new one by pressing Browse..."),
                         {QStringLiteral("Take Default"), QStringLiteral("Browse")}, 0, -1, fileName);
    if (answer == 0) {
        imageFileName = defaultName;
        return true;
    }
    const QString chosen = Prompt::getSaveFileName(nullptr, QString(), QString(), QStringLiteral("*.bmp"));
    if (chosen.isEmpty()) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("No filename for pixmap. Saving aborted"), fileName);
        return false;
    }
    imageFileName = chosen;
    return true;
}

void Pixmap::ReportWriteFailure(const QString& file, const QString& reason)
{
    Prompt::critical(nullptr, QStringLiteral("Error..."),
                     QStringLiteral("Couldn't write ") + file + QStringLiteral(": ") + reason, fileName);
}

bool Pixmap::Save()
{
    if (!MayReplaceUnreadFile(QStringLiteral("pixmap"), QStringLiteral("the pixmap shown in the editor")))
        return false;
    if (imageFileName.isEmpty() && !ChooseImageFileName())
        return false;

    // The file format has no escape for "}" (and reads line ends and tabs as blanks).
    const struct
    {
        const QString& value;
        const char* what;
    } fields[] = {{imageFileName, "The pixmap file name"},
                  {varName, "The data variable name"},
                  {varLengthName, "The data length variable name"},
                  {sourceName, "The source file name"},
                  {headerName, "The header file name"}};
    for (const auto& field : fields) {
        if (!IsStorableValue(field.value, u"\n\t")) {
            Prompt::critical(nullptr, QStringLiteral("Error..."),
                             QString::fromLatin1(field.what) +
                                 QStringLiteral(" must not contain \"}\", a tab or a line end: the pixmap "
                                                "file could not read it back. ") +
                                 fileName + QStringLiteral(" was not saved."),
                             fileName);
            return false;
        }
    }

    if (imageUnreadable) {
        const int answer = Prompt::question(
            nullptr, QStringLiteral("Warning"),
            QStringLiteral("The pixmap file ") + imageFileName +
                QStringLiteral(" could not be read when the document was opened.\nSaving now replaces it "
                               "with the image shown in the editor."),
            {QStringLiteral("Replace"), QStringLiteral("Cancel")}, 1, 1, fileName);
        if (answer != 0)
            return false;
    }

    // The image first: when it cannot be written, the document file stays as
    // it was. Neither is written when the document file is no regular file.
    const QString refusal = SafeFile::Refusal(fileName, true);
    if (!refusal.isEmpty()) {
        ReportWriteFailure(fileName, refusal);
        return false;
    }
    QString reason;
    if (!WriteImage(imageFileName, GetImage(), imageFormat, &reason)) {
        ReportWriteFailure(imageFileName, reason);
        return false;
    }
    imageUnreadable = false;

    // Names are written in the encoding the file was read in, while they fit it.
    const FileEncoding::Kind fileEncoding =
        FileEncoding::ForWriting(encoding, imageFileName + varName + varLengthName + sourceName + headerName);
    const bool written = SafeFile::Write(
        fileName,
        [this, fileEncoding](QTextStream& s) {
            FileEncoding::Apply(s, fileEncoding);
            s << "Wendlet:v1.2:Pixmap:\n";
            s << "Pixmap {\n";
            s << "\tFilename {" << imageFileName << "}\n";
            if (!varName.isEmpty())
                s << "\tVarName {" << varName << "}\n";
            if (!varLengthName.isEmpty())
                s << "\tVarLengthName {" << varLengthName << "}\n";
            if (!sourceName.isEmpty())
                s << "\tSource {" << sourceName << "}\n";
            if (!headerName.isEmpty())
                s << "\tHeader {" << headerName << "}\n";
            s << "}\n";
        },
        &reason);
    if (!written) {
        ReportWriteFailure(fileName, reason);
        return false;
    }
    encoding = fileEncoding;
    NoteReadWhole();
    status = StatusSaved;
    emit Saved(this);
    return true;
}

namespace {

// The part after the last "/" (the whole name when there is none), cut
// before its first "." unless that is its first character.
QString derivedBase(const QString& imageFileName)
{
    QString base = imageFileName.mid(imageFileName.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = base.indexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    return base;
}

} // namespace

void Pixmap::DeriveNames()
{
    const QString base = derivedBase(imageFileName);
    headerName = base + QStringLiteral(".h");
    sourceName = base + QStringLiteral(".cpp");
    varName = identifier(base) + QStringLiteral("_data");
    varLengthName = identifier(base) + QStringLiteral("_len");
}

void Pixmap::GetGeneratedFileNames(QStringList& sources, QStringList& headers)
{
    DlgObject::GetGeneratedFileNames(sources, headers);
    if (sourceName.isEmpty()) {
        const QString base = derivedBase(imageFileName);
        headers = {base + QStringLiteral(".h")};
        sources = {base + QStringLiteral(".cpp")};
    }
}

bool Pixmap::Generate(bool force)
{
    if (imageLoadFailed && Prompt::isBatchMode()) {
        // The editor would show the empty image; a batch run must not write its data.
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Nothing generated: the image ") + imageFileName +
                             QStringLiteral(" could not be loaded"),
                         fileName);
        return false;
    }
    // Its names may be among what was not read.
    if (RefusesBatchGeneration())
        return false;
    if (sourceName.isEmpty())
        DeriveNames();
    if (!force || sourceName == QLatin1String(".cpp")) {
        if (Prompt::isBatchMode()) {
            // Batch runs never open the dialog; without usable names nothing is written.
            Prompt::critical(nullptr, QStringLiteral("Error..."),
                             QStringLiteral("The pixmap has no names for its generated files; generate it "
                                            "once in the editor to choose them."),
                             fileName);
            return false;
        }
        PixmapGenerate dialog(pixmapWnd, nullptr);
        dialog.SetNames(varName, varLengthName, headerName, sourceName);
        if (Prompt::exec(&dialog) != QDialog::Accepted)
            return false;
        dialog.GetNames(varName, varLengthName, headerName, sourceName);
    }

    const QString problem = NamesProblem(varName, varLengthName, headerName, sourceName);
    if (!problem.isEmpty()) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         problem + (problem.endsWith(QLatin1Char('.'))
                                        ? QStringLiteral(" Nothing generated")
                                        : QStringLiteral(": nothing generated")),
                         fileName);
        return false;
    }

    // The source text first, in memory: an image that cannot be encoded
    // leaves both files as they were.
    QBuffer body;
    body.open(QIODevice::WriteOnly);
    body.write("#include \"" + headerName.toUtf8() + "\"\n");
    if (!WritePixmapSource(GetImage(), varName, varLengthName, &body)) {
        ReportWriteFailure(sourceName, QStringLiteral("the image cannot be encoded"));
        return false;
    }
    // Both are regenerated at every run, but only over files generated
    // before: a pixmap file can name any file.
    for (const QString& name : {headerName, sourceName}) {
        QString message;
        if (!ClassFileWriter::MayReplace(name, &message)) {
            Prompt::critical(nullptr, QStringLiteral("Error..."), message, fileName);
            return false;
        }
    }
    auto generated = [](const QString& name, const QByteArray& text) {
        return SafeFile::GeneratedFile{name, [name, text](QTextStream& s) {
                                           ClassFileWriter::WriteFileBanner(s, name, true);
                                           s.flush();
                                           if (s.device()->write(text) != text.size())
                                               s.setStatus(QTextStream::WriteFailed);
                                       }};
    };
    // Both or neither: a header is never left beside an old source.
    QString failed, reason;
    if (!SafeFile::WriteGenerated(
            {generated(headerName, "extern const unsigned int " + varLengthName.toUtf8() +
                                       ";\nextern const unsigned char " + varName.toUtf8() + "[];\n\n"),
             generated(sourceName, body.data())},
            fileName, &failed, &reason)) {
        ReportWriteFailure(failed, reason);
        return false;
    }
    status = StatusGenerated;
    return true;
}

QString Pixmap::NamesProblem(const QString& varName, const QString& varLengthName, const QString& headerName,
                             const QString& sourceName)
{
    // Empty names would make the header declare "extern const unsigned int ;".
    const struct
    {
        const QString& value;
        const char* what;
    } variables[] = {{varName, "data variable"}, {varLengthName, "data length variable"}};
    for (const auto& variable : variables) {
        if (variable.value.trimmed().isEmpty())
            return QStringLiteral("No %1 name specified").arg(QLatin1String(variable.what));
        if (!CppNames::IsIdentifier(variable.value))
            return QStringLiteral("The %1 name \"%2\" %3")
                .arg(QLatin1String(variable.what), variable.value, CppNames::NameProblem(variable.value));
    }
    // Both are declared side by side.
    if (varName == varLengthName)
        return QStringLiteral("The data variable and the data length variable have the same name \"%1\"")
            .arg(varName);
    // The source includes the header between double quotes.
    if (!CppNames::IsIncludeName(headerName))
        return QStringLiteral("The header file name %1 cannot be included: it must not contain quotes, angle "
                              "brackets or control characters.")
            .arg(headerName);
    return CppNames::FileNamesProblem({{QStringLiteral("the header file name"), headerName},
                                       {QStringLiteral("the source file name"), sourceName}});
}

void Pixmap::Hide()
{
    if (pixmapWnd)
        pixmapWnd->hide();
    status = StatusHidden;
}

void Pixmap::Show()
{
    if (pixmapWnd)
        ShowInFront(pixmapWnd);
    status = StatusShown;
}

void Pixmap::Raise()
{
    if (pixmapWnd && pixmapWnd->isVisible())
        ShowInFront(pixmapWnd);
}

void Pixmap::CPAvailable(bool) {}

void Pixmap::PixmapChanged()
{
    status = StatusChanged;
    emit Changed(this);
}
