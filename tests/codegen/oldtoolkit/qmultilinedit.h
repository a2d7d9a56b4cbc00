/*
 * Declares a text editor that is reached as a whole or line by line, with read-only and overwrite
 * modes.
 */
#ifndef QMULTILINEDIT_H
#define QMULTILINEDIT_H

#include "qframe.h"

class QMultiLineEdit : public QFrame
{
public:
    QMultiLineEdit(QWidget* parent = 0, const char* name = 0);
    ~QMultiLineEdit();

    const char* textLine(int line) const;
    int numLines() const;
    virtual void insertLine(const char* text, int line = -1);
    virtual void removeLine(int line);
    const char* text() const;
    bool isReadOnly() const;
    bool isOverwriteMode() const;
    bool autoUpdate() const;
    virtual void setAutoUpdate(bool enable);

public slots:
    virtual void setText(const char* text);
    virtual void setReadOnly(bool on);
    virtual void setOverwriteMode(bool on);
    virtual void clear();

signals:
    /* Carries no text, unlike QLineEdit's signal of this name, so a receiver has to ask for it. */
    void textChanged();
    void returnPressed();
};

#endif
