#pragma once

#include "properties/labelpagedata.h"
#include "properties/pagebindings.h"

class DlgLabel;
class DlgWidget;

// Text, alignment, auto-resize and margin of a label.
class LabelPage : public LabelPageData
{
    Q_OBJECT

public:
    LabelPage(DlgWidget* w, QWidget* parent, const char* name);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgLabel> bindings();
};
