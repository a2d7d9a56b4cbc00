/*
 * Moves the title and its alignment between a DlgGroupBox and the form. Filling, checking and
 * applying each build the same list through bindings(), so a field added there takes part in all
 * three.
 */
#include "properties/groupboxpage.h"

#include "widgets/dlggroupbox.h"

#include <QLineEdit>
#include <QRadioButton>

GroupBoxPage::GroupBoxPage(DlgWidget* w, QWidget* parent, const char* name) : GroupBoxPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgGroupBox*>(w));
}

void GroupBoxPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgGroupBox*>(w));
}

QWidget* GroupBoxPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

// The masked value 2 checks Right and 4 checks Center, while 0 or 6 shows as Left. Left is missing
// from the second list because its value, 1, is the fallback there.
void GroupBoxPage::BindTitle(PageBindings<DlgGroupBox>& b, QLineEdit* title, QAbstractButton* left,
                             QAbstractButton* center, QAbstractButton* right)
{
    // Only the horizontal bits count; anything but exactly right or centred shows as left.
    b.Text(title, "The title", &DlgGroupBox::GetTitle, &DlgGroupBox::SetTitle)
        .Radio(
            {{right, 2}, {center, 4}}, left, {{center, 4}, {right, 2}}, 1,
            [](DlgGroupBox* w) { return w->GetAlignment() & 7; }, &DlgGroupBox::SetAlignment);
}

PageBindings<DlgGroupBox> GroupBoxPage::bindings() const
{
    PageBindings<DlgGroupBox> b;
    BindTitle(b, LineEdit_1, RadioButton_4, RadioButton_5, RadioButton_6);
    return b;
}
