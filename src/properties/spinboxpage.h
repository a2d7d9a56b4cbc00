#pragma once

#include "properties/pagebindings.h"
#include "properties/spinboxpagedata.h"

class DlgSpinBox;
class DlgWidget;

// Range, step, prefix, suffix, special value text and wrapping of a spin box.
class SpinBoxPage : public SpinBoxPageData
{
    Q_OBJECT

public:
    SpinBoxPage(DlgWidget* w, QWidget* parent, const char* name);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgSpinBox> bindings();
};
