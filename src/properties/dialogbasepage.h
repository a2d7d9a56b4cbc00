#pragma once

#include "properties/dialogbasepagedata.h"
#include "shell/pagecheck.h"

class Dialog;

// The "Base class" page: the kind of class the generated Data class derives
// from, the modal flag and the custom base class with its header.
class DialogBasePage : public DialogBasePageData, public PageCheck
{
    Q_OBJECT

public:
    DialogBasePage(Dialog* dialog, QWidget* parent = nullptr, const char* name = nullptr);

    void Apply(Dialog* dialog);
    // The edit holding text that cannot be saved or generated, with the
    // reason in message; null when everything can.
    QWidget* CheckInput(QString& message) const override;

public slots:
    void UseCustom(bool on) override;
};
