/*
 * Carries four names between the caller and the form's fields and lets OK close the dialog only
 * when Pixmap finds no problem with them. SetNames fills the fields; GetNames serves both the
 * check and the caller, so the names checked are the names handed out.
 */
#include "pixmap/pixmapgenerate.h"

#include "pixmap/pixmap.h"
#include "shell/prompt.h"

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

void PixmapGenerate::accept()
{
    QString varName, varLengthName, header, source;
    GetNames(varName, varLengthName, header, source);
    const QString problem = Pixmap::NamesProblem(varName, varLengthName, header, source);
    // An empty text means no problem; only then does the base class end the dialog as accepted.
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    // Without the call of the base class the dialog keeps running with the typed names still in
    // place.
    Prompt::critical(this, QStringLiteral("Error..."), problem);
}
