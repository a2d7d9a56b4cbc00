/*
 * Models an LCD number: digit count, small decimal point, number mode and segment style are stored
 * here, saved and restored as keys, and written out as statements. The mode is a number from 0 to
 * 3 that picks its word from one table for saved files and from another for generated code. Each
 * setter stores its value and calls ShowNumber, which brings the live QLCDNumber up to date if
 * there is one.
 */
#include "widgets/dlglcdnumber.h"

#include "documents/enumnames.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QLCDNumber>
#include <QTextStream>

#include <algorithm>

using namespace DlgText;

namespace {

// Both tables are indexed by mode without a check, so they must keep the same order, and mode must
// stay within 0 to 3.
const char* const modeWords[] = {"Hex", "Dec", "Oct", "Bin"};
const char* const modeEnumerators[] = {"HEX", "DEC", "OCT", "BIN"};

} // namespace

DlgLCDNumber::DlgLCDNumber() : DlgLCDNumber(LCDNumber) {}

DlgLCDNumber::DlgLCDNumber(int type) : DlgFrame(type)
{
    // In 0x21 the shape is 1 and the shadow 2, both in the range that ShowFrameOn accepts.
    SetDefaultFrame(0x21, 1);
}

void DlgLCDNumber::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::LCDNumberPage, "LCDNumber", "LCD Number", parent, pages, titles);
}

void DlgLCDNumber::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "LCDNumber {"
          << "\n";
    WriteKey(s, "Digits {", numDigits);
    WriteBoolKey(s, "SmallDecimalPoint {", smallDecimalPoint);
    WriteKey(s, "Mode {", QString::fromLatin1(modeWords[mode]));
    WriteKey(s, "SegmentStyle {", SegmentStyleToString(segmentStyle));
    DlgFrame::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgLCDNumber::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    // The name is only counted here; the key itself still falls through to the base class at the
    // end.
    if (mostDerived && key == "Name")
        UpdateNameCounter(value, WidgetTypes::NameCounter(LCDNumber));
    if (key == "Digits") {
        SetNumDigits(ToInt(value));
    } else if (key == "SmallDecimalPoint") {
        SetSmallDecimalPoint(IsTrue(value));
    } else if (key == "Mode") {
        // The word's position is the mode, so Bin gives 3. The match is exact; an unknown word
        // leaves the mode unchanged, and the key still counts as handled.
        for (int i = 0; i < 4; ++i) {
            if (value == QLatin1String(modeWords[i]))
                SetMode(i);
        }
    } else if (key == "SegmentStyle") {
        SetSegmentStyle(StringToSegmentStyle(value));
    } else {
        return DlgFrame::RestoreKeyValue(key, value, false);
    }
    return true;
}

QString DlgLCDNumber::GetHeaderFile()
{
    return "<qlcdnumber.h>";
}

QString DlgLCDNumber::GetWidgetClassName()
{
    return "QLCDNumber";
}

void DlgLCDNumber::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgFrame::GenerateProperties(s, prefix, widgets);
    Statement(s, prefix, "setSmallDecimalPoint( " + Bool(smallDecimalPoint) + " );");
    Statement(s, prefix, "setNumDigits( " + QString::number(numDigits) + " );");
    // The enumerator is spelled in capitals, unlike the saved word: mode 1 is saved as Dec and
    // generated as QLCDNumber::DEC.
    Statement(s, prefix, "setMode( QLCDNumber::" + QString::fromLatin1(modeEnumerators[mode]) + " );");
    Statement(s, prefix, "setSegmentStyle( QLCDNumber::" + SegmentStyleToString(segmentStyle) + " );");
}

void DlgLCDNumber::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("LCDNumber", name, WidgetTypes::NameCounter(LCDNumber), parent));
    if (parent)
        SetLiveWidget(new QLCDNumber(parent), parent);
    ShowFrame();
    ShowNumber();
}

void DlgLCDNumber::GetSignals(QStringList& list)
{
    DlgFrame::GetSignals(list);
    list << "overflow()";
}

void DlgLCDNumber::SetNumDigits(int digits)
{
    // The limited value is what gets stored, so it is also what is saved and generated: 150
    // becomes 99 and -3 becomes 0.
    numDigits = std::clamp(digits, 0, 99);
    ShowNumber();
}

void DlgLCDNumber::SetSmallDecimalPoint(bool on)
{
    smallDecimalPoint = on;
    ShowNumber();
}

void DlgLCDNumber::SetMode(int newMode)
{
    // Refusing other values here keeps the table lookups in SaveProperties and GenerateProperties
    // within their four entries.
    if (newMode < 0 || newMode > 3)
        return;
    mode = newMode;
    ShowNumber();
}

void DlgLCDNumber::SetSegmentStyle(int style)
{
    segmentStyle = style;
    ShowNumber();
}

// Sets all four values whichever one changed, so a freshly created widget and a later edit take
// the same path.
void DlgLCDNumber::ShowNumber()
{
    auto* lcd = qobject_cast<QLCDNumber*>(liveWidget);
    if (!lcd)
        return;
    lcd->setDigitCount(numDigits);
    lcd->setSmallDecimalPoint(smallDecimalPoint);
    // Qt 6 numbers the four modes as the old toolkit did.
    lcd->setMode(QLCDNumber::Mode(mode));
    lcd->setSegmentStyle(SegmentStyleToQt(segmentStyle));
}
