#pragma once

#include "properties/dialogbasepage.h"
#include "properties/dialoggenpage.h"
#include "properties/dialoggeometrypage.h"
#include "properties/dialogpropdialogdata.h"
#include "properties/dialogwindowpage.h"

class Dialog;

// "Window Properties": the settings of a dialog document that belong to no
// widget, on four pages that read the document when the dialog is built and
// write it back, in page order, when it is closed with OK. OK does nothing
// while a page refuses its input.
class DialogPropDialog : public DialogPropDialogData
{
    Q_OBJECT

public:
    DialogPropDialog(Dialog* dialog, QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    void Apply();

private:
    DialogBasePage basePage;
    DialogGenPage genPage;
    DialogWindowPage windowPage;
    DialogGeometryPage geometryPage;
    Dialog* dialog;
};
