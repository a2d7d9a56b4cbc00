/*
 * Declares a menu bar whose entries are handled by integer id.
 */
#ifndef QMENUBAR_H
#define QMENUBAR_H

#include "qframe.h"

class QMenuBar : public QFrame
{
public:
    QMenuBar(QWidget* parent = 0, const char* name = 0);
    ~QMenuBar();

    /* id comes before index; both are int, so swapped arguments still compile. */
    int insertItem(const char* text, int id = -1, int index = -1);
    void removeItem(int id);
    void clear();

signals:
    void activated(int id);
    void highlighted(int id);
};

#endif
