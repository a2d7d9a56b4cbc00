/*
 * Ties the push button form to a DlgPushButton through one chain that pairs each field with a
 * getter and a setter. The constructor fills the form through it, CheckInput tests the input and
 * Apply writes it back, so a further field needs only one more link in bindings().
 */
#include "properties/pushbuttonpage.h"

#include "widgets/dlgpushbutton.h"

#include <QCheckBox>
#include <QLineEdit>

PushButtonPage::PushButtonPage(DlgWidget* w, QWidget* parent, const char* name)
    : PushButtonPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgPushButton*>(w));
}

void PushButtonPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgPushButton*>(w));
}

QWidget* PushButtonPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgPushButton> PushButtonPage::bindings() const
{
    // A button showing its background bitmap keeps its text.
    PageBindings<DlgPushButton> b;
    // The text and the first two flags go through DlgButton members, the other four through
    // DlgPushButton's own.
    b.TextUnless(LineEdit_1, "The button text", &DlgButton::GetText, &DlgButton::SetText,
                 &DlgWidget::UsesBackgroundPixmap)
        .Check(CheckBox_6, &DlgButton::GetAutoRepeat, &DlgButton::SetAutoRepeat)
        .Check(CheckBox_7, &DlgButton::GetAutoResize, &DlgButton::SetAutoResize)
        .Check(CheckBox_1, &DlgPushButton::IsToggleButton, &DlgPushButton::SetToggleButton)
        .Check(CheckBox_2, &DlgPushButton::IsDefault, &DlgPushButton::SetDefault)
        .Check(CheckBox_3, &DlgPushButton::GetAutoDefault, &DlgPushButton::SetAutoDefault)
        .Check(isMenuButton, &DlgPushButton::IsMenuButton, &DlgPushButton::SetIsMenuButton);
    return b;
}
