/*
 * Moves two whole numbers between the form and a DlgProgressBar. The constructor fills the fields,
 * CheckInput tests them and Apply writes them back, each through a fresh table from bindings().
 */
#include "properties/progressbarpage.h"

#include "widgets/dlgprogressbar.h"

#include <QLineEdit>

ProgressBarPage::ProgressBarPage(DlgWidget* w, QWidget* parent, const char* name)
    : ProgressBarPageData(parent, name)
{
    // The base constructor has already set the edits that bindings() reads.
    bindings().Fill(qobject_cast<DlgProgressBar*>(w));
}

void ProgressBarPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgProgressBar*>(w));
}

QWidget* ProgressBarPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgProgressBar> ProgressBarPage::bindings() const
{
    // The total goes first, so that the progress is set against the new total.
    PageBindings<DlgProgressBar> b;
    b.Number(LineEdit_2, "Number of Steps", &DlgProgressBar::GetTotalSteps, &DlgProgressBar::SetTotalSteps)
        .Number(LineEdit_3, "Progress Step", &DlgProgressBar::GetProgress, &DlgProgressBar::SetProgress);
    return b;
}
