#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Form of the project name dialog: a framed name field with OK and Cancel.
class ProjectDialogData : public QDialog
{
    Q_OBJECT

public:
    explicit ProjectDialogData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QPushButton* okButton;
    QPushButton* cancelButton;
    QLineEdit* nameEdit;
};
