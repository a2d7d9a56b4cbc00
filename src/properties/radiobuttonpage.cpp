/*
 * Ties the radio button form to a DlgRadioButton. The constructor, CheckInput and Apply each ask
 * bindings() for the same chain of field, getter and setter, so filling, checking and writing back
 * cover the same fields.
 */
#include "properties/radiobuttonpage.h"

#include "widgets/dlgradiobutton.h"

#include <QCheckBox>
#include <QLineEdit>

RadioButtonPage::RadioButtonPage(DlgWidget* w, QWidget* parent, const char* name)
    : RadioButtonPageData(parent, name)
{
    // Needs the field pointers, which the base constructor has set by now.
    bindings().Fill(qobject_cast<DlgRadioButton*>(w));
}

void RadioButtonPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgRadioButton*>(w));
}

QWidget* RadioButtonPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgRadioButton> RadioButtonPage::bindings() const
{
    // A button showing its background bitmap keeps its text; the checked state
    // is this button's alone.
    PageBindings<DlgRadioButton> b;
    // The condition is a DlgWidget member, the text a DlgButton one.
    b.TextUnless(LineEdit_1, "The radio button label", &DlgButton::GetText, &DlgButton::SetText,
                 &DlgWidget::UsesBackgroundPixmap)
        .Check(CheckBox_8, &DlgButton::GetAutoRepeat, &DlgButton::SetAutoRepeat)
        .Check(CheckBox_9, &DlgButton::GetAutoResize, &DlgButton::SetAutoResize)
        .Check(CheckBox_2, &DlgRadioButton::IsChecked, &DlgRadioButton::SetChecked);
    return b;
}
