/*
 * Declares a push button with default and menu options.
 */
#ifndef QPUSHBUTTON_H
#define QPUSHBUTTON_H

#include "qbutton.h"

class QPushButton : public QButton
{
public:
    QPushButton(QWidget* parent = 0, const char* name = 0);
    QPushButton(const char* text, QWidget* parent, const char* name = 0);

    /* Redeclares as public what QButton keeps protected, as does setOn() below. */
    void setToggleButton(bool enable);
    bool autoDefault() const;
    void setAutoDefault(bool autoDefault);
    bool isDefault() const;
    void setDefault(bool def);
    bool isMenuButton() const;
    void setIsMenuButton(bool enable);

public slots:
    void setOn(bool on);
    void toggle();
};

#endif
