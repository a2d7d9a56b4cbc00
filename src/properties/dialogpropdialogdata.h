#pragma once

#include "shell/tabdialog.h"

// The form of the dialog property dialog: a modal tab dialog without
// children of its own.
class DialogPropDialogData : public TabDialog
{
    Q_OBJECT

public:
    explicit DialogPropDialogData(QWidget* parent = nullptr, const char* name = nullptr);
};
