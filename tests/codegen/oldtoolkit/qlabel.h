/*
 * Declares a frame that shows text or a number.
 */
#ifndef QLABEL_H
#define QLABEL_H

#include "qframe.h"

class QLabel : public QFrame
{
public:
    QLabel(QWidget* parent = 0, const char* name = 0, WFlags f = 0);
    QLabel(const char* text, QWidget* parent = 0, const char* name = 0, WFlags f = 0);

    const char* text() const;
    int alignment() const;
    virtual void setAlignment(int alignment);
    /* Hides QFrame's margin pair, which isn't virtual, so a call through a QFrame pointer reaches
       the base version. */
    int margin() const;
    virtual void setMargin(int margin);
    bool autoResize() const;
    virtual void setAutoResize(bool enable);

public slots:
    void setText(const char* text);
    void setNum(int number);
};

#endif
