#include "widgets/dlgwidget.h"

#include "codegen/cppliteral.h"
#include "documents/enumnames.h"
#include "documents/propertyforms.h"
#include "pixmap/writepixmapsource.h"
#include "properties/propertypages.h"
#include "shell/icontable.h"
#include "widgets/widgettype.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCoreApplication>
#include <QPalette>
#include <QTextStream>
#include <QWidget>

#include <algorithm>

using namespace DlgText;

namespace {

int clampCoord(int value)
{
    return std::clamp(value, -32768, 32767);
}

// Sizes the editor can handle: at least 1 pixel (0 allowed for minimum sizes),
// at most the old toolkit's maximum.
int clampExtent(int value, int lowest)
{
    return std::clamp(value, lowest, OldMaximumSize);
}

// A number that is missing or unreadable leaves value as it was.
void readNumber(QTextStream& in, int& value)
{
    int number = 0;
    in >> number;
    if (in.status() == QTextStream::Ok)
        value = number;
}

// The limit just read holds and the other one gives way, so that the limits
// never cross: crossed limits let the order of the keys decide the widget's
// size, and a file would not read back as it was saved.
void RestoreSizeLimit(QWidget* live, bool minimum, QTextStream& in)
{
    QSize limit = minimum ? live->minimumSize() : live->maximumSize();
    int w = limit.width(), h = limit.height();
    readNumber(in, w);
    readNumber(in, h);
    if (minimum) {
        limit = QSize(clampExtent(w, 0), clampExtent(h, 0));
        live->setMaximumSize(live->maximumSize().expandedTo(limit));
        live->setMinimumSize(limit);
    } else {
        limit = QSize(clampExtent(w, 1), clampExtent(h, 1));
        live->setMinimumSize(live->minimumSize().boundedTo(limit));
        live->setMaximumSize(limit);
    }
}

QPalette::ColorRole backgroundRole(int mode)
{
    switch (mode) {
    case 3:
        return QPalette::WindowText;
    case 5:
        return QPalette::Light;
    case 6:
        return QPalette::Midlight;
    case 7:
        return QPalette::Dark;
    case 8:
        return QPalette::Mid;
    case 9:
        return QPalette::Text;
    case 10:
        return QPalette::Base;
    default:
        return QPalette::Window;
    }
}

QString colorGroupCode(const char* name, const DlgColorGroup& group)
{
    QString line = QString("\t\tQColorGroup %1( QColor( QRgb(").arg(QLatin1String(name));
    for (int role = 0; role < DlgColorGroup::RoleCount; ++role) {
        if (role > 0)
            line += ") ), QColor( QRgb(";
        line += QString::number(PackColor(group.color(role)));
    }
    line += ") ) );\n";
    return line;
}

} // namespace

namespace DlgText {

void WriteKey(QTextStream& s, const char* key, const QString& value)
{
    s << "\t\t" << key << value << "}" << Qt::endl;
}

void WriteKey(QTextStream& s, const char* key, int value)
{
    WriteKey(s, key, QString::number(value));
}

void WriteBoolKey(QTextStream& s, const char* key, bool value)
{
    WriteKey(s, key, Bool(value));
}

QString Bool(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool IsTrue(const QString& value)
{
    return value == QLatin1String("TRUE");
}

int ToInt(const QString& value)
{
    return value.toInt();
}

void Statement(QTextStream& s, const QString& prefix, const QString& text)
{
    s << prefix << text << "\n";
}

QString Literal(const QString& text)
{
    return CppLiteral::Escape(text);
}

} // namespace DlgText

DlgWidget::DlgWidget(int type) : type(type) {}

DlgWidget::~DlgWidget()
{
    qDeleteAll(connections);
    connections.clear();
}

void DlgWidget::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    AddPage(PropertyPages::WidgetBitmapPage, "Bitmap", "Bitmap", parent, pages, titles);
}

void DlgWidget::AddPage(int page, const char* name, const QString& title, QWidget* parent,
                        QList<QWidget*>& pages, QStringList& titles)
{
    if (QWidget* widget = PropertyPages::CreatePage(page, this, parent, name)) {
        pages.append(widget);
        titles.append(title);
    }
}

void DlgWidget::SaveProperties(QTextStream& s, bool)
{
    SaveCommonKeys(s);
}

bool DlgWidget::RestoreKeyValue(const QString& key, const QString& value, bool)
{
    return RestoreCommonKey(key, value);
}

void DlgWidget::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>&)
{
    GenerateCommonStatements(s, prefix);
}

void DlgWidget::GeneratePostCreation(QTextStream&, const QString&, const QList<DlgWidget*>&) {}

void DlgWidget::GenerateCreation(QTextStream& s, const QString& variable, const QString& parent)
{
    const QString name = GetName();
    const QString quoted = name.isEmpty() ? QStringLiteral("NULL") : "\"" + Literal(name) + "\"";
    s << "\t" << variable << " = new " << GetWidgetClassName() << "( " << parent << ", " << quoted << " );\n";
}

void DlgWidget::GetSignals(QStringList&) {}

int DlgWidget::EditProperties()
{
    const int result = PropertyPages::RunWidgetPropDialog(this);
    if (liveWidget)
        liveWidget->update();
    return result;
}

QPoint DlgWidget::GetDialogPos() const
{
    if (!liveWidget)
        return QPoint();
    if (!editingWidget)
        return liveWidget->pos();
    return editingWidget->mapFromGlobal(liveWidget->mapToGlobal(QPoint(0, 0)));
}

QRect DlgWidget::GetRect(QWidget* w) const
{
    if (!w)
        return QRect();
    if (!editingWidget)
        return w->geometry();
    const QPoint topLeft = editingWidget->mapFromGlobal(w->mapToGlobal(QPoint(0, 0)));
    const QPoint bottomRight =
        editingWidget->mapFromGlobal(w->mapToGlobal(QPoint(w->width() - 1, w->height() - 1)));
    return QRect(topLeft, bottomRight);
}

QString DlgWidget::GetVariableName() const
{
    if (!Variable.isEmpty())
        return Variable;
    return "paneforge_" + GetName();
}

QString DlgWidget::GetName() const
{
    return liveWidget ? liveWidget->objectName() : QString();
}

void DlgWidget::EnterLayout(QWidget* container)
{
    inLayout = true;
    if (liveWidget) {
        QWidget* target = container ? container : editingWidget.data();
        if (target && liveWidget->parentWidget() != target) {
            const QPoint place = target->mapFromGlobal(liveWidget->mapToGlobal(QPoint(0, 0)));
            liveWidget->setParent(target);
            liveWidget->move(place);
            liveWidget->show();
        } else if (container) {
            liveWidget->show();
        }
    }
    emit LayoutStatusChanged(this);
}

void DlgWidget::LeaveLayout()
{
    inLayout = false;
    if (QCoreApplication::closingDown())
        return;
    if (liveWidget && editingWidget) {
        if (liveWidget->parentWidget() != editingWidget) {
            const QPoint place = editingWidget->mapFromGlobal(liveWidget->mapToGlobal(QPoint(0, 0)));
            liveWidget->setParent(editingWidget);
            liveWidget->move(place);
        }
        liveWidget->show();
        liveWidget->setMinimumSize(0, 0);
        liveWidget->setMaximumSize(OldMaximumSize, OldMaximumSize);
    }
    emit LayoutStatusChanged(this);
}

void DlgWidget::FillSignalList(QStringList& list)
{
    list.clear();
    GetSignals(list);
}

void DlgWidget::SetBitmapSettings(bool use, bool adjust, bool addToProject, bool fromData,
                                  const QString& dataVarName, const QString& dataLenName, const QString& file)
{
    UseBackgroundPixmap = use;
    AdjustSize = adjust;
    this->addToProject = addToProject;
    ReadPixmapFromData = fromData;
    DataVarName = dataVarName;
    DataLenName = dataLenName;
    BackgroundPixmap = file;
}

void DlgWidget::GetBitmapSettings(bool& use, bool& adjust, bool& addToProject, bool& fromData,
                                  QString& dataVarName, QString& dataLenName, QString& file) const
{
    use = UseBackgroundPixmap;
    adjust = AdjustSize;
    addToProject = this->addToProject;
    fromData = ReadPixmapFromData;
    dataVarName = DataVarName;
    dataLenName = DataLenName;
    file = BackgroundPixmap;
}

void DlgWidget::ApplyBackgroundPixmap()
{
    if (!liveWidget || BackgroundPixmap.isEmpty() || !UseBackgroundPixmap)
        return;
    const QPixmap pixmap(BackgroundPixmap);
    if (auto* button = qobject_cast<QAbstractButton*>(liveWidget)) {
        button->setIcon(pixmap);
        if (!pixmap.isNull())
            button->setIconSize(pixmap.size());
        return;
    }
    QPalette palette = liveWidget->palette();
    palette.setBrush(liveWidget->backgroundRole(), QBrush(pixmap));
    liveWidget->setPalette(palette);
    liveWidget->setAutoFillBackground(true);
    // An unreadable file leaves no bitmap to size the widget by.
    backgroundPixmapSize = pixmap.isNull() ? QSize() : pixmap.size();
}

QPixmap DlgWidget::GetTypePixmap() const
{
    return *GetPixmap(WidgetTypes::IconIndex(type));
}

void DlgWidget::SetBackgroundMode(int mode)
{
    backgroundMode = mode;
    ShowBackgroundMode();
}

void DlgWidget::ShowBackgroundMode()
{
    if (liveWidget && backgroundMode > 2)
        liveWidget->setBackgroundRole(backgroundRole(backgroundMode));
}

DlgPalette DlgWidget::ApplicationPalette()
{
    return DlgPalette::standard();
}

DlgFont DlgWidget::ApplicationFont()
{
    return DlgFont();
}

DlgPalette DlgWidget::GetPalette() const
{
    return ownPalette ? *ownPalette : ApplicationPalette();
}

void DlgWidget::SetPalette(const DlgPalette& palette)
{
    ownPalette = palette;
    if (liveWidget)
        liveWidget->setPalette(palette.toQPalette());
}

DlgFont DlgWidget::GetFont() const
{
    return ownFont ? *ownFont : ApplicationFont();
}

void DlgWidget::SetFont(const DlgFont& font)
{
    ownFont = font;
    if (liveWidget)
        liveWidget->setFont(font.toQFont());
}

void DlgWidget::ResetPalette()
{
    ownPalette.reset();
    if (liveWidget)
        liveWidget->setPalette(QPalette());
}

void DlgWidget::ResetFont()
{
    ownFont.reset();
    if (liveWidget)
        liveWidget->setFont(QFont());
}

bool DlgWidget::HasOwnPalette() const
{
    return ownPalette && *ownPalette != ApplicationPalette();
}

bool DlgWidget::HasOwnFont() const
{
    return ownFont && *ownFont != ApplicationFont();
}

QList<QWidget*> DlgWidget::GetLiveWidgets() const
{
    QList<QWidget*> widgets;
    if (liveWidget) {
        widgets.append(liveWidget);
        widgets += liveWidget->findChildren<QWidget*>();
    }
    return widgets;
}

void DlgWidget::SetLiveWidget(QWidget* live, QWidget* parent)
{
    liveWidget = live;
    editingWidget = parent;
    RegisterLiveWidgetName(live);
    // A child never resized would take its Qt 6 size hint when first shown;
    // the old toolkit kept the default size, and so does the model.
    if (live && !live->testAttribute(Qt::WA_Resized))
        live->resize(live->size());
    for (QWidget* widget : GetLiveWidgets())
        widget->setFocusPolicy(Qt::NoFocus);
    ShowBackgroundMode();
}

void DlgWidget::SaveCommonKeys(QTextStream& s)
{
    const QRect rect = GetRect(liveWidget);
    WriteKey(s, "Rect {",
             QString("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()));
    WriteKey(s, "Name {", GetName());
    if (!Variable.isEmpty())
        WriteKey(s, "Variable {", Variable);
    if (HasOwnPalette()) {
        QString text;
        QTextStream ts(&text);
        ts << *ownPalette;
        ts.flush();
        WriteKey(s, "Palette {", text);
    }
    if (HasOwnFont()) {
        QString text;
        QTextStream ts(&text);
        ts << *ownFont;
        ts.flush();
        WriteKey(s, "Font {", text);
    }
    for (const SignalConnection* connection : connections)
        WriteKey(s, "Signal {", connection->ToText());
    const QSize minimum = liveWidget ? liveWidget->minimumSize() : QSize(0, 0);
    const QSize maximum = liveWidget ? liveWidget->maximumSize() : QSize(OldMaximumSize, OldMaximumSize);
    WriteKey(s, "MinimumSize {",
             QString("%1 %2").arg(ClampToOldCoord(minimum.width())).arg(ClampToOldCoord(minimum.height())));
    WriteKey(s, "MaximumSize {",
             QString("%1 %2").arg(ClampToOldCoord(maximum.width())).arg(ClampToOldCoord(maximum.height())));
    WriteKey(s, "BackgroundPixmap {", BackgroundPixmap);
    WriteBoolKey(s, "UseBackgroundPixmap {", UseBackgroundPixmap);
    WriteBoolKey(s, "AdjustSize {", AdjustSize);
    WriteBoolKey(s, "ReadPixmapFromData {", ReadPixmapFromData);
    WriteKey(s, "DataVarName {", DataVarName);
    WriteKey(s, "DataLenName {", DataLenName);
    WriteKey(s, "FocusPolicy {", FocusPolicyToString(focusPolicy));
    WriteKey(s, "BackgroundMode {", BackgroundModeToString(backgroundMode));
    WriteKey(s, "FontPropagation {", PropagationModeToString(fontPropagation));
    WriteKey(s, "PalettePropagation {", PropagationModeToString(palettePropagation));
}

bool DlgWidget::RestoreCommonKey(const QString& key, const QString& value)
{
    QString copy = value;
    QTextStream in(&copy, QIODevice::ReadOnly);

    if (key == "Name") {
        if (liveWidget)
            liveWidget->setObjectName(value);
    } else if (key == "Rect") {
        if (liveWidget) {
            int x = liveWidget->x(), y = liveWidget->y(), w = liveWidget->width(), h = liveWidget->height();
            in >> x >> y >> w >> h;
            liveWidget->setGeometry(clampCoord(x), clampCoord(y), clampExtent(w, 1), clampExtent(h, 1));
        }
    } else if (key == "Variable") {
        Variable = value;
    } else if (key == "Palette") {
        DlgPalette palette;
        in >> palette;
        SetPalette(palette);
    } else if (key == "Font") {
        DlgFont font;
        in >> font;
        SetFont(font);
    } else if (key == "Signal") {
        auto* connection = new SignalConnection;
        connection->FromText(value);
        connections.append(connection);
    } else if (key == "MinimumSize" || key == "MaximumSize") {
        if (liveWidget)
            RestoreSizeLimit(liveWidget, key == "MinimumSize", in);
    } else if (key == "BackgroundPixmap") {
        BackgroundPixmap = value;
    } else if (key == "UseBackgroundPixmap") {
        UseBackgroundPixmap = IsTrue(value);
        ApplyBackgroundPixmap();
    } else if (key == "AdjustSize") {
        AdjustSize = IsTrue(value);
        if (AdjustSize && UseBackgroundPixmap && liveWidget && !backgroundPixmapSize.isEmpty())
            liveWidget->setFixedSize(backgroundPixmapSize);
    } else if (key == "ReadPixmapFromData") {
        ReadPixmapFromData = IsTrue(value);
    } else if (key == "DataVarName") {
        DataVarName = value;
    } else if (key == "DataLenName") {
        DataLenName = value;
    } else if (key == "FocusPolicy") {
        focusPolicy = StringToFocusPolicy(value);
    } else if (key == "BackgroundMode") {
        const int mode = StringToBackgroundMode(value);
        if (mode > 1)
            SetBackgroundMode(mode);
    } else if (key == "FontPropagation") {
        fontPropagation = StringToPropagationMode(value);
    } else if (key == "PalettePropagation") {
        palettePropagation = StringToPropagationMode(value);
    } else {
        return false;
    }
    return true;
}

void DlgWidget::GenerateCommonStatements(QTextStream& s, const QString& prefix)
{
    const QRect geometry = liveWidget ? liveWidget->geometry() : QRect();
    const QSize minimum = liveWidget ? liveWidget->minimumSize() : QSize(0, 0);
    const QSize maximum = liveWidget ? liveWidget->maximumSize() : QSize(OldMaximumSize, OldMaximumSize);
    s << prefix << "setGeometry( " << geometry.x() << ", " << geometry.y() << ", " << geometry.width() << ", "
      << geometry.height() << " );\n";
    s << prefix << "setMinimumSize( " << ClampToOldCoord(minimum.width()) << ", "
      << ClampToOldCoord(minimum.height()) << " );\n";
    s << prefix << "setMaximumSize( " << ClampToOldCoord(maximum.width()) << ", "
      << ClampToOldCoord(maximum.height()) << " );\n";

    if (HasOwnPalette()) {
        s << "\t{\n";
        s << colorGroupCode("normal", ownPalette->normal());
        s << colorGroupCode("disabled", ownPalette->disabled());
        s << colorGroupCode("active", ownPalette->active());
        s << "\t\tQPalette palette( normal, disabled, active );\n";
        s << "\t" << prefix << "setPalette( palette );\n";
        s << "\t}\n";
    }
    if (HasOwnFont()) {
        const DlgFont& font = *ownFont;
        s << "\t{\n";
        s << "\t\tQFont font( \"" << Literal(font.family) << "\", " << font.pointSize << ", " << font.weight
          << ", " << (font.italic ? 1 : 0) << " );\n";
        if (font.underline)
            s << "\t\tfont.setUnderline( TRUE );\n";
        if (font.strikeOut)
            s << "\t\tfont.setStrikeOut( TRUE );\n";
        if (font.fixedPitch)
            s << "\t\tfont.setFixedPitch( TRUE );\n";
        s << "\t\tfont.setStyleHint( (QFont::StyleHint)" << font.styleHint << " );\n";
        s << "\t\tfont.setCharSet( (QFont::CharSet)" << font.charSet << " );\n";
        s << "\t" << prefix << "setFont( font );\n";
        s << "\t}\n";
    }
    if (UseBackgroundPixmap) {
        s << "\n\t{\n\t\tQPixmap pixmap;\n";
        if (ReadPixmapFromData) {
            if (!addToProject) {
                s.flush();
                const QPixmap image(BackgroundPixmap);
                if (QIODevice* device = s.device()) {
                    WritePixmapSource(image, DataVarName, DataLenName, device);
                } else {
                    QBuffer buffer;
                    buffer.open(QIODevice::WriteOnly);
                    WritePixmapSource(image, DataVarName, DataLenName, &buffer);
                    s << QString::fromUtf8(buffer.data());
                }
            }
            s << "\t\tpixmap.loadFromData( " << DataVarName << " , " << DataLenName << " );\n";
        } else {
            s << "\t\tpixmap.load( \"" << Literal(BackgroundPixmap) << "\" );\n";
        }
        if (qobject_cast<QAbstractButton*>(liveWidget))
            s << "\t" << prefix << "setPixmap( pixmap );\n\t}\n";
        else
            s << "\t" << prefix << "setBackgroundPixmap( pixmap );\n\t}\n";
    }
    const QString sender = prefix.mid(1, prefix.size() - 3);
    for (const SignalConnection* connection : connections) {
        s << "\tconnect( " << sender << ", SIGNAL(" << connection->GetSignal() << "), SLOT("
          << connection->GetSlot() << ") );\n";
    }
    s << prefix << "setFocusPolicy( QWidget::" << FocusPolicyToString(focusPolicy) << " );\n";
    if (backgroundMode > 1)
        s << prefix << "setBackgroundMode( QWidget::" << BackgroundModeToString(backgroundMode) << " );\n";
    s << prefix << "setFontPropagation( QWidget::" << PropagationModeToString(fontPropagation) << " );\n";
    s << prefix << "setPalettePropagation( QWidget::" << PropagationModeToString(palettePropagation)
      << " );\n";
}
