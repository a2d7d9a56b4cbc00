#pragma once

#include "shell/tabdialog.h"

// The widget property dialog's frame: a modal tab dialog without pages.
class WidgetPropDialogData : public TabDialog
{
    Q_OBJECT

public:
    WidgetPropDialogData(QWidget* parent = nullptr, const char* name = nullptr);
    ~WidgetPropDialogData() override;
};
