/*
 * Declares a button that adds a checked state to what QButton offers.
 */
#ifndef QCHECKBOX_H
#define QCHECKBOX_H

#include "qbutton.h"

class QCheckBox : public QButton
{
public:
    QCheckBox(QWidget* parent = 0, const char* name = 0);
    QCheckBox(const char* text, QWidget* parent, const char* name = 0);

    bool isChecked() const;
    void setChecked(bool check);
};

#endif
