#pragma once

#include "properties/pagebindings.h"
#include "properties/spinboxpagedata.h"
#include "shell/pagecheck.h"

class DlgSpinBox;
class DlgWidget;

// Range, step, prefix, suffix, special value text and wrapping of a spin box.
class SpinBoxPage : public SpinBoxPageData, public PageCheck
{
    Q_OBJECT

public:
    SpinBoxPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgSpinBox> bindings() const;
};
