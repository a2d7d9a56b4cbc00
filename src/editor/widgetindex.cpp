/*
 * Keeps a dialog's widgets in a hash by name and destroys them with it. The key must match the
 * widget's own name, since FindDlgWidget() and Destroy() look entries up by it; EnterName() and
 * FileRenamedWidget() keep the two in step. Hash order is arbitrary, so the name lists are sorted
 * before they are handed out.
 */
#include "editor/widgetindex.h"

#include "shell/prompt.h"
#include "widgets/dlgwidget.h"

#include <QWidget>

#include <algorithm>

namespace {

void sortedNames(QStringList& list)
{
    std::sort(list.begin(), list.end());
}

} // namespace

WidgetIndex::~WidgetIndex()
{
    DestroyAll();
}

DlgWidget* WidgetIndex::FindDlgWidget(const QWidget* widget) const
{
    if (!widget)
        return nullptr;
    DlgWidget* found = names.value(widget->objectName());
    // Another live widget can carry the same object name, so the entry counts only if it belongs
    // to this very widget.
    return found && found->GetWidget() == widget ? found : nullptr;
}

void WidgetIndex::GetAllWidgets(QStringList& list) const
{
    list = names.keys();
    sortedNames(list);
}

void WidgetIndex::GetWidgetsOfType(int type, QStringList& list) const
{
    list.clear();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value()->GetType() == type)
            list.append(it.key());
    sortedNames(list);
}

void WidgetIndex::GetWidgetsByLayoutState(QStringList& list, bool inLayout) const
{
    list.clear();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value()->IsInLayout() == inLayout)
            list.append(it.key());
    sortedNames(list);
}

void WidgetIndex::Insert(DlgWidget* widget)
{
    // An insert replaces an entry with the same key, so the name has to be free beforehand;
    // FreeName() finds such a name.
    names.insert(widget->GetName(), widget);
}

void WidgetIndex::Destroy(DlgWidget* widget)
{
    // The key is read from the widget, so the entry has to go before the widget does.
    names.remove(widget->GetName());
    delete widget;
}

void WidgetIndex::DestroyAll()
{
    const QList<DlgWidget*> owned = names.values();
    names.clear();
    qDeleteAll(owned);
}

QString WidgetIndex::FreeName(const QString& name) const
{
    if (!names.contains(name))
        return name;
    // With "Button" and "Button_2" taken, the loop stops at 3 and the result is "Button_3".
    int number = 2;
    while (names.contains(name + QLatin1Char('_') + QString::number(number)))
        ++number;
    return name + QLatin1Char('_') + QString::number(number);
}

void WidgetIndex::EnterName(DlgWidget* widget, const QString& name)
{
    const auto current = names.find(widget->GetName());
    if (current != names.end() && current.value() == widget)
        names.erase(current);
    // Filed before the widget is renamed: if SetName() leads to FileRenamedWidget(), that call
    // finds the widget under its new name and returns at once.
    names.insert(name, widget);
    if (widget->GetName() != name)
        widget->SetName(name);
}

void WidgetIndex::FileRenamedWidget(DlgWidget* widget, const QString& oldName)
{
    const QString newName = widget->GetName();
    if (newName == oldName || names.value(newName) == widget)
        return;
    if (names.contains(newName)) {
        Prompt::warning(nullptr, QStringLiteral("Name conflict..."),
                        QStringLiteral("The new widget name is already in use\nThe old name is restored !"));
        // The entry under the old name was not touched, so restoring the name brings key and
        // widget together again.
        widget->SetName(oldName);
        return;
    }
    // The old key is removed only if it is this widget's, so an entry of another widget is kept.
    if (names.value(oldName) == widget)
        names.remove(oldName);
    names.insert(newName, widget);
}
