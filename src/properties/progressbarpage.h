#pragma once

#include "properties/pagebindings.h"
#include "properties/progressbarpagedata.h"

class DlgProgressBar;
class DlgWidget;

// Total steps and progress of a progress bar.
class ProgressBarPage : public ProgressBarPageData
{
    Q_OBJECT

public:
    ProgressBarPage(DlgWidget* w, QWidget* parent, const char* name);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgProgressBar> bindings();
};
