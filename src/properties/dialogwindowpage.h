#pragma once

#include "properties/dialogwindowpagedata.h"
#include "shell/pagecheck.h"

class Dialog;

// The "Window" page: the caption of the dialog under design and its window
// flags, shown as a border choice and five check boxes.
class DialogWindowPage : public DialogWindowPageData, public PageCheck
{
    Q_OBJECT

public:
    DialogWindowPage(Dialog* dialog, QWidget* parent = nullptr, const char* name = nullptr);

    void Apply(Dialog* dialog);
    // The edit holding text that cannot be saved, with the reason in
    // message; null when everything can.
    QWidget* CheckInput(QString& message) const override;
};
