#pragma once

#include "documents/dlgobject.h"

#include <QString>

// The bitmap document: an image stored beside its document file, and the
// names used when it is turned into C++ data.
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

    const QString& GetImageFileName() const { return imageFileName; }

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

private:
    QString imageFileName = QStringLiteral("");
    QString imageFormat = QStringLiteral("BMP");
    QString sourceName;
    QString headerName;
    QString varName;
    QString varLengthName;
};
