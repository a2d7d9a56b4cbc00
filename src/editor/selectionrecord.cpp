/*
 * Ties each selected widget to its border and keeps the records twice, in selection order and
 * hashed by widget. Ownership runs downward: append() hands a record to the list, and a record
 * deletes its border, so pointers from find() or at() end with remove() or clear().
 */
#include "editor/selectionrecord.h"

#include "editor/selectedwidgetborder.h"
#include "widgets/dlgwidget.h"

SelectionRecord::SelectionRecord(QWidget* widget, QWidget* frame, bool resizable)
    : widget(widget), border(frame ? new SelectedWidgetBorder(widget, frame, resizable) : nullptr)
{
}

SelectionRecord::SelectionRecord(DlgWidget* widget, QWidget* frame)
    : widget(widget->GetWidget()),
      border(frame ? new SelectedWidgetBorder(widget->GetWidget(), frame, !widget->IsInLayout()) : nullptr)
{
    if (border)
        border->SetModel(widget);
}

SelectionRecord::~SelectionRecord()
{
    delete border;
}

SelectionList::~SelectionList()
{
    clear();
}

void SelectionList::append(SelectionRecord* record)
{
    records.append(record);
    index.insert(record->widget, record);
}

bool SelectionList::remove(QWidget* widget)
{
    SelectionRecord* record = index.take(widget);
    if (!record)
        return false;
    records.removeOne(record);
    delete record;
    return true;
}

void SelectionList::clear()
{
    // The copy lets both containers be emptied first, so neither holds dead pointers while the
    // records are destroyed.
    const QList<SelectionRecord*> old = records;
    records.clear();
    index.clear();
    qDeleteAll(old);
}
