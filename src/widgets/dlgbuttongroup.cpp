/*
 * Models a button group, whose members are not stored but worked out from geometry when code is
 * generated: a button belongs to the group if its rectangle lies inside the group's.
 * GeneratePostCreation writes one insert call per such button, in list order. It searches through
 * the active InsertIndex if that was built for the very same list, and otherwise tests each
 * widget, with the same result.
 */
#include "widgets/dlgbuttongroup.h"

#include "documents/enumnames.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QTextStream>

#include <QWidget>
#include <algorithm>

using namespace DlgText;

namespace {

// Compares exact type numbers, so a type with a number of its own is not taken as a button, even
// if its class derives from DlgButton.
bool isButtonType(int type)
{
    return type == Button || type == CheckBox || type == PushButton || type == RadioButton;
}

} // namespace

const DlgButtonGroup::InsertIndex* DlgButtonGroup::InsertIndex::active = nullptr;

// Keeps a reference to the list and a copy of each button's left edge. The list must outlive the
// index, and its widgets must not be added, removed or moved meanwhile. The previously active
// index is remembered, so indexes can nest.
DlgButtonGroup::InsertIndex::InsertIndex(const QList<DlgWidget*>& widgets) : widgets(widgets), outer(active)
{
    for (int position = 0; position < widgets.size(); ++position) {
        DlgWidget* widget = widgets.at(position);
        if (!widget || !isButtonType(widget->GetType()))
            continue;
        byLeft.append({widget->GetGeometry().left(), position});
    }
    std::stable_sort(byLeft.begin(), byLeft.end(),
                     [](const Entry& a, const Entry& b) { return a.left < b.left; });
    active = this;
}

DlgButtonGroup::InsertIndex::~InsertIndex()
{
    // Restores the enclosing index, which requires that indexes are destroyed in the reverse order
    // of their creation.
    active = outer;
}

QList<int> DlgButtonGroup::InsertIndex::ButtonsInside(const QRect& rect) const
{
    QList<int> found;
    if (rect.isNull())
        return found;
    // A button inside must have its left edge within the area, so only that stretch of the sorted
    // entries is tested. For an area from 10 to 109 and left edges 5, 10, 60 and 120, the search
    // starts at 10 and stops at 120, leaving two full tests.
    const QRect area = rect.normalized();
    auto it = std::lower_bound(byLeft.cbegin(), byLeft.cend(), area.left(),
                               [](const Entry& entry, int left) { return entry.left < left; });
    for (; it != byLeft.cend() && it->left <= area.right(); ++it) {
        if (rect.contains(widgets.at(it->position)->GetGeometry()))
            found.append(it->position);
    }
    // The hits come in order of left edge; sorting the positions returns them to list order, which
    // keeps the generated statements the same as without an index.
    std::sort(found.begin(), found.end());
    return found;
}

DlgButtonGroup::DlgButtonGroup() : DlgButtonGroup(ButtonGroup) {}

DlgButtonGroup::DlgButtonGroup(int type) : DlgGroupBox(type) {}

void DlgButtonGroup::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    // Calls DlgFrame's version directly, so a page that DlgGroupBox would add is passed over.
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::ButtonGroupPage, "ButtonGroup", "Button Group", parent, pages, titles);
}

void DlgButtonGroup::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "ButtonGroup {"
          << "\n";
    WriteBoolKey(s, "Exclusive {", exclusive);
    DlgGroupBox::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgButtonGroup::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(ButtonGroup));
    if (key == QLatin1String("Exclusive")) {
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
    // Compared in the dialog's coordinates.
    const QRect group = geometry;
    const InsertIndex* index = InsertIndex::Active();
    // Compares addresses, not contents: positions from the index are only meaningful in the list
    // it was built from.
    if (index && &index->List() == &widgets) {
        for (int position : index->ButtonsInside(group))
            Statement(s, prefix, "insert( " + widgets.at(position)->GetVariableName() + " );");
    } else {
        for (DlgWidget* widget : widgets) {
            if (!widget || !isButtonType(widget->GetType()))
                continue;
            if (group.contains(widget->GetGeometry()))
                Statement(s, prefix, "insert( " + widget->GetVariableName() + " );");
        }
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
