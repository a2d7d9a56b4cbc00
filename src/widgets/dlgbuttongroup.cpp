#include "widgets/dlgbuttongroup.h"

#include "documents/enumnames.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QTextStream>
#include <QWidget>

using namespace DlgText;

namespace {

bool isButtonType(int type)
{
    return type == Button || type == CheckBox || type == PushButton || type == RadioButton;
}

} // namespace

DlgButtonGroup::DlgButtonGroup() : DlgButtonGroup(ButtonGroup) {}

DlgButtonGroup::DlgButtonGroup(int type) : DlgGroupBox(type) {}

void DlgButtonGroup::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::ButtonGroupPage, "ButtonGroup", "Button Group", parent, pages, titles);
}

void DlgButtonGroup::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "ButtonGroup {" << Qt::endl;
    WriteBoolKey(s, "Exclusive {", exclusive);
    DlgGroupBox::SaveProperties(s, false);
    if (withHeader)
        s << "}" << Qt::endl;
}

bool DlgButtonGroup::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == "Name")
        UpdateNameCounter(value, WidgetTypes::NameCounter(ButtonGroup));
    if (key == "Exclusive") {
        SetExclusive(IsTrue(value));
        return true;
    }
    return DlgGroupBox::RestoreKeyValue(key, value, false);
}

QString DlgButtonGroup::GetHeaderFile()
{
    return "<qbuttongroup.h>";
}

QString DlgButtonGroup::GetWidgetClassName()
{
    return "QButtonGroup";
}

void DlgButtonGroup::GenerateProperties(QTextStream& s, const QString& prefix,
                                        const QList<DlgWidget*>& widgets)
{
    DlgGroupBox::GenerateProperties(s, prefix, widgets);
    Statement(s, prefix, "setExclusive( " + Bool(exclusive) + " );");
}

void DlgButtonGroup::GeneratePostCreation(QTextStream& s, const QString& prefix,
                                          const QList<DlgWidget*>& widgets)
{
    DlgGroupBox::GeneratePostCreation(s, prefix, widgets);
    // Compared in the dialog's coordinates; a live layout places the widgets it holds.
    if (inLayout)
        TakeLiveGeometry();
    const QRect group = geometry;
    for (DlgWidget* widget : widgets) {
        if (!widget || !isButtonType(widget->GetType()))
            continue;
        if (widget->IsInLayout())
            widget->TakeLiveGeometry();
        if (group.contains(widget->GetGeometry()))
            Statement(s, prefix, "insert( " + widget->GetVariableName() + " );");
    }
    s << "\n";
}

void DlgButtonGroup::CreateWidget(QWidget* parent, const QString& name)
{
    CreateLive(parent, MakeWidgetName("ButtonGroup", name, WidgetTypes::NameCounter(ButtonGroup), parent));
}

void DlgButtonGroup::GetSignals(QStringList& list)
{
    DlgGroupBox::GetSignals(list);
    list << "pressed(int)"
         << "released(int)"
         << "clicked(int)";
}
