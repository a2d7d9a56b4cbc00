#include "pixmap/pixmap.h"

#include "documents/dlgparser.h"

#include <QMenu>

Pixmap::Pixmap(ProjectWnd* mainWindow, const QString& name) : DlgObject(mainWindow, name)
{
    menuOutside = new QMenu();
    menuOutside->addAction(QStringLiteral("Save"), this, &Pixmap::Save);
    menuOutside->addAction(QStringLiteral("Save As..."), this, &Pixmap::SaveAs);
    menuOutside->addAction(QStringLiteral("Close"), this, &Pixmap::Hide);
    menuOutside->addSeparator();
    menuOutside->addAction(QStringLiteral("Raise"), this, &Pixmap::Raise);

    menuOutsideHidden = new QMenu();
    menuOutsideHidden->addAction(QStringLiteral("Show"), this, &Pixmap::Show);

    menuInProject = new QMenu();
    menuInProject->addAction(QStringLiteral("Save"), this, &Pixmap::Save);
    menuInProject->addAction(QStringLiteral("Save As..."), this, &Pixmap::SaveAs);
    menuInProject->addSeparator();
    menuInProject->addAction(QStringLiteral("Raise"), this, &Pixmap::Raise);
    menuInProject->addSeparator();
    menuInProject->addAction(QStringLiteral("Remove"), this, &Pixmap::Remove);

    menuInProjectHidden = new QMenu();
    menuInProjectHidden->addAction(QStringLiteral("Show"), this, &Pixmap::Show);
    menuInProjectHidden->addSeparator();
    menuInProjectHidden->addAction(QStringLiteral("Remove"), this, &Pixmap::Remove);

    status = StatusNone;
}

Pixmap::~Pixmap() = default;

void Pixmap::SetName(const QString& name, bool changed)
{
    DlgObject::SetName(name, changed);
}

void Pixmap::GetGeneratedFiles(QString& sources, QString& headers, QString& mocHeaders)
{
    sources = sourceName;
    headers = headerName;
    mocHeaders = QString();
}

bool Pixmap::Load()
{
    if (fileName.isEmpty())
        return false;
    parser = new DlgParser(fileName);
    connect(parser, &DlgParser::PixmapKeyValue, this, &Pixmap::RestorePixmap);
    parser->Parse();
    delete parser;
    parser = nullptr;
    status = StatusLoaded;
    return true;
}

bool Pixmap::Save()
{
    return false;
}

bool Pixmap::Generate(bool)
{
    return false;
}

void Pixmap::Hide()
{
    status = StatusHidden;
}

void Pixmap::Show()
{
    status = StatusShown;
}

void Pixmap::Raise() {}

void Pixmap::CPAvailable(bool) {}

void Pixmap::PixmapChanged()
{
    status = StatusChanged;
    emit Changed(this);
}

void Pixmap::RestorePixmap(QString& key, QString& value)
{
    if (key == QLatin1String("Filename"))
        imageFileName = value;
    else if (key == QLatin1String("Source"))
        sourceName = value;
    else if (key == QLatin1String("Header"))
        headerName = value;
    else if (key == QLatin1String("VarName"))
        varName = value;
    else if (key == QLatin1String("VarLengthName"))
        varLengthName = value;
}
