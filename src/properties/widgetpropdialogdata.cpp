/*
 * Sets up the empty dialog frame at 400 by 350 pixels and leaves it freely resizable.
 */
#include "properties/widgetpropdialogdata.h"

WidgetPropDialogData::WidgetPropDialogData(QWidget* parent, const char* name)
    : TabDialog(parent, name ? QString::fromLatin1(name) : QString(), true)
{
    resize(400, 350);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
}

WidgetPropDialogData::~WidgetPropDialogData() = default;
