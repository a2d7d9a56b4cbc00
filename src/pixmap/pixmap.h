#pragma once

#include "documents/dlgobject.h"
#include "documents/fileencoding.h"

#include <QImage>
#include <QString>

class PixmapWnd;

// The bitmap document: an image stored beside its document file, and the
// names used when it is turned into C++ data. The image lives in the canvas
// of the document's editor window; batch generation shows nothing, so there
// the document keeps the image itself, without a window, icons or menus. The
// document reads and writes its files.
class Pixmap : public DlgObject
{
    Q_OBJECT

public:
    Pixmap(ProjectWnd* mainWindow, const QString& name);
    ~Pixmap() override;

    QString TypeName() const override { return QStringLiteral("Pixmap"); }
    int Type() const override { return 2; }
    void SetName(const QString& name, bool changed) override;
    void GetGeneratedFiles(QString& sources, QString& headers, QString& mocHeaders) override;
    // The names generation will write: those not chosen yet are derived
    // from the image's name, as batch generation derives them.
    void GetGeneratedFileNames(QStringList& sources, QStringList& headers) override;
    // False when the image the file names could not be loaded (batch
    // generation then fails rather than write the data of an empty image).
    bool LoadedCompletely() const override { return !imageLoadFailed && UnreadPart().isEmpty(); }

    // Null in batch mode.
    PixmapWnd* GetWindow() const { return pixmapWnd; }
    // The image the editor window shows, or the one kept without a window.
    const QImage& GetImage() const;
    const QString& GetImageFileName() const { return imageFileName; }
    const QString& GetSourceName() const { return sourceName; }
    const QString& GetHeaderName() const { return headerName; }
    const QString& GetVarName() const { return varName; }
    const QString& GetVarLengthName() const { return varLengthName; }

    // The picture in an image file, in any format the toolkit reads; false
    // with the reason in *error.
    static bool ReadImage(const QString& fileName, QImage* image, QString* error);
    // Writes the image in the format, whole or not at all; false with the
    // reason in *error.
    static bool WriteImage(const QString& fileName, const QImage& image, const QString& format,
                           QString* error);

    // Why the generated header and source could not be written under these
    // names, or could not compile (empty names, names that are no
    // identifiers, one name for both arrays or both files), as a message;
    // empty when they can.
    static QString NamesProblem(const QString& varName, const QString& varLengthName,
                                const QString& headerName, const QString& sourceName);

    using DlgObject::Generate;

public slots:
    bool Load() override;
    bool Save() override;
    bool Generate(bool force) override;
    void Hide() override;
    void Show() override;
    void Raise() override;
    void CPAvailable(bool available) override;
    void PixmapChanged();
    void RestorePixmap(QString& key, QString& value);

signals:
    // The base class's signals again, as the document's own; an emission of
    // either declaration reaches the receivers of both.
    void Changed(DlgObject* object);
    void Closed(DlgObject* object);
    void Saved(DlgObject* object);
    void CPDataSet(DlgObject* object);

private:
    void Mirror(void (DlgObject::*base)(DlgObject*), void (Pixmap::*own)(DlgObject*));
    // Settles the image file name with the user; false when none was given.
    bool ChooseImageFileName();
    // Derives the four generation names from the image file name.
    void DeriveNames();
    void ReportWriteFailure(const QString& file, const QString& reason);
    // Takes the image as the editor window's canvas would; false (nothing
    // changed) when it cannot be held.
    bool SetImage(const QImage& newImage);

    PixmapWnd* pixmapWnd = nullptr;
    // The image when there is no editor window.
    QImage image;
    QString imageFileName = QStringLiteral("");
    QString imageFormat = QStringLiteral("BMP");
    QString sourceName;
    QString headerName;
    QString varName;
    QString varLengthName;
    // The image file named by the document could not be read: saving must
    // not replace it unasked.
    bool imageUnreadable = false;
    bool imageLoadFailed = false;
    bool mirroring = false;
    FileEncoding::Kind encoding = FileEncoding::Utf8; // of the document file, as read and saved
};
