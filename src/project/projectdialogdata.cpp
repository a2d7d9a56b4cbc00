/*
 * Lays out the project name dialog at fixed positions and connects no signals; a derived class
 * does that through the protected pointers.
 */
#include "project/projectdialogdata.h"

#include "shell/formparts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormParts;

ProjectDialogData::ProjectDialogData(QWidget* parent, const char* name) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setModal(true);

    // Made before the label and the field inside its rectangle, since later siblings are stacked
    // above earlier ones.
    GroupBox(this, "GroupBox_1", QRect(10, 10, 220, 40), QString());
    okButton = PushButton(this, "PushButton_1", QRect(10, 60, 100, 20), QStringLiteral("OK"));
    cancelButton = PushButton(this, "PushButton_2", QRect(130, 60, 100, 20), QStringLiteral("Cancel"));
    Label(this, "Label_1", QRect(15, 15, 60, 30), QStringLiteral("Name:"));
    nameEdit = LineEdit(this, "LineEdit_1", QRect(80, 20, 100, 20));

    Finish(this, 245, 95);
}
