/*
 * Models a spin box in the dialog editor: its range, steps, prefix, suffix, special text and
 * wrapping are saved as keys, generated as C++ statements and shown on a live QSpinBox. Each
 * setter changes the model and then calls ShowSpinBox, which copies the settings over as a whole;
 * restoring a key uses the same setters. Frame settings belong to DlgFrame, but ShowFrame is
 * overridden here because the live widget is not a QFrame.
 */
#include "widgets/dlgspinbox.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QSpinBox>
#include <QTextStream>

#include <algorithm>

using namespace DlgText;

DlgSpinBox::DlgSpinBox() : DlgSpinBox(SpinBox) {}

DlgSpinBox::DlgSpinBox(int type) : DlgFrame(type)
{
    // The default frame and focus policy of this type, set before any key is restored, so that a
    // file can replace them.
    SetDefaultFrame(0x32, 2);
    focusPolicy = 3;
}

void DlgSpinBox::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::SpinBoxPage, "SpinBox", "Spin Box", parent, pages, titles);
}

void DlgSpinBox::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "SpinBox {"
          << "\n";
    // The minimum must be written before the maximum. SetRange raises a maximum below the current
    // minimum, so a range of -10 to -5 read maximum first would become 0 to 0 and then -10 to 0.
    WriteKey(s, "MinValue {", minValue);
    WriteKey(s, "MaxValue {", maxValue);
    WriteKey(s, "Step {", lineStep);
    WriteKey(s, "Prefix {", prefix);
    WriteKey(s, "Suffix {", suffix);
    WriteKey(s, "SpecialValue {", specialValue);
    WriteBoolKey(s, "Wrapping {", wrapping);
    DlgFrame::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgSpinBox::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(SpinBox));
    // Each half of the range is set together with the other half as it stands: minimum 200 against
    // the default maximum 99 gives 200 to 200, and a following maximum of 300 gives 200 to 300.
    if (key == QLatin1String("MinValue"))
        SetRange(ToInt(value), maxValue);
    else if (key == QLatin1String("MaxValue"))
        SetRange(minValue, ToInt(value));
    else if (key == QLatin1String("Step"))
        SetSteps(ToInt(value), pageStep);
    else if (key == QLatin1String("Prefix"))
        SetPrefix(value);
    else if (key == QLatin1String("Suffix"))
        SetSuffix(value);
    else if (key == QLatin1String("SpecialValue"))
        SetSpecialValueText(value);
    else if (key == QLatin1String("Wrapping"))
        SetWrapping(IsTrue(value));
    else
        return DlgFrame::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgSpinBox::GetHeaderFile()
{
    return "<qspinbox.h>";
}

QString DlgSpinBox::GetWidgetClassName()
{
    return "QSpinBox";
}

// The parameter is called prefixText here because the member prefix, the text before the number,
// is needed in the same body.
void DlgSpinBox::GenerateProperties(QTextStream& s, const QString& prefixText,
                                    const QList<DlgWidget*>& widgets)
{
    DlgFrame::GenerateProperties(s, prefixText, widgets);
    Statement(s, prefixText,
              "setRange( " + QString::number(minValue) + ", " + QString::number(maxValue) + " );");
    Statement(s, prefixText, "setSteps( " + QString::number(lineStep) + ", 0 );");
    // Texts go through TextStatement, which writes them as quoted C++ literals; numbers and
    // booleans are put into the statement directly.
    TextStatement(s, prefixText, "setPrefix", prefix);
    TextStatement(s, prefixText, "setSuffix", suffix);
    TextStatement(s, prefixText, "setSpecialValueText", specialValue);
    Statement(s, prefixText, "setWrapping( " + Bool(wrapping) + " );");
}

void DlgSpinBox::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("SpinBox", name, WidgetTypes::NameCounter(SpinBox), parent));
    if (parent)
        SetLiveWidget(new QSpinBox(parent), parent);
    ShowFrame();
    ShowSpinBox();
}

void DlgSpinBox::GetSignals(QStringList& list)
{
    DlgFrame::GetSignals(list);
    list << "valueChanged(int)"
         << "valueChanged(const char*)";
}

void DlgSpinBox::SetRange(int minimum, int maximum)
{
    minValue = minimum;
    // Crossed limits give way at the top: SetRange(50, 10) keeps 50 to 50.
    maxValue = std::max(minimum, maximum);
    ShowSpinBox();
}

void DlgSpinBox::SetSteps(int line, int page)
{
    lineStep = line;
    pageStep = page;
    ShowSpinBox();
}

void DlgSpinBox::SetPrefix(const QString& text)
{
    prefix = text;
    ShowSpinBox();
}

void DlgSpinBox::SetSuffix(const QString& text)
{
    suffix = text;
    ShowSpinBox();
}

void DlgSpinBox::SetSpecialValueText(const QString& text)
{
    specialValue = text;
    ShowSpinBox();
}

void DlgSpinBox::SetWrapping(bool on)
{
    wrapping = on;
    ShowSpinBox();
}

// Only the low four bits of frameStyle count: the default 0x32 leaves 2 and shows a frame, 0x30
// would leave 0 and show none.
void DlgSpinBox::ShowFrame()
{
    // A Qt 6 spin box is no frame: it only shows a frame or none.
    if (auto* box = qobject_cast<QSpinBox*>(liveWidget))
        box->setFrame((frameStyle & 0x0f) != 0);
}

void DlgSpinBox::ShowSpinBox()
{
    auto* box = qobject_cast<QSpinBox*>(liveWidget);
    if (!box)
        return;
    box->setRange(minValue, maxValue);
    // Qt ignores a negative step and would keep the former one, so a negative value is shown as 0.
    box->setSingleStep(std::max(lineStep, 0));
    box->setPrefix(prefix);
    box->setSuffix(suffix);
    // Qt shows this text in place of the number while the value equals the minimum.
    box->setSpecialValueText(specialValue);
    box->setWrapping(wrapping);
}
