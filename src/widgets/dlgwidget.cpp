/*
 * Holds what the editor's widget models share: name, geometry, size limits, palette, font, bitmap,
 * signal connections and layout state. The model is authoritative and may exist without a live
 * widget; Show methods copy it to the live one, and TakeLiveGeometry copies a position and size
 * back. Restoring runs from the most derived RestoreKeyValue down to RestoreCommonKey, saving ends
 * in SaveCommonKeys, and generating starts with GenerateCommonStatements. Model geometry is in the
 * coordinates of the editing widget, so code that deals with layout containers maps points between
 * the two.
 */
#include "widgets/dlgwidget.h"

#include "codegen/cppliteral.h"
#include "documents/enumnames.h"
#include "documents/propertyforms.h"
#include "pixmap/writepixmapsource.h"
#include "properties/propertypages.h"
#include "resources/bmpencoder.h"
#include "shell/icontable.h"
#include "shell/safefile.h"
#include "widgets/widgettype.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QScopedValueRollback>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <memory>

using namespace DlgText;

namespace {

// Keeps a coordinate within 16 signed bits: 40000 becomes 32767.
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

// Maps a background mode to the palette role that paints it. Modes without a case of their own, 4
// among them, give Window, which is why ShowBackgroundMode treats 4 as the plain background.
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

// Reads whitespace-separated integers as QTextStream does with its default
// base (a leading "0x" is hexadecimal, "0b" binary, "0" octal): a number that
// cannot be read gives 0, leaves the text where it stopped and, as the
// stream's status, marks the reader failed for good. Restoring reads up to
// four numbers per widget key this way without building a stream for each.
class IntReader
{
public:
    explicit IntReader(const QString& text) : text(text) {}

    // Returns 0 for a number it cannot read and does not skip the bad text, so later calls fail at
    // the same place: "10 abc 30 40" gives 10, 0, 0, 0.
    int next()
    {
        const int number = parse();
        if (!parsed)
            failed = true;
        return number;
    }

    // Takes the next number into value unless it, or one before it, could not be read.
    void readInto(int& value)
    {
        const int number = next();
        if (!failed)
            value = number;
    }

private:
    int parse()
    {
        parsed = false;
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        qulonglong value = 0;
        if (at >= text.size())
            return 0;
        const QChar first = text.at(at);
        // A leading 0 picks the base by the next character: "0x10" is 16, "0b101" is 5 and "010"
        // is 8, while "09" and a lone "0" fall through to the decimal branch.
        if (first == u'0' && at + 1 < text.size()) {
            const QChar second = text.at(at + 1).toLower();
            if (second == u'x')
                return digits(at + 2, 16, 0);
            if (second == u'b')
                return digits(at + 2, 2, 2);
            if (second >= u'0' && second <= u'7')
                return digits(at + 1, 8, 1);
        }
        if (first == u'-' || first == u'+' || first.isDigit()) {
            int i = at;
            int count = 0;
            if (!first.isDigit())
                ++i;
            while (i < text.size() && text.at(i).isDigit()) {
                value = value * 10 + qulonglong(text.at(i).digitValue());
                ++i;
                ++count;
            }
            // A lone sign is consumed, as the stream does.
            at = i;
            if (count == 0)
                return 0;
            if (first == u'-') {
                qlonglong negative = qlonglong(value);
                if (negative > 0)
                    negative = -negative;
                value = qulonglong(negative);
            }
            parsed = true;
            // Only the low 32 bits survive, so 4294967297 reads as 1; callers clamp the result
            // afterwards.
            return int(value);
        }
        return 0;
    }

    // Digits of base after a prefix; without any, the last prefixLength
    // characters of the prefix stay unread (the stream gives a binary prefix
    // back, but not a hexadecimal one).
    int digits(int from, int base, int prefixLength)
    {
        qulonglong value = 0;
        int i = from;
        for (; i < text.size(); ++i) {
            const ushort c = text.at(i).toLower().unicode();
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            // A digit too large for the base ends the number: in "0b102" the reader takes binary
            // 10, which is 2, and stops before the last character.
            if (digit < 0 || digit >= base)
                break;
            value = value * qulonglong(base) + qulonglong(digit);
        }
        if (i == from) {
            // With no digits after it, "0b" is left unread from its 0 onwards, while "0x" has been
            // passed.
            at = from - prefixLength;
            return 0;
        }
        at = i;
        parsed = true;
        return int(value);
    }

    // A reference, not a copy: the text must outlive the reader.
    const QString& text;
    int at = 0;
    bool parsed = false;
    bool failed = false;
};

// Builds one QColorGroup declaration for the generated code. The text between two colours closes
// one QColor and opens the next, so the colours must come in role order, which is the order of the
// constructor's arguments.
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

// The caller's key includes the opening brace, as in "Name {", and this adds the closing one, so
// the two have to match.
void WriteKey(QTextStream& s, const char* key, const QString& value)
{
    s << "\t\t" << key;
    WriteText(s, value) << "}\n";
}

void WriteKey(QTextStream& s, const char* key, int value)
{
    WriteKey(s, key, QString::number(value));
}

// Booleans need this form: passed to the int form of WriteKey they would be written as 1 or 0, and
// IsTrue would read both as false.
void WriteBoolKey(QTextStream& s, const char* key, bool value)
{
    WriteKey(s, key, Bool(value));
}

QString Bool(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// An exact comparison: "true" and "1" both count as false.
bool IsTrue(const QString& value)
{
    return value == QLatin1String("TRUE");
}

// Decimal only, and 0 for text that is no number; unlike IntReader it does not accept "0x10".
int ToInt(const QString& value)
{
    return value.toInt();
}

void Statement(QTextStream& s, const QString& prefix, const QString& text)
{
    s << prefix << text << "\n";
}

void TextStatement(QTextStream& s, const QString& prefix, const char* call, const QString& text)
{
    s << prefix << call << "( ";
    CppLiteral::WriteQuoted(s, text);
    s << " );\n";
}

} // namespace DlgText

DlgWidget::DlgWidget(int type) : type(type) {}

DlgWidget::~DlgWidget()
{
    // The connections belong to this object; RestoreCommonKey allocates one for each Signal key.
    // The live widget is not deleted here.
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
    // A page that cannot be created adds neither widget nor title, so the two lists keep matching
    // by index.
    if (QWidget* widget = PropertyPages::CreatePage(page, this, parent, name)) {
        pages.append(widget);
        titles.append(title);
    }
}

void DlgWidget::SaveProperties(QTextStream& s, bool)
{
    SaveCommonKeys(s);
}

// The end of the chain of overrides: false from here means that no class knew the key.
bool DlgWidget::RestoreKeyValue(const QString& key, const QString& value, bool)
{
    return RestoreCommonKey(key, value);
}

void DlgWidget::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>&)
{
    GenerateCommonStatements(s, prefix);
}

void DlgWidget::GeneratePostCreation(QTextStream&, const QString&, const QList<DlgWidget*>&) {}

// Writes the line that creates the widget, with the class name of the derived type, the parent
// expression and then the widget's name as constructor arguments.
void DlgWidget::GenerateCreation(QTextStream& s, const QString& variable, const QString& parent)
{
    s << "\t" << variable << " = new " << GetWidgetClassName() << "( " << parent << ", ";
    CppLiteral::WriteQuotedOrNull(s, GetName());
    s << " );\n";
}

void DlgWidget::GetSignals(QStringList&) {}

int DlgWidget::EditProperties()
{
    const int result = PropertyPages::RunWidgetPropDialog(this);
    // Asks for a repaint whatever the dialog returned.
    if (liveWidget)
        liveWidget->update();
    return result;
}

namespace {

// The pairs of a widget block as the reader hands them over: a key, and the
// text from the "{" after it to the next "}", line ends and tabs as blanks.
QList<std::pair<QString, QString>> blockPairs(const QString& text)
{
    QList<std::pair<QString, QString>> pairs;
    qsizetype at = 0;
    while (at < text.size()) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        const qsizetype open = text.indexOf(QLatin1Char('{'), at);
        // Text without a further complete pair of braces ends the list; what was read before it is
        // kept. A block of "Rect {1 2 3 4}" gives the key Rect and the value "1 2 3 4".
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        QString value = text.mid(open + 1, close - open - 1);
        for (QChar& c : value)
            if (c == u'\n' || c == u'\r' || c == u'\t')
                c = u' ';
        pairs.append({text.mid(at, open - at).trimmed(), value});
        at = close + 1;
    }
    return pairs;
}

// The pairs AppendReadPair joined: each text after its length, so that no
// two lists of pairs run together.
QList<std::pair<QString, QString>> readPairList(const QString& pairs)
{
    QList<std::pair<QString, QString>> list;
    qsizetype at = 0;
    const auto text = [&pairs, &at](QString& into) {
        if (at + 2 > pairs.size())
            return false;
        // The length fills two characters, low half first, so any text can follow without
        // escaping: "Name" is stored as 4, 0 and then its four letters.
        const qsizetype length =
            qsizetype(pairs.at(at).unicode()) | (qsizetype(pairs.at(at + 1).unicode()) << 16);
        at += 2;
        // A length that reaches beyond the end stops the reading, and a key without its value is
        // dropped.
        if (length > pairs.size() - at)
            return false;
        into = pairs.mid(at, length);
        at += length;
        return true;
    };
    QString key;
    QString value;
    while (text(key) && text(value))
        list.append({key, value});
    return list;
}

} // namespace

// Keeps the pairs a widget was read from. The flag, not the text, decides in NewLiveTwin whether
// they are replayed instead of a freshly saved block.
void DlgWidget::SetReadLook(int number, const QString& pairs)
{
    readLook = number;
    readPairs = pairs;
    readPairsKept = true;
}

void DlgWidget::AppendReadPair(QString& pairs, const QString& key, const QString& value)
{
    for (const QString* text : {&key, &value}) {
        // The counterpart of readPairList: a text of 70000 characters is stored as 4464 and 1,
        // since 65536 + 4464 = 70000.
        pairs += QChar(char16_t(text->size() & 0xffff));
        pairs += QChar(char16_t(text->size() >> 16));
        pairs += *text;
    }
}

// Gives a model without a live widget one later on. A temporary twin builds it, and this object
// then takes the widget over; with a live widget present, or no parent, nothing happens.
void DlgWidget::CreateLiveView(QWidget* parent)
{
    if (liveWidget || !parent)
        return;
    const std::unique_ptr<DlgWidget> maker = NewLiveTwin(parent);
    if (!maker)
        return;
    liveWidget = maker->liveWidget.data();
    editingWidget = parent;
    // The twin lets go of the widget before it is destroyed, so that just one model refers to it.
    maker->liveWidget = nullptr;
    maker->editingWidget = nullptr;
    ShowGeometry();
}

// Creates a second model of the same type with a live widget and brings it to this model's state
// by replaying keys. Returns null when no live widget came of it.
std::unique_ptr<DlgWidget> DlgWidget::NewLiveTwin(QWidget* parent)
{
    // An unnamed widget's twin would take a number from its type's counter,
    // and the next widget read would be named otherwise than in the editor.
    int* counter = WidgetTypes::NameCounter(type);
    const int counted = counter ? *counter : 0;
    std::unique_ptr<DlgWidget> twin(CreateDlgWidget(parent, type, &name));
    if (twin && twin->liveWidget) {
        QList<std::pair<QString, QString>> keys;
        if (readPairsKept) {
            keys = readPairList(readPairs);
        } else {
            QString block;
            QTextStream stream(&block);
            SaveProperties(stream, false);
            stream.flush();
            keys = blockPairs(block);
        }
        // Passing true runs the name counters as in a normal read; the count saved above is put
        // back at the end.
        for (const auto& [key, value] : keys)
            twin->RestoreKeyValue(key, value, true);
        // Copied directly because replaying can alter them: a width of 0, for instance, is raised
        // to 1 when Rect is read.
        twin->SetName(name);
        twin->geometry = geometry;
        twin->minimumSize = minimumSize;
        twin->maximumSize = maximumSize;
        twin->ShowGeometry();
    } else {
        twin.reset();
    }
    if (counter)
        *counter = counted;
    return twin;
}

// Gives a model without a live widget the place a layout worked out for it. The rectangle is kept
// in the parent's coordinates for the generated code, and geometry gets the same place in the
// coordinates of the surface.
void DlgWidget::TakeStandInPlace(QWidget* surface, QWidget* parent, const QRect& inParent,
                                 const QSize& minimum, const QSize& maximum)
{
    if (liveWidget || !parent || !surface)
        return;
    standInParent = parent;
    standInRect = inParent;
    geometry = OldRect(inParent, parent == surface
                                     ? inParent.topLeft()
                                     : surface->mapFromGlobal(parent->mapToGlobal(inParent.topLeft())));
    minimumSize = QSize(ClampToOldCoord(minimum.width()), ClampToOldCoord(minimum.height()));
    maximumSize = QSize(ClampToOldCoord(maximum.width()), ClampToOldCoord(maximum.height()));
}

// Without a live widget, the parent noted by TakeStandInPlace answers, but only while the widget
// is in a layout.
QWidget* DlgWidget::GetLiveParent() const
{
    if (liveWidget)
        return liveWidget->parentWidget();
    return inLayout ? standInParent.data() : nullptr;
}

QPoint DlgWidget::GetDialogPos() const
{
    // A live layout places the widgets it holds.
    if (inLayout && liveWidget)
        return GetRect(liveWidget).topLeft();
    return geometry.topLeft();
}

QRect DlgWidget::GetRect(QWidget* w) const
{
    if (!w)
        return QRect();
    if (!editingWidget)
        return OldRect(w->geometry(), w->geometry().topLeft());
    // Mapping through global coordinates works however deeply the widget is nested in layout
    // containers.
    return OldRect(w->geometry(), editingWidget->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))));
}

QRect DlgWidget::OldRect(const QRect& live, const QPoint& topLeft)
{
    // A layout given absurd borders or sizes can place a live widget across
    // the whole int range, where QRect::width() overflows: the extent is
    // taken in 64 bits and clamped to the old toolkit's coordinates first.
    const qint64 width = qint64(live.right()) - live.left() + 1;
    const qint64 height = qint64(live.bottom()) - live.top() + 1;
    return QRect(QPoint(ClampToOldCoord(topLeft.x()), ClampToOldCoord(topLeft.y())),
                 QSize(int(std::clamp<qint64>(width, 0, OldMaximumSize)),
                       int(std::clamp<qint64>(height, 0, OldMaximumSize))));
}

// A name built from the widget's name is not stored, so it follows a later renaming; a Variable
// that was set does not.
QString DlgWidget::GetVariableName() const
{
    if (!Variable.isEmpty())
        return Variable;
    return "paneforge_" + GetName();
}

void DlgWidget::SetName(const QString& newName)
{
    name = newName;
    if (liveWidget)
        liveWidget->setObjectName(newName);
}

void DlgWidget::SetGeometry(const QRect& rect)
{
    // The minimum is applied last and wins if the limits cross: a width of 50 with maximum 60 and
    // minimum 80 becomes 80.
    geometry = QRect(rect.topLeft(), rect.size().boundedTo(maximumSize).expandedTo(minimumSize));
    ShowGeometry();
}

void DlgWidget::Move(const QPoint& position)
{
    geometry.moveTopLeft(position);
    ShowGeometry();
}

void DlgWidget::Resize(const QSize& size)
{
    SetGeometry(QRect(geometry.topLeft(), size));
}

void DlgWidget::SetMinimumSize(const QSize& size)
{
    minimumSize = size;
    // Grows the widget only when the new minimum needs it, and lowering the minimum never shrinks
    // it: 100 by 30 with a minimum of 120 by 20 becomes 120 by 30.
    if (size.width() > geometry.width() || size.height() > geometry.height())
        geometry.setSize(geometry.size().expandedTo(size).boundedTo(maximumSize).expandedTo(minimumSize));
    ShowGeometry();
}

void DlgWidget::SetMaximumSize(const QSize& size)
{
    maximumSize = size;
    // The reverse case: 100 by 30 with a maximum of 80 by 50 becomes 80 by 30, unless the minimum
    // demands more.
    if (size.width() < geometry.width() || size.height() < geometry.height())
        geometry.setSize(geometry.size().boundedTo(size).expandedTo(minimumSize));
    ShowGeometry();
}

void DlgWidget::SetFixedSize(const QSize& size)
{
    minimumSize = size;
    maximumSize = size;
    SetGeometry(QRect(geometry.topLeft(), size));
}

// Both limits meet at the width and pull the geometry along from either side: a width of 100 fixed
// at 150 grows in the first call, one fixed at 60 shrinks in the second. The height limits stay.
void DlgWidget::SetFixedWidth(int width)
{
    SetMinimumSize(QSize(width, minimumSize.height()));
    SetMaximumSize(QSize(width, maximumSize.height()));
}

void DlgWidget::SetFixedHeight(int height)
{
    SetMinimumSize(QSize(minimumSize.width(), height));
    SetMaximumSize(QSize(maximumSize.width(), height));
}

// Turns a point in the live widget's parent into one on the editing widget; where these are the
// same, or one is missing, the point is returned unchanged.
QPoint DlgWidget::DialogPoint(const QPoint& inParent) const
{
    QWidget* parent = liveWidget ? liveWidget->parentWidget() : nullptr;
    if (!editingWidget || !parent || parent == editingWidget)
        return inParent;
    return editingWidget->mapFromGlobal(parent->mapToGlobal(inParent));
}

void DlgWidget::ShowGeometry()
{
    if (!liveWidget)
        return;
    // The live widget's resize while it takes the new limits one by one must
    // not be taken back into the model half shown.
    const QScopedValueRollback<bool> showing(showingGeometry, true);
    // The limits go before the geometry, since Qt cuts a new size to the limits in force at that
    // moment.
    liveWidget->setMinimumSize(minimumSize);
    liveWidget->setMaximumSize(maximumSize);
    QPoint topLeft = geometry.topLeft();
    // Inside a layout's container the live widget stands in the container's coordinates.
    QWidget* parent = liveWidget->parentWidget();
    if (editingWidget && parent && parent != editingWidget)
        topLeft = parent->mapFromGlobal(editingWidget->mapToGlobal(topLeft));
    liveWidget->setGeometry(QRect(topLeft, geometry.size()));
}

// The way back from the live widget to the model, for sizes that a layout decided. It does nothing
// while ShowGeometry runs.
void DlgWidget::TakeLiveGeometry()
{
    if (!liveWidget || showingGeometry)
        return;
    geometry = GetRect(liveWidget);
    const QSize minimum = liveWidget->minimumSize();
    const QSize maximum = liveWidget->maximumSize();
    // Qt's own default maximum, 16777215, is far larger than the old toolkit's coordinates, so the
    // limits are clamped like the position.
    minimumSize = QSize(ClampToOldCoord(minimum.width()), ClampToOldCoord(minimum.height()));
    maximumSize = QSize(ClampToOldCoord(maximum.width()), ClampToOldCoord(maximum.height()));
}

// Moves the live widget into the layout's container, or to the editing widget if there is none,
// keeping its place on screen. The signal is sent with or without a live widget.
void DlgWidget::EnterLayout(QWidget* container)
{
    inLayout = true;
    if (liveWidget) {
        QWidget* target = container ? container : editingWidget.data();
        if (target && liveWidget->parentWidget() != target) {
            // Worked out before setParent, which changes what the widget's position refers to and
            // also hides it, hence the show afterwards.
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

void DlgWidget::PrepareForLayout() {}

void DlgWidget::LeaveLayout()
{
    inLayout = false;
    // Its size limits change below: it is no longer as read.
    readLook = -1;
    // While the application shuts down only the flags change: no widget is moved and no signal is
    // sent.
    if (QCoreApplication::closingDown())
        return;
    if (liveWidget && editingWidget) {
        if (liveWidget->parentWidget() != editingWidget) {
            const QPoint place = editingWidget->mapFromGlobal(liveWidget->mapToGlobal(QPoint(0, 0)));
            liveWidget->setParent(editingWidget);
            liveWidget->move(place);
        }
        liveWidget->show();
        // Where the layout put it is where it stays, at least a pixel wide and
        // high, as a dialog file can give a free widget.
        TakeLiveGeometry();
        geometry.setSize(geometry.size().expandedTo(QSize(1, 1)));
    } else if (standInParent) {
        // Without a live widget it took its place from the layout already.
        geometry.setSize(geometry.size().expandedTo(QSize(1, 1)));
    }
    standInParent = nullptr;
    // The limits that applied in the layout are dropped. This comes after TakeLiveGeometry, which
    // would otherwise copy the widget's old limits back over them.
    minimumSize = QSize(0, 0);
    maximumSize = QSize(OldMaximumSize, OldMaximumSize);
    ShowGeometry();
    emit LayoutStatusChanged(this);
}

// Clears the list first because the GetSignals overrides only append.
void DlgWidget::FillSignalList(QStringList& list)
{
    list.clear();
    GetSignals(list);
}

// Stores the settings and nothing more; showing them takes a call of ApplyBackgroundPixmap. The
// parameter addToProject hides the member, hence the explicit this.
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

// The live widget decides if there is one; otherwise the type does, so that the generated code can
// be right without any live widget.
bool DlgWidget::ShowsAsButton() const
{
    if (liveWidget)
        return qobject_cast<QAbstractButton*>(liveWidget) != nullptr;
    return type == Button || type == CheckBox || type == PushButton || type == RadioButton;
}

QPixmap DlgWidget::PixmapInUse() const
{
    if (!UseBackgroundPixmap || BackgroundPixmap.isEmpty())
        return QPixmap();
    return QPixmap::fromImage(BackgroundImage());
}

QImage DlgWidget::BackgroundImage(QString* reason) const
{
    // Read through SafeFile: a FIFO named as the bitmap is never waited on.
    QImage image;
    QString why;
    if (!SafeFile::ReadImage(BackgroundPixmap, &image, &why)) {
        if (reason)
            *reason = why;
        return QImage();
    }
    return image;
}

// Returns an empty text when nothing is wrong or when no bitmap arrays are to be generated;
// otherwise a phrase saying why they cannot be.
QString DlgWidget::BitmapDataProblem() const
{
    if (!UseBackgroundPixmap || !ReadPixmapFromData || addToProject)
        return QString();
    if (BackgroundPixmap.isEmpty())
        return QStringLiteral("it names no bitmap file");
    QString reason;
    const QImage image = BackgroundImage(&reason);
    if (image.isNull())
        return QStringLiteral("the bitmap file %1 cannot be read: %2").arg(BackgroundPixmap, reason);
    // As the generated code's arrays are made.
    if (EncodeBmp(QPixmap::fromImage(image).toImage()).isEmpty())
        return QStringLiteral("the bitmap file %1 cannot be encoded as BMP").arg(BackgroundPixmap);
    return QString();
}

void DlgWidget::ShowButtonLabel(QAbstractButton* button, const QPixmap& pixmap) const
{
    button->setIcon(pixmap);
    // Without this Qt would shrink a larger pixmap to the style's icon size. A null pixmap clears
    // the icon and leaves the size as it was.
    if (!pixmap.isNull())
        button->setIconSize(pixmap.size());
}

void DlgWidget::ApplyBackgroundPixmap()
{
    // Runs before the check for a bitmap in use, so that a button whose bitmap was switched off
    // gets its label cleared. The remembered bitmap size stays untouched for buttons.
    if (auto* button = qobject_cast<QAbstractButton*>(liveWidget)) {
        ShowButtonLabel(button, PixmapInUse());
        return;
    }
    if (BackgroundPixmap.isEmpty() || !UseBackgroundPixmap)
        return;
    if (!liveWidget) {
        // Only its size matters to the model; a button shows it as its label
        // and keeps its own size.
        if (!ShowsAsButton()) {
            // A QImage is enough to learn the size and, unlike a QPixmap, needs no GUI
            // application.
            const QImage image = BackgroundImage();
            backgroundPixmapSize = image.isNull() ? QSize() : image.size();
        }
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(BackgroundImage());
    QPalette palette = liveWidget->palette();
    palette.setBrush(liveWidget->backgroundRole(), QBrush(pixmap));
    liveWidget->setPalette(palette);
    // Called after the palette has its bitmap brush, because the fill decision there looks for a
    // texture in that brush.
    ShowBackgroundMode();
    // An unreadable file leaves no bitmap to size the widget by.
    backgroundPixmapSize = pixmap.isNull() ? QSize() : pixmap.size();
}

const DlgWidget::LaterSizeCheck* DlgWidget::laterSizeCheck = nullptr;

// Fits the widget to its content unless the check, if one is installed, says that a size read
// later will replace this one; measuring is skipped then.
void DlgWidget::ResizeToMeasured()
{
    // The size goes before anything could see it: a later Rect sets the
    // whole geometry, and nothing read in between looks at it.
    if (laterSizeCheck && (*laterSizeCheck)())
        return;
    Resize(MeasuredContentSize());
}

// Measuring uses widgets, which need a full QApplication and not merely a core or GUI application.
bool DlgWidget::CanMeasure()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Gives a widget used for measuring the same font and limits as the model, so that its size comes
// out as the live one's would.
void DlgWidget::PrepareMeasuring(QWidget* widget) const
{
    if (ownFont)
        widget->setFont(ownFont->toQFont());
    widget->setMinimumSize(minimumSize);
    widget->setMaximumSize(maximumSize);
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
    if (!liveWidget)
        return;
    // Modes up to 2 leave the live widget's role alone. The role is set first because the brush
    // lookup below depends on it.
    if (backgroundMode > 2)
        liveWidget->setBackgroundRole(backgroundRole(backgroundMode));
    // The old toolkit erased every widget with the colour of its mode; Qt 6
    // fills a child only when asked to. It is asked wherever that colour is
    // not the surface's own (the widget's palette, or a role other than the
    // background) and wherever a background bitmap is shown; a widget that
    // fills its background for reasons of its own is left to do so.
    const bool bitmapShown = !liveWidget->palette().brush(liveWidget->backgroundRole()).texture().isNull();
    const bool fill = bitmapShown || (backgroundMode > 2 && (HasOwnPalette() || backgroundMode != 4));
    if (fill || fillingBackground)
        liveWidget->setAutoFillBackground(fill);
    // Remembers whether the fill was switched on here, so that only such a fill is switched off
    // again. Mode 8 fills with Mid; going back to mode 4 without an own palette or bitmap turns it
    // off once, and later calls leave it alone.
    fillingBackground = fill;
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
    // An own palette can change whether the background must be filled, even with the mode
    // unchanged.
    ShowBackgroundMode();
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
    ShowBackgroundMode();
}

void DlgWidget::ResetFont()
{
    ownFont.reset();
    if (liveWidget)
        liveWidget->setFont(QFont());
}

// A palette equal to the application's counts as none, so it is neither saved nor generated
// although GetPalette returns it.
bool DlgWidget::HasOwnPalette() const
{
    return ownPalette && *ownPalette != ApplicationPalette();
}

bool DlgWidget::HasOwnFont() const
{
    return ownFont && *ownFont != ApplicationFont();
}

// The live widget comes first, followed by its children at every depth.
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
    if (live) {
        // A module's widget may have named its live widget itself.
        if (name.isEmpty())
            name = live->objectName();
        else
            SetName(name);
        // Set explicitly, or a child would take its Qt 6 size hint when first shown.
        ShowGeometry();
    }
    RegisterLiveWidgetName(live);
    // The widgets are there to be edited, not typed into, so none takes the focus. The policy the
    // designer chose stays in focusPolicy and is what gets saved.
    for (QWidget* widget : GetLiveWidgets())
        widget->setFocusPolicy(Qt::NoFocus);
    ShowBackgroundMode();
}

void DlgWidget::SaveCommonKeys(QTextStream& s)
{
    const QRect& rect = geometry;
    s << "\t\tRect {" << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' ' << rect.height() << "}\n";
    WriteKey(s, "Name {", name);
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
    s << "\t\tMinimumSize {" << minimumSize.width() << ' ' << minimumSize.height() << "}\n";
    s << "\t\tMaximumSize {" << maximumSize.width() << ' ' << maximumSize.height() << "}\n";
    // These three keys must stay in this order: restoring UseBackgroundPixmap loads the file named
    // just before, and AdjustSize then needs the bitmap size found by that.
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
    if (key == QLatin1String("Name")) {
        SetName(value);
    } else if (key == QLatin1String("Rect")) {
        IntReader in(value);
        // Read one by one in separate declarators, which run left to right; as arguments of a
        // single call their order would be unspecified. A value of "10 20" leaves the sizes at 0,
        // and clampExtent raises them to 1.
        const int x = in.next(), y = in.next(), w = in.next(), h = in.next();
        SetGeometry(QRect(clampCoord(x), clampCoord(y), clampExtent(w, 1), clampExtent(h, 1)));
    } else if (key == QLatin1String("Variable")) {
        Variable = value;
    } else if (key == QLatin1String("Palette")) {
        QString copy = value;
        QTextStream in(&copy, QIODevice::ReadOnly);
        DlgPalette palette;
        in >> palette;
        SetPalette(palette);
    } else if (key == QLatin1String("Font")) {
        QString copy = value;
        QTextStream in(&copy, QIODevice::ReadOnly);
        DlgFont font;
        in >> font;
        SetFont(font);
    } else if (key == QLatin1String("Signal")) {
        // The object passes to connections and is deleted with the widget; repeated Signal keys
        // add up.
        auto* connection = new SignalConnection;
        connection->FromText(value);
        connections.append(connection);
    } else if (key == QLatin1String("MinimumSize") || key == QLatin1String("MaximumSize")) {
        RestoreSizeLimit(key == QLatin1String("MinimumSize"), value);
    } else if (key == QLatin1String("BackgroundPixmap")) {
        BackgroundPixmap = value;
    } else if (key == QLatin1String("UseBackgroundPixmap")) {
        UseBackgroundPixmap = IsTrue(value);
        ApplyBackgroundPixmap();
    } else if (key == QLatin1String("AdjustSize")) {
        AdjustSize = IsTrue(value);
        // Fixing the size needs a bitmap that was loaded and measured. An unreadable one leaves an
        // empty size, and the geometry from the file stands.
        if (AdjustSize && UseBackgroundPixmap && !backgroundPixmapSize.isEmpty())
            SetFixedSize(backgroundPixmapSize);
    } else if (key == QLatin1String("ReadPixmapFromData")) {
        ReadPixmapFromData = IsTrue(value);
    } else if (key == QLatin1String("DataVarName")) {
        DataVarName = value;
    } else if (key == QLatin1String("DataLenName")) {
        DataLenName = value;
    } else if (key == QLatin1String("FocusPolicy")) {
        focusPolicy = StringToFocusPolicy(value);
    } else if (key == QLatin1String("BackgroundMode")) {
        const int mode = StringToBackgroundMode(value);
        // Modes 0 and 1 do not replace what the type preset, such as the slider's 8.
        if (mode > 1)
            SetBackgroundMode(mode);
    } else if (key == QLatin1String("FontPropagation")) {
        fontPropagation = StringToPropagationMode(value);
    } else if (key == QLatin1String("PalettePropagation")) {
        palettePropagation = StringToPropagationMode(value);
    } else {
        return false;
    }
    return true;
}

// A number that is missing or unreadable leaves the limit as it was. The
// limit just read holds and the other one gives way, so that the limits never
// cross: crossed limits let the order of the keys decide the widget's size,
// and a file would not read back as it was saved.
void DlgWidget::RestoreSizeLimit(bool minimum, const QString& value)
{
    QSize limit = minimum ? minimumSize : maximumSize;
    int w = limit.width(), h = limit.height();
    IntReader in(value);
    in.readInto(w);
    in.readInto(h);
    if (minimum) {
        limit = QSize(clampExtent(w, 0), clampExtent(h, 0));
        // Widens the maximum before the minimum is set: a maximum of 50 by 50 and a new minimum of
        // 80 by 20 end as 80 by 50 and 80 by 20.
        SetMaximumSize(maximumSize.expandedTo(limit));
        SetMinimumSize(limit);
    } else {
        limit = QSize(clampExtent(w, 1), clampExtent(h, 1));
        // The other way round: a minimum of 80 by 20 and a new maximum of 60 by 40 end as 60 by 20
        // and 60 by 40.
        SetMinimumSize(minimumSize.boundedTo(limit));
        SetMaximumSize(limit);
    }
}

void DlgWidget::GenerateCommonStatements(QTextStream& s, const QString& prefix)
{
    // A widget a live layout holds stands where the layout put it, in its container.
    QRect place = geometry;
    if (inLayout && liveWidget)
        place = OldRect(liveWidget->geometry(), liveWidget->geometry().topLeft());
    else if (inLayout && standInParent)
        place = OldRect(standInRect, standInRect.topLeft());
    s << prefix << "setGeometry( " << place.x() << ", " << place.y() << ", " << place.width() << ", "
      << place.height() << " );\n";
    s << prefix << "setMinimumSize( " << minimumSize.width() << ", " << minimumSize.height() << " );\n";
    s << prefix << "setMaximumSize( " << maximumSize.width() << ", " << maximumSize.height() << " );\n";

    if (HasOwnPalette()) {
        // The braces keep local names such as normal and palette apart when several widgets are
        // set up in one function.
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
        s << "\t\tQFont font( ";
        CppLiteral::WriteQuoted(s, font.family);
        s << ", " << font.pointSize << ", " << font.weight << ", " << (font.italic ? 1 : 0) << " );\n";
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
                // The arrays go straight to the device, so text still buffered in the stream has
                // to be written first, or it would land after them.
                s.flush();
                const QPixmap image = QPixmap::fromImage(BackgroundImage());
                bool written = false;
                if (QIODevice* device = s.device()) {
                    written = WritePixmapSource(image, DataVarName, DataLenName, device);
                } else {
                    // A stream that writes into a string has no device; the arrays are collected
                    // in a buffer and added as text.
                    QBuffer buffer;
                    buffer.open(QIODevice::WriteOnly);
                    written = WritePixmapSource(image, DataVarName, DataLenName, &buffer);
                    s << QString::fromUtf8(buffer.data());
                }
                // Without its arrays the code would not compile: the file is
                // not written. The generator checks the bitmap before it
                // writes anything (BitmapDataProblem); this catches a file
                // that changed since.
                if (!written)
                    s.setStatus(QTextStream::WriteFailed);
            }
            // Written even when addToProject leaves the arrays out, so both names must then be
            // defined elsewhere in the project.
            s << "\t\tpixmap.loadFromData( " << DataVarName << " , " << DataLenName << " );\n";
        } else {
            TextStatement(s, QStringLiteral("\t\t"), "pixmap.load", BackgroundPixmap);
        }
        if (ShowsAsButton())
            s << "\t" << prefix << "setPixmap( pixmap );\n\t}\n";
        else
            s << "\t" << prefix << "setBackgroundPixmap( pixmap );\n\t}\n";
    }
    // Takes the object out of the prefix, which must be a tab, an expression and an arrow: a tab
    // followed by "button->" has 9 characters, and the 6 from index 1 are "button".
    const QString sender = prefix.mid(1, prefix.size() - 3);
    for (const SignalConnection* connection : connections) {
        s << "\tconnect( " << sender << ", SIGNAL(" << connection->GetSignal() << "), SLOT("
          << connection->GetSlot() << ") );\n";
    }
    s << prefix << "setFocusPolicy( QWidget::" << FocusPolicyToString(focusPolicy) << " );\n";
    // Leaves out modes 0 and 1, just as restoring ignores them.
    if (backgroundMode > 1)
        s << prefix << "setBackgroundMode( QWidget::" << BackgroundModeToString(backgroundMode) << " );\n";
    s << prefix << "setFontPropagation( QWidget::" << PropagationModeToString(fontPropagation) << " );\n";
    s << prefix << "setPalettePropagation( QWidget::" << PropagationModeToString(palettePropagation)
      << " );\n";
}
