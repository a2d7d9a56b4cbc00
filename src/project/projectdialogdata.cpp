#include "project/projectdialogdata.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ProjectDialogData::ProjectDialogData(QWidget* parent, const char* name) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setModal(true);

    auto place = [this](QWidget* child, const char* objectName, int x, int y, int w, int h) {
        child->setObjectName(QString::fromLatin1(objectName));
        child->setGeometry(x, y, w, h);
        child->setMinimumSize(0, 0);
        child->setMaximumSize(32767, 32767);
    };

    QGroupBox* frame = new QGroupBox(this);
    place(frame, "GroupBox_1", 10, 10, 220, 40);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setAlignment(Qt::AlignLeft);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    place(okButton, "PushButton_1", 10, 60, 100, 20);
    okButton->setFocusPolicy(Qt::TabFocus);
    okButton->setAutoDefault(false);

    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    place(cancelButton, "PushButton_2", 130, 60, 100, 20);
    cancelButton->setFocusPolicy(Qt::TabFocus);
    cancelButton->setAutoDefault(false);

    QLabel* label = new QLabel(QStringLiteral("Name:"), this);
    place(label, "Label_1", 15, 15, 60, 30);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    nameEdit = new QLineEdit(this);
    place(nameEdit, "LineEdit_1", 80, 20, 100, 20);
    nameEdit->setFocusPolicy(Qt::StrongFocus);
    nameEdit->setMaxLength(32767);

    resize(245, 95);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
}
