/*
 * Edits a check box through one binding list used for filling, checking and writing back.
 */
#include "properties/checkboxpage.h"

#include "widgets/dlgcheckbox.h"

#include <QCheckBox>
#include <QLineEdit>

CheckBoxPage::CheckBoxPage(DlgWidget* w, QWidget* parent, const char* name) : CheckBoxPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgCheckBox*>(w));
}

void CheckBoxPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgCheckBox*>(w));
}

QWidget* CheckBoxPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgCheckBox> CheckBoxPage::bindings() const
{
    PageBindings<DlgCheckBox> b;
    // Text, auto-repeat and auto-resize go through DlgButton's accessors; the checked state alone
    // needs DlgCheckBox. CheckBox_1 is that state, whereas CheckBox_10 and CheckBox_11 are the
    // button settings.
    b.TextUnless(LineEdit_1, "The check box label", &DlgButton::GetText, &DlgButton::SetText,
                 &DlgWidget::UsesBackgroundPixmap)
        .Check(CheckBox_10, &DlgButton::GetAutoRepeat, &DlgButton::SetAutoRepeat)
        .Check(CheckBox_11, &DlgButton::GetAutoResize, &DlgButton::SetAutoResize)
        .Check(CheckBox_1, &DlgCheckBox::IsChecked, &DlgCheckBox::SetChecked);
    return b;
}
