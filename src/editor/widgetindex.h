#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DlgWidget;
class QWidget;

// The name dictionary of one dialog's widgets: it owns them and files each
// under the object name of its live widget.
class WidgetIndex
{
public:
    WidgetIndex() = default;
    ~WidgetIndex();

    WidgetIndex(const WidgetIndex&) = delete;
    WidgetIndex& operator=(const WidgetIndex&) = delete;

    DlgWidget* FindWidget(const QString& name) const { return names.value(name); }
    // The widget filed under the live widget's name, when it is that live widget's.
    DlgWidget* FindDlgWidget(const QWidget* widget) const;
    bool Contains(const QString& name) const { return names.contains(name); }
    // In the dictionary's order.
    QList<DlgWidget*> Widgets() const { return names.values(); }
    // Sorted.
    void GetAllWidgets(QStringList& list) const;
    void GetWidgetsOfType(int type, QStringList& list) const;
    void GetWidgetsByLayoutState(QStringList& list, bool inLayout) const;

    // Files the widget under its current name.
    void Insert(DlgWidget* widget);
    // Removes the entry under the widget's name and destroys the widget.
    void Destroy(DlgWidget* widget);
    void DestroyAll();

    // The name, or when it is taken the first free one with "_2", "_3", ... appended.
    QString FreeName(const QString& name) const;
    // Moves the widget's one entry to name and gives the widget that name.
    void EnterName(DlgWidget* widget, const QString& name);
    // Files a widget under its new name, or restores the old name when
    // another widget has it.
    void FileRenamedWidget(DlgWidget* widget, const QString& oldName);

private:
    QHash<QString, DlgWidget*> names; // owning, keyed by the live widget's object name
};
