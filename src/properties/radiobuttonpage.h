#pragma once

#include "properties/pagebindings.h"
#include "properties/radiobuttonpagedata.h"
#include "shell/pagecheck.h"

class DlgRadioButton;
class DlgWidget;

// The button fields of a radio button and its checked state.
class RadioButtonPage : public RadioButtonPageData, public PageCheck
{
    Q_OBJECT

public:
    RadioButtonPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgRadioButton> bindings() const;
};
