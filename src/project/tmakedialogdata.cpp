/*
 * Lays out a modal form by fixed rectangles and wires its buttons: OK and Cancel close the dialog
 * through accept and reject, while the Browse buttons call virtual slots that a derived dialog
 * overrides to fill the two edits.
 */
#include "project/tmakedialogdata.h"

#include "shell/formparts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormParts;

TMakeDialogData::TMakeDialogData(QWidget* parent, const char* name) : QDialog(parent)
{
    // A null name is accepted: fromLatin1 turns it into a null string.
    setObjectName(QString::fromLatin1(name));
    setModal(true);

    // The template row is created first, although the Makefile row lies above it.
    QPushButton* ok = PushButton(this, "PushButton_1", QRect(10, 130, 100, 30), QStringLiteral("OK"));
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel =
        PushButton(this, "PushButton_2", QRect(130, 130, 100, 30), QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Label(this, "Label_1", QRect(10, 60, 80, 30), QStringLiteral("Template file:"));
    templateEdit = LineEdit(this, "LineEdit_1", QRect(90, 60, 230, 30));
    templateEdit->setText(QStringLiteral("app"));
    QPushButton* browseTemplate =
        PushButton(this, "PushButton_3", QRect(330, 60, 60, 30), QStringLiteral("Browse..."));
    // The slot is virtual, so a click reaches the derived class's override.
    connect(browseTemplate, &QPushButton::clicked, this, &TMakeDialogData::BrowseTemplateFiles);
    Label(this, "Label_2", QRect(10, 20, 80, 30), QStringLiteral("Makefile:"));
    makefileEdit = LineEdit(this, "LineEdit_2", QRect(90, 20, 230, 30));
    QPushButton* browseMake =
        PushButton(this, "PushButton_4", QRect(330, 20, 60, 30), QStringLiteral("Browse..."));
    connect(browseMake, &QPushButton::clicked, this, &TMakeDialogData::BrowseMakeFiles);

    // The Browse buttons end at x 330 + 60 = 390 and the bottom row at y 160, which leaves 10
    // pixels on both sides.
    Finish(this, 400, 170);
}
