#pragma once

#include <QDialog>

class QLineEdit;

// Form of the tmake parameter dialog: the Makefile and the template file,
// each with a Browse button, and OK and Cancel.
class TMakeDialogData : public QDialog
{
    Q_OBJECT

public:
    explicit TMakeDialogData(QWidget* parent = nullptr, const char* name = nullptr);

    QLineEdit* templateEdit;
    QLineEdit* makefileEdit;

public slots:
    virtual void BrowseMakeFiles() {}
    virtual void BrowseTemplateFiles() {}
};
