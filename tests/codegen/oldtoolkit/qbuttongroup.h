/*
 * Declares a group box that handles buttons by integer id and whose signals carry such an id.
 */
#ifndef QBUTTONGROUP_H
#define QBUTTONGROUP_H

#include "qgroupbox.h"

/* A forward declaration is enough, as QButton appears here through pointers. */
class QButton;

class QButtonGroup : public QGroupBox
{
public:
    QButtonGroup(QWidget* parent = 0, const char* name = 0);
    QButtonGroup(const char* title, QWidget* parent = 0, const char* name = 0);

    bool isExclusive() const;
    void setExclusive(bool enable);
    int insert(QButton* button, int id = -1);
    void remove(QButton* button);
    QButton* find(int id) const;

signals:
    void pressed(int id);
    void released(int id);
    void clicked(int id);
};

#endif
