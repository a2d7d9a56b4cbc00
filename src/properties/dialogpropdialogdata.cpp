/*
 * Starts the modal tab dialog at 400 x 300 with wide size limits.
 */
#include "properties/dialogpropdialogdata.h"

DialogPropDialogData::DialogPropDialogData(QWidget* parent, const char* name)
    : TabDialog(parent, QString::fromLatin1(name), true)
{
    resize(400, 300);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
}
