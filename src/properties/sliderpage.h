#pragma once

#include "properties/pagebindings.h"
#include "properties/sliderpagedata.h"
#include "shell/pagecheck.h"

class DlgSlider;
class DlgWidget;

// Orientation, tick marks, range, steps, initial value, tick interval and
// tracking of a slider.
class SliderPage : public SliderPageData, public PageCheck
{
    Q_OBJECT

public:
    SliderPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgSlider> bindings() const;
};
