/*
 * Models a scroll bar in the dialog editor: it keeps a RangeSettings, saves and restores it as
 * text keys, writes the C++ statements that set it up, and mirrors it on a live QScrollBar. A key
 * being restored is offered to the range first and goes on to DlgWidget only when the range does
 * not take it. A changed range ends in ShowRange, which copies the model onto the live widget.
 */
#include "widgets/dlgscrollbar.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QScrollBar>
#include <QTextStream>

using namespace DlgText;

DlgScrollBar::DlgScrollBar() : DlgScrollBar(ScrollBar) {}

DlgScrollBar::DlgScrollBar(int type) : DlgWidget(type) {}

void DlgScrollBar::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::ScrollBarPage, "ScrollBar", "Scroll Bar", parent, pages, titles);
}

void DlgScrollBar::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "ScrollBar {"
          << "\n";
    range.Save(s);
    DlgWidget::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgScrollBar::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    // The base call below passes false, so the name counter sees a Name key once, here in the most
    // derived class; DlgWidget then sets the name itself.
    if (mostDerived && key == "Name")
        UpdateNameCounter(value, WidgetTypes::NameCounter(ScrollBar));
    if (range.Restore(key, value)) {
        ShowRange();
        return true;
    }
    return DlgWidget::RestoreKeyValue(key, value, false);
}

QString DlgScrollBar::GetHeaderFile()
{
    return "<qscrollbar.h>";
}

QString DlgScrollBar::GetWidgetClassName()
{
    return "QScrollBar";
}

void DlgScrollBar::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgWidget::GenerateProperties(s, prefix, widgets);
    range.Generate(s, prefix, "QScrollBar");
}

void DlgScrollBar::CreateWidget(QWidget* parent, const QString& name)
{
    // Named before the live widget is made, because SetLiveWidget hands a name already set on to
    // the new widget.
    SetName(MakeWidgetName("ScrollBar", name, WidgetTypes::NameCounter(ScrollBar), parent));
    if (parent)
        SetLiveWidget(new QScrollBar(Qt::Horizontal, parent), parent);
    ShowRange();
}

void DlgScrollBar::GetSignals(QStringList& list)
{
    DlgWidget::GetSignals(list);
    list << "valueChanged(int)"
         << "sliderPressed()"
         << "sliderMoved(int)"
         << "sliderReleased()"
         << "nextLine()"
         << "prevLine()"
         << "nextPage()"
         << "prevPage()";
}

void DlgScrollBar::SetRange(const RangeSettings& newRange)
{
    range = newRange;
    ShowRange();
}

void DlgScrollBar::ShowRange()
{
    range.Show(qobject_cast<QAbstractSlider*>(liveWidget));
}
