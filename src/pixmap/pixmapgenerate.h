#pragma once

#include "pixmap/pixmapgeneratedata.h"

// Asks for the names of a bitmap's data arrays and generated files.
class PixmapGenerate : public PixmapGenerateData
{
    Q_OBJECT

public:
    explicit PixmapGenerate(QWidget* parent = nullptr, const char* name = nullptr);
    ~PixmapGenerate() override;

    void SetNames(const QString& varName, const QString& varLengthName, const QString& header,
                  const QString& source);
    void GetNames(QString& varName, QString& varLengthName, QString& header, QString& source) const;

    // OK takes only names the bitmap can be generated under; otherwise it
    // says why, and the dialog stays open.
    void accept() override;
};
