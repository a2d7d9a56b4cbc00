#pragma once

#include "properties/checkboxpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgCheckBox;
class DlgWidget;

// The button fields of a check box and its checked state.
class CheckBoxPage : public CheckBoxPageData, public PageCheck
{
    Q_OBJECT

public:
    CheckBoxPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgCheckBox> bindings() const;
};
