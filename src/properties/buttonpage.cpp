/*
 * Edits a plain button through one list of bindings, which the constructor uses to fill the
 * controls, CheckInput to test them and Apply to write them back.
 */
#include "properties/buttonpage.h"

#include "widgets/dlgbutton.h"

#include <QCheckBox>
#include <QLineEdit>

ButtonPage::ButtonPage(DlgWidget* w, QWidget* parent, const char* name) : ButtonPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgButton*>(w));
}

void ButtonPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgButton*>(w));
}

QWidget* ButtonPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgButton> ButtonPage::bindings() const
{
    // Built anew on each call, so filling, checking and applying work from the same pairs of
    // control and accessor.
    PageBindings<DlgButton> b;
    // A button showing its background bitmap keeps its text.
    b.TextUnless(LineEdit_1, "The button text", &DlgButton::GetText, &DlgButton::SetText,
                 &DlgWidget::UsesBackgroundPixmap)
        .Check(CheckBox_1, &DlgButton::GetAutoRepeat, &DlgButton::SetAutoRepeat)
        .Check(CheckBox_2, &DlgButton::GetAutoResize, &DlgButton::SetAutoResize);
    return b;
}
