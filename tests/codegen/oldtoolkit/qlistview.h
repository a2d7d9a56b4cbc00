/*
 * Declares a tree view with columns and the items it shows. An item is created with either the
 * view or another item as parent, which makes it top-level or nested. A caller walks the tree with
 * firstChild() and nextSibling().
 */
#ifndef QLISTVIEW_H
#define QLISTVIEW_H

#include "qscrollview.h"

/* Needed because the item constructors name the view before it is defined. */
class QListView;

class QListViewItem
{
public:
    QListViewItem(QListView* parent);
    QListViewItem(QListViewItem* parent);
    /* Takes up to four labels; setText() reaches columns by number. */
    QListViewItem(QListView* parent, const char* label1, const char* label2 = 0, const char* label3 = 0,
                  const char* label4 = 0);
    QListViewItem(QListViewItem* parent, const char* label1, const char* label2 = 0, const char* label3 = 0,
                  const char* label4 = 0);
    virtual ~QListViewItem();

    virtual const char* text(int column) const;
    virtual void setText(int column, const char* text);
    virtual void setOpen(bool open);
    bool isOpen() const;
    QListViewItem* firstChild() const;
    QListViewItem* nextSibling() const;
    QListViewItem* parent() const;
};

class QListView : public QScrollView
{
public:
    /* This Manual hides the one inherited from QScrollView, so setResizePolicy() needs
       QScrollView::Manual when called with a QListView scope. */
    enum WidthMode { Manual, Maximum };

    QListView(QWidget* parent = 0, const char* name = 0);
    ~QListView();

    virtual int addColumn(const char* label, int size = -1);
    virtual void setColumnText(int column, const char* label);
    const char* columnText(int column) const;
    virtual void setColumnWidth(int column, int width);
    int columnWidth(int column) const;
    virtual void setColumnWidthMode(int column, WidthMode mode);
    WidthMode columnWidthMode(int column) const;
    virtual void setColumnAlignment(int column, int alignment);
    int columnAlignment(int column) const;

    int treeStepSize() const;
    virtual void setTreeStepSize(int size);
    bool isMultiSelection() const;
    virtual void setMultiSelection(bool enable);
    bool allColumnsShowFocus() const;
    virtual void setAllColumnsShowFocus(bool enable);
    int itemMargin() const;
    virtual void setItemMargin(int margin);
    bool rootIsDecorated() const;
    virtual void setRootIsDecorated(bool enable);

    QListViewItem* firstChild() const;
    QListViewItem* currentItem() const;
    virtual void clear();

signals:
    void selectionChanged();
    /* Overloads the signal above, so a connection must include the argument list to tell them
       apart. */
    void selectionChanged(QListViewItem* item);
    void currentChanged(QListViewItem* item);
    void doubleClicked(QListViewItem* item);
    void returnPressed(QListViewItem* item);
    void rightButtonClicked(QListViewItem* item, const QPoint& pos, int column);
    void rightButtonPressed(QListViewItem* item, const QPoint& pos, int column);
};

#endif
