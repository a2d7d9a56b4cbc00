/*
 * Declares the common base of the button widgets, holding text, pixmap and toggle state. The two
 * toggle setters are protected, so outside code needs a subclass that exposes them, as QPushButton
 * does.
 */
#ifndef QBUTTON_H
#define QBUTTON_H

#include "qwidget.h"

class QButton : public QWidget
{
public:
    QButton(QWidget* parent = 0, const char* name = 0);
    ~QButton();

    const char* text() const;
    void setText(const char* text);
    const QPixmap* pixmap() const;
    void setPixmap(const QPixmap& pixmap);
    bool autoRepeat() const;
    void setAutoRepeat(bool enable);
    bool autoResize() const;
    void setAutoResize(bool enable);
    bool isToggleButton() const;
    bool isOn() const;

signals:
    void pressed();
    void released();
    void clicked();
    void toggled(bool on);

protected:
    void setToggleButton(bool enable);
    void setOn(bool on);
};

#endif
