/*
 * Declares a dialog window with a modal flag and a result code.
 */
#ifndef QDIALOG_H
#define QDIALOG_H

#include "qwidget.h"

class QDialog : public QWidget
{
public:
    /* Rejected is 0 and Accepted is 1. */
    enum DialogCode { Rejected, Accepted };

    QDialog(QWidget* parent = 0, const char* name = 0, bool modal = FALSE, WFlags f = 0);
    ~QDialog();

    int exec();
    int result() const;

protected slots:
    virtual void done(int result);
    virtual void accept();
    virtual void reject();
};

#endif
