/*
 * Models a tab bar in the dialog editor: a list of labels and a shape, saved as keys and generated
 * as C++ statements. The shape is also shown on a live QTabBar, whose three tabs are fixed
 * samples. Labels travel from the file into the list and from there to the file or the generated
 * code, without touching the live widget.
 */
#include "widgets/dlgtabbar.h"

#include "codegen/cppliteral.h"
#include "documents/enumnames.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QTabBar>
#include <QTextStream>

using namespace DlgText;

DlgTabBar::DlgTabBar() : DlgTabBar(TabBar) {}

DlgTabBar::DlgTabBar(int type) : DlgWidget(type)
{
    focusPolicy = 1;
}

void DlgTabBar::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::TabBarPage, "TabBar", "Tab Bar", parent, pages, titles);
}

void DlgTabBar::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "TabBar {"
          << "\n";
    // One Tab key for each label, in list order; restoring appends them one by one, so order and
    // duplicates are kept.
    for (const QString& label : tabLabels)
        WriteKey(s, "Tab {", label);
    WriteKey(s, "Shape {", TabShapeToString(shape));
    DlgWidget::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgTabBar::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(TabBar));
    // Appends and never replaces, so a block must be restored into an object whose list is still
    // empty, as a new one's is.
    if (key == QLatin1String("Tab"))
        tabLabels.append(value);
    else if (key == QLatin1String("Shape"))
        SetShape(StringToTabShape(value));
    else
        return DlgWidget::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgTabBar::GetHeaderFile()
{
    return "<qtabbar.h>";
}

QString DlgTabBar::GetWidgetClassName()
{
    return "QTabBar";
}

void DlgTabBar::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgWidget::GenerateProperties(s, prefix, widgets);
    Statement(s, prefix, "setShape( QTabBar::" + TabShapeToString(shape) + " );");
    // The braces give the variable tab a scope of its own, so several tab bars can be set up in
    // one generated function.
    s << "\t{\n";
    // Declared only when there is a label to use it; with none, the block stays empty.
    if (!tabLabels.isEmpty())
        s << "\t\tQTab* tab = 0;\n";
    for (const QString& label : tabLabels) {
        s << "\t\ttab = new QTab;\n";
        s << "\t\ttab->label = ";
        CppLiteral::WriteQuoted(s, label);
        s << ";\n";
        // The prefix brings its own indent, and the extra tab puts the call one level deeper,
        // inside the block.
        s << "\t" << prefix << "addTab( tab );\n";
        s << "\n";
    }
    s << "\t}\n";
}

void DlgTabBar::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("TabBar", name, WidgetTypes::NameCounter(TabBar), parent));
    if (!parent)
        return;
    auto* live = new QTabBar(parent);
    live->setDrawBase(false);
    live->addTab("Tab 1");
    live->addTab("Tab 2");
    live->addTab("Tab 3");
    SetLiveWidget(live, parent);
    // Needs liveWidget, so it follows SetLiveWidget; it gives the new bar the model's shape.
    SetShape(shape);
}

void DlgTabBar::GetSignals(QStringList& list)
{
    DlgWidget::GetSignals(list);
    list << "selected(int)";
}

void DlgTabBar::SetShape(int newShape)
{
    shape = newShape;
    if (auto* bar = qobject_cast<QTabBar*>(liveWidget))
        bar->setShape(TabShapeToQt(shape));
}
