/*
 * Keeps a group box's title and title alignment as plain values and carries them to saved text,
 * generated statements and a live QGroupBox. Saving, restoring and generating deal with these two
 * values here and pass everything else on to DlgFrame. The setters store the value first and then
 * update the live box if there is one, so the values can be used without a widget.
 */
#include "widgets/dlggroupbox.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QGroupBox>
#include <QTextStream>

using namespace DlgText;

DlgGroupBox::DlgGroupBox() : DlgGroupBox(GroupBox) {}

DlgGroupBox::DlgGroupBox(int type) : DlgFrame(type)
{
    // In 0x31 the shape is 1 and the shadow 3; a shape other than 0 makes ShowFrame give the box a
    // frame.
    SetDefaultFrame(0x31, 1);
}

void DlgGroupBox::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::GroupBoxPage, "GroupBox", "Group Box", parent, pages, titles);
}

void DlgGroupBox::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "GroupBox {"
          << "\n";
    WriteKey(s, "Title {", title);
    // Left wins over right, and right over centre: an alignment of 5 is saved as Left and comes
    // back as 1. With none of the three bits set the word stays empty.
    QString word;
    if (alignment & 1)
        word = "Left";
    else if (alignment & 2)
        word = "Right";
    else if (alignment & 4)
        word = "Center";
    WriteKey(s, "Alignment {", word);
    DlgFrame::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgGroupBox::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    // The base call below passes false, which keeps DlgFrame from counting the same name for its
    // own type.
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(GroupBox));
    if (key == QLatin1String("Title")) {
        SetTitle(value);
    } else if (key == QLatin1String("Alignment")) {
        if (value == "Left")
            SetAlignment(1);
        else if (value == "Center")
            SetAlignment(4);
        else if (value == "Right")
            SetAlignment(2);
        else
            SetAlignment(0);
    } else {
        return DlgFrame::RestoreKeyValue(key, value, false);
    }
    return true;
}

QString DlgGroupBox::GetHeaderFile()
{
    return "<qgroupbox.h>";
}

QString DlgGroupBox::GetWidgetClassName()
{
    return "QGroupBox";
}

void DlgGroupBox::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgFrame::GenerateProperties(s, prefix, widgets);
    TextStatement(s, prefix, "setTitle", title);
    Statement(s, prefix, "setAlignment( " + QString::number(alignment) + " );");
}

void DlgGroupBox::CreateWidget(QWidget* parent, const QString& name)
{
    CreateLive(parent, MakeWidgetName("GroupBox", name, WidgetTypes::NameCounter(GroupBox), parent));
}

void DlgGroupBox::CreateLive(QWidget* parent, const QString& name)
{
    SetName(name);
    if (parent)
        SetLiveWidget(new QGroupBox(parent), parent);
    ShowFrame();
    SetAlignment(alignment);
}

void DlgGroupBox::SetTitle(const QString& newTitle)
{
    title = newTitle;
    if (auto* box = qobject_cast<QGroupBox*>(liveWidget))
        box->setTitle(title);
}

void DlgGroupBox::SetAlignment(int newAlignment)
{
    alignment = newAlignment;
    auto* box = qobject_cast<QGroupBox*>(liveWidget);
    if (!box)
        return;
    // The bits are tested in the same order as in SaveProperties, so the box shows the side that
    // is saved.
    if (alignment & 1)
        box->setAlignment(Qt::AlignLeft);
    else if (alignment & 2)
        box->setAlignment(Qt::AlignRight);
    else if (alignment & 4)
        box->setAlignment(Qt::AlignHCenter);
    else
        box->setAlignment(Qt::AlignLeft);
}

// The setters of DlgFrame reach this through the virtual call: style 0x30 gives a flat box, 0x31 a
// framed one.
void DlgGroupBox::ShowFrame()
{
    if (auto* box = qobject_cast<QGroupBox*>(liveWidget))
        box->setFlat((frameStyle & 0x0f) == 0);
}
