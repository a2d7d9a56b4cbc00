#include "project/projectdialog.h"

#include <QLineEdit>
#include <QPushButton>

ProjectDialog::ProjectDialog(QWidget* parent, const char* name) : ProjectDialogData(parent, name)
{
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ProjectDialog::SetName(const QString& name)
{
    nameEdit->setText(name);
}

QString ProjectDialog::GetName() const
{
    return nameEdit->text();
}
