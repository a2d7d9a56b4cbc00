/*
 * Models a text label: its text, alignment, auto-resizing and margin are stored here, saved and
 * restored as keys, and turned into generated statements. A changed value goes through ShowLabel,
 * which updates the live QLabel and then, for an auto-resizing label, has the size measured again.
 * Measuring uses a temporary label set up by the same ShowFrameOn and ShowLabelOn as the live one,
 * so both get the same settings.
 */
#include "widgets/dlglabel.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QLabel>
#include <QTextStream>

#include <algorithm>

using namespace DlgText;

DlgLabel::DlgLabel() : DlgLabel(Label) {}

DlgLabel::DlgLabel(int type) : DlgFrame(type) {}

void DlgLabel::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::LabelPage, "Label", "Label", parent, pages, titles);
}

void DlgLabel::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "Label {"
          << "\n";
    WriteKey(s, "Text {", text);
    // The alignment is saved as its number, not as a word like the group box's, so flags the live
    // label has no use for are kept too.
    WriteKey(s, "Alignment {", alignment);
    WriteBoolKey(s, "AutoResize {", autoResize);
    WriteKey(s, "Margin {", margin);
    DlgFrame::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgLabel::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(Label));
    if (key == QLatin1String("Text"))
        SetText(value);
    else if (key == QLatin1String("Alignment"))
        SetAlignment(ToInt(value));
    else if (key == QLatin1String("AutoResize"))
        SetAutoResize(IsTrue(value));
    else if (key == QLatin1String("Margin"))
        SetMargin(ToInt(value));
    else
        return DlgFrame::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgLabel::GetHeaderFile()
{
    return "<qlabel.h>";
}

QString DlgLabel::GetWidgetClassName()
{
    return "QLabel";
}

void DlgLabel::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgFrame::GenerateProperties(s, prefix, widgets);
    TextStatement(s, prefix, "setText", text);
    Statement(s, prefix, "setAlignment( " + QString::number(alignment) + " );");
    // The stored margin is written, not the one shown: the default -1 comes out as -1, without the
    // frame margin.
    Statement(s, prefix, "setMargin( " + QString::number(margin) + " );");
}

void DlgLabel::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("Label", name, WidgetTypes::NameCounter(Label), parent));
    if (parent)
        SetLiveWidget(new QLabel(parent), parent);
    // ShowLabelOn is called directly because ShowLabel would also resize an auto-resizing label
    // while it is being created.
    ShowFrame();
    if (auto* label = qobject_cast<QLabel*>(liveWidget))
        ShowLabelOn(label);
}

// As the old setters, an unchanged value changes nothing, so that applying
// unchanged properties never resizes an auto-resizing label.
void DlgLabel::SetText(const QString& newText)
{
    if (newText == text)
        return;
    text = newText;
    ShowLabel();
}

void DlgLabel::SetAlignment(int newAlignment)
{
    if (newAlignment == alignment)
        return;
    alignment = newAlignment;
    ShowLabel();
}

void DlgLabel::SetAutoResize(bool on)
{
    if (on == autoResize)
        return;
    // Must be stored before ShowLabel reads it: switching on resizes the label at once, switching
    // off leaves its size alone.
    autoResize = on;
    ShowLabel();
}

void DlgLabel::SetMargin(int newMargin)
{
    if (newMargin == margin)
        return;
    margin = newMargin;
    ShowLabel();
}

void DlgLabel::PrepareForLayout()
{
    // The base goes first: it makes the label large enough for its frame and margin, and the
    // measuring below depends on that size.
    DlgFrame::PrepareForLayout();
    auto* label = qobject_cast<QLabel*>(liveWidget);
    if (!label || !HasFrameMargin())
        return;
    // A label keeps the size hint it measured first; changing its margin
    // there and back makes it measure again, now at a size that holds it.
    const int shown = label->margin();
    // QLabel ignores a margin equal to its current one, so a different value has to come in
    // between.
    label->setMargin(shown + 1);
    label->setMargin(shown);
    // The result is dropped on purpose; the call makes the label measure now, while it has the
    // enlarged size.
    label->sizeHint();
}

// Shows a change on the live label; an auto-resizing label takes its new size.
void DlgLabel::ShowLabel()
{
    if (auto* label = qobject_cast<QLabel*>(liveWidget))
        ShowLabelOn(label);
    if (autoResize)
        ResizeToMeasured();
}

// Replaces the base version for calls from DlgFrame's setters too, so a new frame margin also
// moves the text.
void DlgLabel::ShowFrame()
{
    DlgFrame::ShowFrame();
    // The frame margin lies between the frame and the text.
    if (auto* label = qobject_cast<QLabel*>(liveWidget))
        label->setMargin(ShownMargin());
}

void DlgLabel::ShowLabelOn(QLabel* label) const
{
    // Old labels show their text literally, never as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(AlignmentToQt(alignment));
    label->setWordWrap(AlignmentWordWrap(alignment));
    label->setMargin(ShownMargin());
}

int DlgLabel::ShownMargin() const
{
    // Each part is limited by itself, so a negative margin takes nothing off the frame margin: -1
    // and 8 give 8, while 5 and 8 give 13. The stored values stay as they are.
    return std::clamp(margin, 0, 1000) + std::clamp(frameMargin, 0, 1000);
}

QSize DlgLabel::MeasuredSize() const
{
    // Where measuring is not possible the label keeps the size it already has in the model.
    if (!CanMeasure())
        return geometry.size();
    // The surface owns the label and deletes it on return, so measuring leaves the live widget
    // untouched.
    QWidget surface;
    auto* label = new QLabel(&surface);
    PrepareMeasuring(label);
    ShowFrameOn(label);
    ShowLabelOn(label);
    // Has to come after the frame, text and margin are set, since the size is worked out from
    // them.
    label->adjustSize();
    return label->size();
}
