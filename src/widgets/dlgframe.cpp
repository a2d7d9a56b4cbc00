#include "widgets/dlgframe.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QFrame>
#include <QTextStream>

#include <algorithm>

using namespace DlgText;

DlgFrame::DlgFrame() : DlgFrame(Frame) {}

DlgFrame::DlgFrame(int type) : DlgWidget(type) {}

void DlgFrame::SetDefaultFrame(int style, int width)
{
    frameStyle = style;
    lineWidth = width;
}

void DlgFrame::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::FramePage, "Frame", "Frame", parent, pages, titles);
}

void DlgFrame::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "Frame {"
          << "\n";
    WriteKey(s, "Style {", frameStyle);
    WriteKey(s, "LineWidth {", lineWidth);
    WriteKey(s, "MidLineWidth {", midLineWidth);
    WriteKey(s, "FrameMargin {", frameMargin);
    DlgWidget::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgFrame::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(Frame));
    if (key == QLatin1String("Style"))
        SetFrameStyle(ToInt(value));
    else if (key == QLatin1String("LineWidth"))
        SetLineWidth(ToInt(value));
    else if (key == QLatin1String("MidLineWidth"))
        SetMidLineWidth(ToInt(value));
    else if (key == QLatin1String("FrameMargin"))
        SetFrameMargin(ToInt(value));
    else
        return DlgWidget::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgFrame::GetHeaderFile()
{
    return "<qframe.h>";
}

QString DlgFrame::GetWidgetClassName()
{
    return "QFrame";
}

void DlgFrame::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgWidget::GenerateProperties(s, prefix, widgets);
    Statement(s, prefix, "setFrameStyle( " + QString::number(frameStyle) + " );");
    Statement(s, prefix, "setLineWidth( " + QString::number(lineWidth) + " );");
    Statement(s, prefix, "setMidLineWidth( " + QString::number(midLineWidth) + " );");
    Statement(s, prefix, "QFrame::setMargin( " + QString::number(frameMargin) + " );");
}

void DlgFrame::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("Frame", name, WidgetTypes::NameCounter(Frame), parent));
    if (parent)
        SetLiveWidget(new QFrame(parent), parent);
    ShowFrame();
}

void DlgFrame::PrepareForLayout()
{
    auto* frame = qobject_cast<QFrame*>(liveWidget);
    if (!frame || !HasFrameMargin())
        return;
    // Qt 6 measures a frame smaller than its frame and margins as if it had
    // no margins, and a label then drops them for good: made large enough to
    // hold them and shown them again, it measures the same whatever size a
    // file or an earlier layout gave it.
    const int extent = 2 * (std::clamp(frameMargin, 0, 1000) + frame->frameWidth()) + 1;
    frame->resize(frame->size().expandedTo(QSize(extent, extent)));
    ShowFrame();
}

void DlgFrame::SetFrameStyle(int style)
{
    frameStyle = style;
    ShowFrame();
}

void DlgFrame::SetLineWidth(int width)
{
    lineWidth = width;
    ShowFrame();
}

void DlgFrame::SetMidLineWidth(int width)
{
    midLineWidth = width;
    ShowFrame();
}

void DlgFrame::SetFrameMargin(int margin)
{
    frameMargin = margin;
    ShowFrame();
}

void DlgFrame::ShowFrame()
{
    if (auto* frame = qobject_cast<QFrame*>(liveWidget))
        ShowFrameOn(frame);
}

void DlgFrame::ShowFrameOn(QFrame* frame) const
{
    // The old shapes 0-5 and shadows 0-3 have the same numbers in Qt 6; a shadow
    // of 0 shows as plain. Anything else shows no frame.
    const int shape = frameStyle & 0x0f;
    const int shadow = (frameStyle & 0xf0) >> 4;
    frame->setFrameStyle(shape <= 5 && shadow <= 3 ? frameStyle & 0xff : 0);
    frame->setLineWidth(std::clamp(lineWidth, 0, 100));
    frame->setMidLineWidth(std::clamp(midLineWidth, 0, 100));
    // The frame margin is not shown through the contents margins: Qt 6 draws
    // the frame around the contents rectangle, so they would move the frame
    // off the widget's edge, where the old toolkit drew it. A type shows the
    // margin inside the frame where it has contents to move (the label's text).
}
