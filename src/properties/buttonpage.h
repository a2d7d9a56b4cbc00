#pragma once

#include "properties/buttonpagedata.h"
#include "properties/pagebindings.h"

class DlgButton;
class DlgWidget;

// Text, auto-repeat and auto-resize of a plain button.
class ButtonPage : public ButtonPageData
{
    Q_OBJECT

public:
    ButtonPage(DlgWidget* w, QWidget* parent, const char* name);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgButton> bindings();
};
