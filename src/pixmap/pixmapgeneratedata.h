#pragma once

#include <QDialog>

class QLineEdit;

// The form of the bitmap generate dialog: the two variable names and the two
// file names.
class PixmapGenerateData : public QDialog
{
    Q_OBJECT

public:
    explicit PixmapGenerateData(QWidget* parent = nullptr, const char* name = nullptr);
    ~PixmapGenerateData() override;

protected:
    QLineEdit* sourceFileEdit;
    QLineEdit* headerFileEdit;
    QLineEdit* dataVarEdit;
    QLineEdit* lengthVarEdit;
};
