/*
 * Joins the progress bar form to a DlgProgressBar: one private set of bindings serves the filling,
 * the input check and the writing back.
 */
#pragma once

#include "properties/pagebindings.h"
#include "properties/progressbarpagedata.h"
#include "shell/pagecheck.h"

class DlgProgressBar;
class DlgWidget;

// Total steps and progress of a progress bar.
class ProgressBarPage : public ProgressBarPageData, public PageCheck
{
    Q_OBJECT

public:
    ProgressBarPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgProgressBar> bindings() const;
};
