/*
 * Keeps four switches of a push button on top of what its button base class stores, and saves,
 * restores and generates them. Three of them also reach a live QPushButton, both when NewButton
 * creates it and whenever a setter changes them; the menu button switch is only stored, saved and
 * generated.
 */
#include "widgets/dlgpushbutton.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QPushButton>
#include <QTextStream>

using namespace DlgText;

DlgPushButton::DlgPushButton() : DlgPushButton(PushButton) {}

DlgPushButton::DlgPushButton(int type) : DlgButton(type) {}

void DlgPushButton::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    // Calls DlgWidget directly and so passes over DlgButton: pages that class might add do not
    // appear beside the push button's own.
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::PushButtonPage, "PushButton", "Push Button", parent, pages, titles);
}

void DlgPushButton::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "PushButton {"
          << "\n";
    WriteBoolKey(s, "ToggleButton {", toggleButton);
    WriteBoolKey(s, "Default {", isDefault);
    WriteBoolKey(s, "AutoDefault {", autoDefault);
    WriteBoolKey(s, "IsMenuButton {", menuButton);
    // The base class continues the same block, so it is told not to write a header or closing
    // brace.
    DlgButton::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgPushButton::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    // The counter is updated only when this is the most derived class; the Name key then falls
    // through to the base class to be stored.
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(PushButton));
    if (key == QLatin1String("ToggleButton"))
        SetToggleButton(IsTrue(value));
    else if (key == QLatin1String("Default"))
        SetDefault(IsTrue(value));
    else if (key == QLatin1String("AutoDefault"))
        SetAutoDefault(IsTrue(value));
    else if (key == QLatin1String("IsMenuButton"))
        SetIsMenuButton(IsTrue(value));
    else
        return DlgButton::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgPushButton::GetHeaderFile()
{
    return "<qpushbutton.h>";
}

QString DlgPushButton::GetWidgetClassName()
{
    return "QPushButton";
}

void DlgPushButton::GenerateProperties(QTextStream& s, const QString& prefix,
                                       const QList<DlgWidget*>& widgets)
{
    // Inherited statements come first, so the push button's own calls are the last to act on the
    // generated widget.
    DlgButton::GenerateProperties(s, prefix, widgets);
    Statement(s, prefix, "setToggleButton( " + Bool(toggleButton) + " );");
    Statement(s, prefix, "setDefault( " + Bool(isDefault) + " );");
    Statement(s, prefix, "setAutoDefault( " + Bool(autoDefault) + " );");
    Statement(s, prefix, "setIsMenuButton( " + Bool(menuButton) + " );");
}

void DlgPushButton::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("PushButton", name, WidgetTypes::NameCounter(PushButton), parent));
    // Without a parent there is only the description, which can still be saved and generated.
    if (parent)
        SetLiveWidget(NewButton(parent), parent);
}

// Builds a new button from the stored switches without touching liveWidget, so it changes nothing
// in this object. The parent owns the result; with a null parent the caller does.
QAbstractButton* DlgPushButton::NewButton(QWidget* parent) const
{
    // The default flags change the size a push button asks for.
    auto* button = new QPushButton(parent);
    // Copies the stored switches because setters called before the button existed could not reach
    // it.
    button->setCheckable(toggleButton);
    button->setAutoDefault(autoDefault);
    button->setDefault(isDefault);
    return button;
}

void DlgPushButton::SetToggleButton(bool on)
{
    // The field is set first and unconditionally. The cast gives null when there is no live
    // widget, so the setter also works on a bare description.
    toggleButton = on;
    if (auto* button = qobject_cast<QPushButton*>(liveWidget))
        button->setCheckable(on);
}

void DlgPushButton::SetDefault(bool on)
{
    isDefault = on;
    if (auto* button = qobject_cast<QPushButton*>(liveWidget))
        button->setDefault(on);
}

void DlgPushButton::SetAutoDefault(bool on)
{
    autoDefault = on;
    if (auto* button = qobject_cast<QPushButton*>(liveWidget))
        button->setAutoDefault(on);
}
