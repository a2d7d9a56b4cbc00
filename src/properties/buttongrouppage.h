#pragma once

#include "properties/buttongrouppagedata.h"
#include "properties/pagebindings.h"

class DlgButtonGroup;
class DlgGroupBox;
class DlgWidget;

// Title, title alignment and exclusiveness of a button group.
class ButtonGroupPage : public ButtonGroupPageData
{
    Q_OBJECT

public:
    ButtonGroupPage(DlgWidget* w, QWidget* parent, const char* name);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgGroupBox> bindings();
};
