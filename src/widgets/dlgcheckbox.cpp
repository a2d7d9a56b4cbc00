/*
 * Adds a checked state to the button model and carries it through the file, the generated code and
 * the live box. Text, the two button flags and the measuring come from DlgButton, which reaches
 * the right widget class through NewButton.
 */
#include "widgets/dlgcheckbox.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QCheckBox>
#include <QTextStream>

using namespace DlgText;

DlgCheckBox::DlgCheckBox() : DlgCheckBox(CheckBox) {}

DlgCheckBox::DlgCheckBox(int type) : DlgButton(type) {}

void DlgCheckBox::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    // Skips DlgButton's version, which would add the Button page next to this one.
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::CheckBoxPage, "CheckBox", "Check Box", parent, pages, titles);
}

void DlgCheckBox::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "CheckBox {"
          << "\n";
    WriteBoolKey(s, "Checked {", checked);
    DlgButton::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgCheckBox::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    // The name is counted here as a check box; passing false below keeps DlgButton from counting
    // it again as a button.
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(CheckBox));
    if (key == QLatin1String("Checked")) {
        SetChecked(IsTrue(value));
        return true;
    }
    return DlgButton::RestoreKeyValue(key, value, false);
}

QString DlgCheckBox::GetHeaderFile()
{
    return "<qcheckbox.h>";
}

QString DlgCheckBox::GetWidgetClassName()
{
    return "QCheckBox";
}

void DlgCheckBox::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgButton::GenerateProperties(s, prefix, widgets);
    Statement(s, prefix, "setChecked( " + Bool(checked) + " );");
}

void DlgCheckBox::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("CheckBox", name, WidgetTypes::NameCounter(CheckBox), parent));
    if (parent)
        SetLiveWidget(NewButton(parent), parent);
}

// Used for the live box and also by DlgButton::MeasuredSize, so an auto-resizing check box is
// measured with its indicator.
QAbstractButton* DlgCheckBox::NewButton(QWidget* parent) const
{
    return new QCheckBox(parent);
}

void DlgCheckBox::SetChecked(bool on)
{
    checked = on;
    // With no live widget the cast gives null and only the model changes.
    if (auto* box = qobject_cast<QCheckBox*>(liveWidget))
        box->setChecked(on);
}
