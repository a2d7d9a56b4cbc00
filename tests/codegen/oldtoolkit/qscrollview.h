/*
 * Declares the scrolling frame that QListView extends, with a resize policy and one mode for each
 * scroll bar.
 */
#ifndef QSCROLLVIEW_H
#define QSCROLLVIEW_H

#include "qframe.h"

class QScrollView : public QFrame
{
public:
    enum ResizePolicy { Default, Manual, AutoOne };
    /* These names are also the values RandomDialog writes for both bars. */
    enum ScrollBarMode { Auto, AlwaysOff, AlwaysOn };

    QScrollView(QWidget* parent = 0, const char* name = 0, WFlags f = 0);
    ~QScrollView();

    ResizePolicy resizePolicy() const;
    void setResizePolicy(ResizePolicy policy);
    ScrollBarMode vScrollBarMode() const;
    virtual void setVScrollBarMode(ScrollBarMode mode);
    ScrollBarMode hScrollBarMode() const;
    virtual void setHScrollBarMode(ScrollBarMode mode);

signals:
    void contentsMoving(int x, int y);
};

#endif
