#pragma once

#include <QDialog>

class QPlainTextEdit;

// Form of the Makefile editor: a framed text editor with OK and Cancel.
class MakeEditData : public QDialog
{
    Q_OBJECT

public:
    explicit MakeEditData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QPlainTextEdit* editor;

public slots:
    virtual void SaveMakefile() {}
};
