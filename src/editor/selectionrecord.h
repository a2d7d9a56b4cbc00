#pragma once

#include <QHash>
#include <QList>
#include <QPoint>

class DlgWidget;
class QWidget;
class SelectedWidgetBorder;

// One selected object of the dialog editor: a placed widget or the dialog surface.
class SelectionRecord
{
public:
    // A plain widget (the surface itself); with a null frame the record has no
    // border and serves as a search key.
    SelectionRecord(QWidget* widget, QWidget* frame, bool resizable);
    // A placed widget; its border can resize it freely unless a layout holds it.
    SelectionRecord(DlgWidget* widget, QWidget* frame);
    ~SelectionRecord();

    SelectionRecord(const SelectionRecord&) = delete;
    SelectionRecord& operator=(const SelectionRecord&) = delete;

    bool operator==(const SelectionRecord& other) const { return widget == other.widget; }

    QWidget* widget;
    QPoint targetPosition; // where a drag is about to put the widget
    SelectedWidgetBorder* border;
};

// The selection in the order it was made; owns its records.
class SelectionList
{
public:
    SelectionList() = default;
    ~SelectionList();

    SelectionList(const SelectionList&) = delete;
    SelectionList& operator=(const SelectionList&) = delete;

    void append(SelectionRecord* record);
    // Removes and destroys the record of `widget`; false when there is none.
    bool remove(QWidget* widget);
    void clear();

    SelectionRecord* find(QWidget* widget) const { return index.value(widget); }
    bool contains(QWidget* widget) const { return index.contains(widget); }
    int count() const { return int(records.size()); }
    bool isEmpty() const { return records.isEmpty(); }
    SelectionRecord* first() const { return records.isEmpty() ? nullptr : records.first(); }
    SelectionRecord* at(int index) const { return records.at(index); }

    QList<SelectionRecord*>::const_iterator begin() const { return records.cbegin(); }
    QList<SelectionRecord*>::const_iterator end() const { return records.cend(); }

private:
    QList<SelectionRecord*> records;
    QHash<QWidget*, SelectionRecord*> index; // large selections stay fast to search
};
