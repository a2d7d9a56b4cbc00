#pragma once

#include "properties/dialoggenpagedata.h"
#include "shell/pagecheck.h"

class Dialog;

// The "File Generation" page. While the user types, the class files follow
// the class name, the Data class name follows the class name and the Data
// files follow the Data class name; each group stops following once it is
// made to differ and follows again when it matches again.
class DialogGenPage : public DialogGenPageData, public PageCheck
{
    Q_OBJECT

public:
    DialogGenPage(Dialog* dialog, QWidget* parent = nullptr, const char* name = nullptr);

    void Apply(Dialog* dialog);
    // The edit holding text that cannot be saved or generated, with the
    // reason in message; null when everything can.
    QWidget* CheckInput(QString& message) const override;

public slots:
    void ClassNameChanged(const char* text);
    void ClassFilesKeyPressed(const char* text);
    void DataNameChanged(const char* text);
    void DataFilesKeyPressed(const char* text);

private:
    void ConnectText(QLineEdit* edit, void (DialogGenPage::*slot)(const char*));

    Dialog* document;
    bool itsClassFilesInStep = true;
    bool itsDataNameInStep = true;
    bool itsDataFilesInStep = true;
};
