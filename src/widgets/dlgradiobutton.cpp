/*
 * Adds a checked state to the button base class and saves, restores and generates it. NewButton
 * makes the live QRadioButton, and SetChecked keeps the stored state and that button in step.
 */
#include "widgets/dlgradiobutton.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QRadioButton>
#include <QTextStream>

using namespace DlgText;

DlgRadioButton::DlgRadioButton() : DlgRadioButton(RadioButton) {}

DlgRadioButton::DlgRadioButton(int type) : DlgButton(type) {}

void DlgRadioButton::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    // Goes straight to DlgWidget, so any pages of DlgButton are left out and the radio button's
    // page follows the general ones.
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::RadioButtonPage, "RadioButton", "Radio Button", parent, pages, titles);
}

void DlgRadioButton::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "RadioButton {"
          << "\n";
    WriteBoolKey(s, "Checked {", checked);
    DlgButton::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgRadioButton::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    // Only the most derived class may update the counter; the Name key is then passed on below
    // like any other inherited key.
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(RadioButton));
    if (key == QLatin1String("Checked")) {
        SetChecked(IsTrue(value));
        return true;
    }
    return DlgButton::RestoreKeyValue(key, value, false);
}

QString DlgRadioButton::GetHeaderFile()
{
    return "<qradiobutton.h>";
}

QString DlgRadioButton::GetWidgetClassName()
{
    return "QRadioButton";
}

void DlgRadioButton::GenerateProperties(QTextStream& s, const QString& prefix,
                                        const QList<DlgWidget*>& widgets)
{
    // The inherited statements are written before the checked state.
    DlgButton::GenerateProperties(s, prefix, widgets);
    Statement(s, prefix, "setChecked( " + Bool(checked) + " );");
}

void DlgRadioButton::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("RadioButton", name, WidgetTypes::NameCounter(RadioButton), parent));
    if (parent)
        SetLiveWidget(NewButton(parent), parent);
}

// Returns a new button owned by the parent and leaves liveWidget alone; CreateWidget is what
// installs it.
QAbstractButton* DlgRadioButton::NewButton(QWidget* parent) const
{
    auto* button = new QRadioButton(parent);
    // Radio buttons on the design surface must not switch each other off.
    button->setAutoExclusive(false);
    return button;
}

// Unchecking works because NewButton turns automatic exclusion off: Qt refuses to uncheck the
// checked button of an exclusive group. Several radio buttons under one parent can therefore be
// stored and shown as checked at once.
void DlgRadioButton::SetChecked(bool on)
{
    checked = on;
    if (auto* box = qobject_cast<QRadioButton*>(liveWidget))
        box->setChecked(on);
}
