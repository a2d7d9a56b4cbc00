#include "pixmap/pixmapgenerate.h"

#include <QLineEdit>

PixmapGenerate::PixmapGenerate(QWidget* parent, const char* name) : PixmapGenerateData(parent, name) {}

PixmapGenerate::~PixmapGenerate() = default;

void PixmapGenerate::SetNames(const QString& varName, const QString& varLengthName, const QString& header,
                              const QString& source)
{
    dataVarEdit->setText(varName);
    lengthVarEdit->setText(varLengthName);
    headerFileEdit->setText(header);
    sourceFileEdit->setText(source);
}

void PixmapGenerate::GetNames(QString& varName, QString& varLengthName, QString& header,
                              QString& source) const
{
    varName = dataVarEdit->text();
    varLengthName = lengthVarEdit->text();
    header = headerFileEdit->text();
    source = sourceFileEdit->text();
}
