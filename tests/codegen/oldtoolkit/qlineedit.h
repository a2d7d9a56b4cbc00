/*
 * Declares a one-line text field with a length limit and an echo mode.
 */
#ifndef QLINEEDIT_H
#define QLINEEDIT_H

#include "qwidget.h"

class QLineEdit : public QWidget
{
public:
    /* Normal is scoped to this class, so it doesn't clash with QFont::Normal, which is a weight. */
    enum EchoMode { Normal, NoEcho, Password };

    QLineEdit(QWidget* parent = 0, const char* name = 0);
    ~QLineEdit();

    const char* text() const;
    int maxLength() const;
    void setMaxLength(int length);
    bool frame() const;
    void setFrame(bool enable);
    EchoMode echoMode() const;
    void setEchoMode(EchoMode mode);

public slots:
    void setText(const char* text);
    void selectAll();
    void deselect();
    void clear();

signals:
    void textChanged(const char* text);
    void returnPressed();
};

#endif
