/*
 * Models a scroll view in the dialog editor: a frame with a resize policy and a mode for each of
 * its two scroll bars. The three settings are kept as numbers and turned into names for the dialog
 * file and the generated code. The two modes are also shown on a live QScrollArea through
 * ShowScrollBars, while the resize policy lives in the model alone. Frame and common settings are
 * left to DlgFrame, which is called at the end of saving and at the start of generating.
 */
#include "widgets/dlgscrollview.h"

#include "documents/enumnames.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QScrollArea>
#include <QTextStream>

using namespace DlgText;

DlgScrollView::DlgScrollView() : DlgScrollView(ScrollView) {}

DlgScrollView::DlgScrollView(int type) : DlgFrame(type) {}

void DlgScrollView::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::ScrollViewPage, "ScrollView", "Scroll View", parent, pages, titles);
}

void DlgScrollView::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "ScrollView {"
          << "\n";
    WriteKey(s, "ResizePolicy {", ResizePolicyToString(resizePolicy));
    WriteKey(s, "VScrollBarMode {", ScrollBarModeToString(vScrollBarMode));
    WriteKey(s, "HScrollBarMode {", ScrollBarModeToString(hScrollBarMode));
    DlgFrame::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgScrollView::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == "Name")
        UpdateNameCounter(value, WidgetTypes::NameCounter(ScrollView));
    // Restoring goes through the setters, so a live view follows each scroll-bar key at once; a
    // key that is none of these three is passed up to DlgFrame, whose answer is returned.
    if (key == "ResizePolicy")
        SetResizePolicy(StringToResizePolicy(value));
    else if (key == "VScrollBarMode")
        SetVScrollBarMode(StringToScrollBarMode(value));
    else if (key == "HScrollBarMode")
        SetHScrollBarMode(StringToScrollBarMode(value));
    else
        return DlgFrame::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgScrollView::GetHeaderFile()
{
    return "<qscrollview.h>";
}

QString DlgScrollView::GetWidgetClassName()
{
    return "QScrollView";
}

void DlgScrollView::GenerateProperties(QTextStream& s, const QString& prefix,
                                       const QList<DlgWidget*>& widgets)
{
    DlgFrame::GenerateProperties(s, prefix, widgets);
    // The names written to the dialog file serve here as QScrollView enumerators, so changing one
    // in the name tables changes both outputs.
    Statement(s, prefix, "setResizePolicy( QScrollView::" + ResizePolicyToString(resizePolicy) + " );");
    Statement(s, prefix, "setVScrollBarMode( QScrollView::" + ScrollBarModeToString(vScrollBarMode) + " );");
    Statement(s, prefix, "setHScrollBarMode( QScrollView::" + ScrollBarModeToString(hScrollBarMode) + " );");
}

void DlgScrollView::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("ScrollView", name, WidgetTypes::NameCounter(ScrollView), parent));
    // Qt 6 has no QScrollView, so a QScrollArea stands in for it in the editor; the generated code
    // still names QScrollView.
    if (parent)
        SetLiveWidget(new QScrollArea(parent), parent);
    ShowFrame();
    ShowScrollBars();
}

void DlgScrollView::GetSignals(QStringList& list)
{
    DlgFrame::GetSignals(list);
    list << "contentsMoving(int,int)";
}

void DlgScrollView::SetVScrollBarMode(int mode)
{
    vScrollBarMode = mode;
    ShowScrollBars();
}

void DlgScrollView::SetHScrollBarMode(int mode)
{
    hScrollBarMode = mode;
    ShowScrollBars();
}

void DlgScrollView::ShowScrollBars()
{
    // Without a live widget the cast gives null and the modes simply stay in the model.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(liveWidget)) {
        area->setVerticalScrollBarPolicy(ScrollBarModeToQt(vScrollBarMode));
        area->setHorizontalScrollBarPolicy(ScrollBarModeToQt(hScrollBarMode));
    }
}
