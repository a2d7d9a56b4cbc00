#pragma once

#include "properties/checkboxpagedata.h"
#include "properties/pagebindings.h"

class DlgCheckBox;
class DlgWidget;

// The button fields of a check box and its checked state.
class CheckBoxPage : public CheckBoxPageData
{
    Q_OBJECT

public:
    CheckBoxPage(DlgWidget* w, QWidget* parent, const char* name);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgCheckBox> bindings();
};
