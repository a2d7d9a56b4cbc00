/*
 * Holds a slider-like range and carries it between dialog file keys, generated statements and a
 * live Qt slider. Restore passes loaded limits and values through SetRange and SetValue, so file
 * input is clamped like input from code. Save, Generate and Show only read the fields.
 */
#include "widgets/rangesettings.h"

#include "widgets/dlgwidget.h"

#include <QAbstractSlider>
#include <QTextStream>

#include <algorithm>

using namespace DlgText;

void RangeSettings::SetRange(int minimum, int maximum)
{
    minValue = minimum;
    // A minimum above the maximum pulls the maximum up: SetRange(200, 99) gives 200 to 200, and a
    // value of 0 then becomes 200.
    maxValue = std::max(minimum, maximum);
    value = std::clamp(value, minValue, maxValue);
}

void RangeSettings::SetValue(int newValue)
{
    value = std::clamp(newValue, minValue, maxValue);
}

void RangeSettings::Save(QTextStream& s) const
{
    WriteKey(s, "Orientation {", orientation == 0 ? "Horizontal" : "Vertical");
    WriteKey(s, "MinValue {", minValue);
    WriteKey(s, "MaxValue {", maxValue);
    WriteKey(s, "Initial {", value);
    WriteKey(s, "LineStep {", lineStep);
    WriteKey(s, "PageStep {", pageStep);
    WriteBoolKey(s, "Tracking {", tracking);
}

// The result depends on key order, because each limit is checked against the current other one.
// Save's order works for 200 to 300 from the defaults: MinValue gives 200 to 200, then MaxValue
// 200 to 300. With Initial first, 250 would be cut to 99.
bool RangeSettings::Restore(const QString& key, const QString& text)
{
    if (key == QLatin1String("Orientation"))
        orientation = text == "Horizontal" ? 0 : 1;
    else if (key == QLatin1String("MinValue"))
        SetRange(ToInt(text), maxValue);
    else if (key == QLatin1String("MaxValue"))
        SetRange(minValue, ToInt(text));
    else if (key == QLatin1String("Initial"))
        SetValue(ToInt(text));
    else if (key == QLatin1String("LineStep"))
        lineStep = ToInt(text);
    else if (key == QLatin1String("PageStep"))
        pageStep = ToInt(text);
    else if (key == QLatin1String("Tracking"))
        tracking = IsTrue(text);
    else
        return false;
    return true;
}

void RangeSettings::Generate(QTextStream& s, const QString& prefix, const QString& className) const
{
    Statement(s, prefix,
              "setOrientation( " + className + "::" + (orientation == 0 ? "Horizontal" : "Vertical") + " );");
    Statement(s, prefix, "setRange( " + QString::number(minValue) + ", " + QString::number(maxValue) + " );");
    Statement(s, prefix, "setSteps( " + QString::number(lineStep) + ", " + QString::number(pageStep) + " );");
    Statement(s, prefix, "setValue( " + QString::number(value) + " );");
    Statement(s, prefix, "setTracking( " + Bool(tracking) + " );");
}

void RangeSettings::Show(QAbstractSlider* slider) const
{
    if (!slider)
        return;
    slider->setOrientation(orientation == 0 ? Qt::Horizontal : Qt::Vertical);
    slider->setRange(minValue, maxValue);
    // Negative steps are raised to 0 only for the live slider; Save and Generate write them
    // unchanged.
    slider->setSingleStep(std::max(lineStep, 0));
    slider->setPageStep(std::max(pageStep, 0));
    slider->setValue(value);
    slider->setTracking(tracking);
}
