/*
 * Moves title and alignment between page and widget through bindings shared with GroupBoxPage, and
 * copies the exclusive flag by hand next to them.
 */
#include "properties/buttongrouppage.h"

#include "properties/groupboxpage.h"
#include "widgets/dlgbuttongroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

ButtonGroupPage::ButtonGroupPage(DlgWidget* w, QWidget* parent, const char* name)
    : ButtonGroupPageData(parent, name)
{
    // Gives null for a widget of another class, hence the test before the flag is read.
    auto* group = qobject_cast<DlgButtonGroup*>(w);
    bindings().Fill(group);
    if (group)
        CheckBox_1->setChecked(group->IsExclusive());
}

void ButtonGroupPage::Apply(DlgWidget* w)
{
    auto* group = qobject_cast<DlgButtonGroup*>(w);
    bindings().Apply(group);
    if (group)
        group->SetExclusive(CheckBox_1->isChecked());
}

QWidget* ButtonGroupPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgGroupBox> ButtonGroupPage::bindings() const
{
    // Typed to the group box class because BindTitle fills bindings of that type.
    PageBindings<DlgGroupBox> b;
    GroupBoxPage::BindTitle(b, LineEdit_1, RadioButton_1, RadioButton_2, RadioButton_3);
    return b;
}
