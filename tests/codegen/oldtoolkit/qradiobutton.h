/*
 * Declares a button that adds a checked state to what QButton offers.
 */
#ifndef QRADIOBUTTON_H
#define QRADIOBUTTON_H

#include "qbutton.h"

class QRadioButton : public QButton
{
public:
    QRadioButton(QWidget* parent = 0, const char* name = 0);
    QRadioButton(const char* text, QWidget* parent, const char* name = 0);

    bool isChecked() const;
    void setChecked(bool check);
};

#endif
