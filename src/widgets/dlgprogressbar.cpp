/*
 * Keeps the total and current steps of a progress bar and saves, restores and generates them. Both
 * setters store the raw value and then call ShowProgress, which fits the pair to what a
 * QProgressBar accepts. Generation is split: the total goes into the constructor call, the
 * progress into a statement after it.
 */
#include "widgets/dlgprogressbar.h"

#include "codegen/cppliteral.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QProgressBar>
#include <QTextStream>

#include <algorithm>

using namespace DlgText;

DlgProgressBar::DlgProgressBar() : DlgProgressBar(ProgressBar) {}

DlgProgressBar::DlgProgressBar(int type) : DlgFrame(type)
{
    SetDefaultFrame(0x32, 2);
}

void DlgProgressBar::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::ProgressBarPage, "ProgressBar", "Progress Bar", parent, pages, titles);
}

void DlgProgressBar::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "ProgressBar {"
          << "\n";
    WriteKey(s, "TotalSteps {", totalSteps);
    WriteKey(s, "Progress {", progress);
    DlgFrame::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgProgressBar::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(ProgressBar));
    // The two keys may come in either order, because each setter shows both fields again. If a
    // progress of 150 arrives while the total is still 100, the bar shows 100; once the total
    // becomes 200, it shows 150.
    if (key == QLatin1String("TotalSteps"))
        SetTotalSteps(ToInt(value));
    else if (key == QLatin1String("Progress"))
        SetProgress(ToInt(value));
    else
        return DlgFrame::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgProgressBar::GetHeaderFile()
{
    return "<qprogressbar.h>";
}

QString DlgProgressBar::GetWidgetClassName()
{
    return "QProgressBar";
}

void DlgProgressBar::GenerateProperties(QTextStream& s, const QString& prefix,
                                        const QList<DlgWidget*>& widgets)
{
    DlgFrame::GenerateProperties(s, prefix, widgets);
    // The total is not set here because GenerateCreation has already passed it to the constructor.
    Statement(s, prefix, "setProgress( " + QString::number(progress) + " );");
}

// Writes the creation line with the total as first argument, ahead of parent and name, as the
// generated class's constructor expects. The name is written as a quoted literal or as null.
void DlgProgressBar::GenerateCreation(QTextStream& s, const QString& variable, const QString& parent)
{
    s << "\t" << variable << " = new " << GetWidgetClassName() << "( " << totalSteps << ", " << parent
      << ", ";
    CppLiteral::WriteQuotedOrNull(s, GetName());
    s << " );\n";
}

void DlgProgressBar::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("ProgressBar", name, WidgetTypes::NameCounter(ProgressBar), parent));
    if (parent)
        SetLiveWidget(new QProgressBar(parent), parent);
    ShowProgress();
}

void DlgProgressBar::SetTotalSteps(int steps)
{
    totalSteps = steps;
    ShowProgress();
}

void DlgProgressBar::SetProgress(int newProgress)
{
    progress = newProgress;
    ShowProgress();
}

// Limits only what is shown; the fields keep their values for saving and generating.
void DlgProgressBar::ShowProgress()
{
    auto* bar = qobject_cast<QProgressBar*>(liveWidget);
    if (!bar)
        return;
    // A total of 0 would make Qt 6 show a busy bar; the old bar showed an empty one.
    bar->setRange(0, std::max(totalSteps, 1));
    // A negative progress clears the bar. A larger one is capped because QProgressBar ignores
    // values outside its range: 150 of 100 is shown as 100. The range is set first since the value
    // is checked against it.
    if (progress < 0)
        bar->reset();
    else
        bar->setValue(std::min(progress, std::max(totalSteps, 1)));
}
