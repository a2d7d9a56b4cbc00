/*
 * Models a slider in the dialog editor: a RangeSettings plus tick marks and a tick interval, saved
 * as keys, generated as C++ statements and shown on a live QSlider. The setters and the restored
 * keys change the model first and then call ShowSlider, which copies all three settings to the
 * widget. Without a live widget the model works alone.
 */
#include "widgets/dlgslider.h"

#include "documents/enumnames.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QSlider>
#include <QTextStream>

#include <algorithm>

using namespace DlgText;

DlgSlider::DlgSlider() : DlgSlider(Slider) {}

DlgSlider::DlgSlider(int type) : DlgWidget(type)
{
    // Presets that differ from other widgets; they are saved and generated as names, and a
    // restored key can replace them.
    focusPolicy = 1;
    backgroundMode = 8;
}

void DlgSlider::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::SliderPage, "Slider", "Slider", parent, pages, titles);
}

void DlgSlider::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "Slider {"
          << "\n";
    range.Save(s);
    // The name of a tick setting depends on the orientation, since 1 means above on one kind of
    // slider and left on the other; reading back needs the name alone.
    WriteKey(s, "Tickmarks {", TickSettingToString(range.orientation, tickmarks));
    WriteKey(s, "TickInterval {", tickInterval);
    DlgWidget::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgSlider::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == "Name")
        UpdateNameCounter(value, WidgetTypes::NameCounter(Slider));
    // The range is asked first; when it takes the key, the whole slider is shown again, ticks
    // included.
    if (range.Restore(key, value))
        ShowSlider();
    else if (key == "Tickmarks")
        SetTickmarks(StringToTickSetting(value));
    else if (key == "TickInterval")
        SetTickInterval(ToInt(value));
    else
        return DlgWidget::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgSlider::GetHeaderFile()
{
    return "<qslider.h>";
}

QString DlgSlider::GetWidgetClassName()
{
    return "QSlider";
}

void DlgSlider::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgWidget::GenerateProperties(s, prefix, widgets);
    range.Generate(s, prefix, "QSlider");
    Statement(s, prefix,
              "setTickmarks( QSlider::" + TickSettingToString(range.orientation, tickmarks) + " );");
    Statement(s, prefix, "setTickInterval( " + QString::number(tickInterval) + " );");
}

void DlgSlider::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("Slider", name, WidgetTypes::NameCounter(Slider), parent));
    if (parent)
        SetLiveWidget(new QSlider(Qt::Horizontal, parent), parent);
    // Runs after SetLiveWidget so that a new QSlider starts with the model's values instead of
    // Qt's defaults.
    ShowSlider();
}

void DlgSlider::GetSignals(QStringList& list)
{
    DlgWidget::GetSignals(list);
    list << "valueChanged(int)"
         << "sliderPressed()"
         << "sliderMoved(int)"
         << "sliderReleased()";
}

void DlgSlider::SetRange(const RangeSettings& newRange)
{
    range = newRange;
    ShowSlider();
}

void DlgSlider::SetTickmarks(int ticks)
{
    tickmarks = ticks;
    ShowSlider();
}

void DlgSlider::SetTickInterval(int interval)
{
    tickInterval = interval;
    ShowSlider();
}

void DlgSlider::ShowSlider()
{
    auto* slider = qobject_cast<QSlider*>(liveWidget);
    if (!slider)
        return;
    range.Show(slider);
    slider->setTickPosition(TickSettingToQt(tickmarks));
    // A negative interval is shown as 0 but stays in the model as given: -5 is still saved and
    // generated as -5.
    slider->setTickInterval(std::max(tickInterval, 0));
}
