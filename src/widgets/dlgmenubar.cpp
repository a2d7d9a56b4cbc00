/*
 * Describes a menu bar that adds no stored settings to those of its base class: saving and
 * restoring wrap the inherited keys in a block of its own, and property generation is left
 * entirely to the base.
 */
#include "widgets/dlgmenubar.h"

#include "widgets/widgettype.h"

#include <QMenuBar>
#include <QTextStream>

DlgMenuBar::DlgMenuBar() : DlgMenuBar(MenuBar) {}

DlgMenuBar::DlgMenuBar(int type) : DlgFrame(type)
{
    SetDefaultFrame(0x22, 2);
}

void DlgMenuBar::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "MenuBar {"
          << "\n";
    // Passing false makes the base write bare keys, so the block gets exactly one header and one
    // closing brace.
    DlgFrame::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgMenuBar::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == "Name")
        UpdateNameCounter(value, WidgetTypes::NameCounter(MenuBar));
    return DlgFrame::RestoreKeyValue(key, value, false);
}

QString DlgMenuBar::GetHeaderFile()
{
    return "<qmenubar.h>";
}

QString DlgMenuBar::GetWidgetClassName()
{
    return "QMenuBar";
}

void DlgMenuBar::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("MenuBar", name, WidgetTypes::NameCounter(MenuBar), parent));
    if (!parent)
        return;
    auto* live = new QMenuBar(parent);
    // On platforms with a global menu bar, a native one would leave the parent widget and not
    // appear on the design surface.
    live->setNativeMenuBar(false);
    SetLiveWidget(live, parent);
}

void DlgMenuBar::GetSignals(QStringList& list)
{
    DlgFrame::GetSignals(list);
    list << "activated(int)"
         << "highlighted(int)";
}
