/*
 * Declares a frame with a title and an alignment. QButtonGroup builds on it.
 */
#ifndef QGROUPBOX_H
#define QGROUPBOX_H

#include "qframe.h"

class QGroupBox : public QFrame
{
public:
    QGroupBox(QWidget* parent = 0, const char* name = 0);
    QGroupBox(const char* title, QWidget* parent = 0, const char* name = 0);

    const char* title() const;
    void setTitle(const char* title);
    int alignment() const;
    void setAlignment(int alignment);
};

#endif
