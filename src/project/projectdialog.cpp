#include "project/projectdialog.h"

#include <QLineEdit>
#include <QPushButton>

ProjectDialog::ProjectDialog(QWidget* parent, const char* name) : ProjectDialogData(parent, name)
{
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The user types the name at once; Return takes it.
    connect(nameEdit, &QLineEdit::returnPressed, this, &QDialog::accept);
    nameEdit->setFocus();
}

void ProjectDialog::SetName(const QString& name)
{
    nameEdit->setText(name);
    // Chosen, so that a name typed over it replaces it.
    nameEdit->selectAll();
}

QString ProjectDialog::GetName() const
{
    return nameEdit->text();
}
