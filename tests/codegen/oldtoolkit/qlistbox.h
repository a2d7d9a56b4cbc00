/*
 * Declares a list of text or pixmap items addressed by index, with a flag pair for each scrolling
 * and selection option.
 */
#ifndef QLISTBOX_H
#define QLISTBOX_H

#include "qframe.h"

class QListBox : public QFrame
{
public:
    QListBox(QWidget* parent = 0, const char* name = 0, WFlags f = 0);
    ~QListBox();

    /* Unsigned, while indexes are int: comparing -1 with count() converts the -1 to a huge value. */
    uint count() const;
    void insertItem(const char* text, int index = -1);
    void insertItem(const QPixmap& pixmap, int index = -1);
    void removeItem(int index);
    void clear();
    const char* text(int index) const;
    int currentItem() const;
    void setCurrentItem(int index);

    /* RandomDialog lists the nine flags from here to autoUpdate() by name, without their "set"
       prefix. */
    bool dragSelect() const;
    void setDragSelect(bool enable);
    bool autoScroll() const;
    void setAutoScroll(bool enable);
    bool scrollBar() const;
    void setScrollBar(bool enable);
    bool autoScrollBar() const;
    void setAutoScrollBar(bool enable);
    bool bottomScrollBar() const;
    void setBottomScrollBar(bool enable);
    bool autoBottomScrollBar() const;
    void setAutoBottomScrollBar(bool enable);
    bool smoothScrolling() const;
    void setSmoothScrolling(bool enable);
    bool isMultiSelection() const;
    void setMultiSelection(bool enable);
    bool autoUpdate() const;
    void setAutoUpdate(bool enable);

signals:
    void highlighted(int index);
    void selected(int index);
    /* Overloads the int signal, so the argument type decides which one a connection means. */
    void highlighted(const char* text);
    void selected(const char* text);
    void selectionChanged();
};

#endif
