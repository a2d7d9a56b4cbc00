/*
 * Declares a dialog that holds child widgets on labelled tabs.
 */
#ifndef QTABDLG_H
#define QTABDLG_H

#include "qdialog.h"

class QTabDialog : public QDialog
{
public:
    QTabDialog(QWidget* parent = 0, const char* name = 0, bool modal = FALSE, WFlags f = 0);
    ~QTabDialog();

    void addTab(QWidget* child, const char* label);
    /* The three button setters have default texts, so they can be called without an argument. */
    void setOkButton(const char* text = "OK");
    void setCancelButton(const char* text = "Cancel");
    void setApplyButton(const char* text = "Apply");

signals:
    void applyButtonPressed();
    void cancelButtonPressed();
};

#endif
