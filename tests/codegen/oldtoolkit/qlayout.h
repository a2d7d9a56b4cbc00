/*
 * Declares the layout classes: an abstract-like base that can't be created directly, a box that
 * lines items up in one direction, and a grid that places them by row and column. Layouts nest
 * through addLayout().
 */
#ifndef QLAYOUT_H
#define QLAYOUT_H

#include "qobject.h"

class QMenuBar;
class QWidget;

class QLayout : public QObject
{
public:
    virtual ~QLayout();

    int defaultBorder() const;
    bool activate();
    void setMenuBar(QMenuBar* w);

protected:
    /* Protected, so a layout is created through a derived class. */
    QLayout(QWidget* parent, int border = 0, int autoBorder = -1, const char* name = 0);
    QLayout(int autoBorder = -1, const char* name = 0);
};

class QBoxLayout : public QLayout
{
public:
    enum Direction {
        LeftToRight,
        RightToLeft,
        TopToBottom,
        BottomToTop,
        /* Down and Up are second names for the same values, 2 and 3. */
        Down = TopToBottom,
        Up = BottomToTop
    };

    QBoxLayout(QWidget* parent, Direction d, int border = 0, int autoBorder = -1, const char* name = 0);
    QBoxLayout(Direction d, int autoBorder = -1, const char* name = 0);
    ~QBoxLayout();

    /* The default alignment here is AlignCenter, while the grid's addWidget() defaults to 0. */
    void addWidget(QWidget* widget, int stretch = 0, int alignment = AlignCenter);
    void addSpacing(int size);
    void addStretch(int stretch = 0);
    void addLayout(QLayout* layout, int stretch = 0);
    void addStrut(int size);
    Direction direction() const;
};

class QGridLayout : public QLayout
{
public:
    QGridLayout(QWidget* parent, int nRows, int nCols, int border = 0, int autoBorder = -1,
                const char* name = 0);
    /* A literal 0 meant as the parent, as in (0, 2, 3), selects this all-int overload. */
    QGridLayout(int nRows, int nCols, int autoBorder = -1, const char* name = 0);
    ~QGridLayout();

    void addWidget(QWidget* widget, int row, int col, int alignment = 0);
    void addMultiCellWidget(QWidget* widget, int fromRow, int toRow, int fromCol, int toCol,
                            int alignment = 0);
    void addLayout(QLayout* layout, int row, int col);
    void setRowStretch(int row, int stretch);
    void setColStretch(int col, int stretch);
    void addRowSpacing(int row, int minsize);
    void addColSpacing(int col, int minsize);
};

#endif
