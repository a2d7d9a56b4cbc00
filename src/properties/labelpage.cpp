/*
 * Loads a DlgLabel into the form and writes it back through one list of bindings, rebuilt for each
 * fill, check and apply. Text, auto-resize and margin are plain fields, while the alignment needs
 * its own pair of functions because one integer feeds two radio groups and two check boxes.
 */
#include "properties/labelpage.h"

#include "documents/dlgvalues.h"
#include "widgets/dlglabel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using Bindings = PageBindings<DlgLabel>;

LabelPage::LabelPage(DlgWidget* w, QWidget* parent, const char* name) : LabelPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgLabel*>(w));
}

void LabelPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgLabel*>(w));
}

QWidget* LabelPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgLabel> LabelPage::bindings() const
{
    // The alignment is one horizontal and one vertical choice plus the two
    // flags; Apply replaces every other bit.
    const std::vector<Bindings::Choice> horizontal = {{RadioButton_2, DlgAlign::HCenter},
                                                      {RadioButton_3, DlgAlign::Right}};
    // Left and VCenter are in neither list; they are the fallbacks given to Chosen when no listed
    // button is checked.
    const std::vector<Bindings::Choice> vertical = {{RadioButton_4, DlgAlign::Top},
                                                    {RadioButton_6, DlgAlign::Bottom}};
    Bindings b;
    // The lambdas capture by value because they are returned inside the bindings, after the two
    // local lists are gone; capturing those by reference would leave them dangling.
    b.Text(LineEdit_1, "The label text", &DlgLabel::GetText, &DlgLabel::SetText)
        .Custom(
            [=](DlgLabel* w) {
                const int a = w->GetAlignment();
                // The whole horizontal field is compared, so a value that is neither Right nor
                // HCenter shows as Left, and applying the page then stores Left.
                const int h = a & DlgAlign::HorizontalMask;
                (h == DlgAlign::Right     ? RadioButton_3
                 : h == DlgAlign::HCenter ? RadioButton_2
                                          : RadioButton_1)
                    ->setChecked(true);
                // The vertical field works the same way, with the middle button as the default.
                const int v = a & DlgAlign::VerticalMask;
                (v == DlgAlign::Top      ? RadioButton_4
                 : v == DlgAlign::Bottom ? RadioButton_6
                                         : RadioButton_5)
                    ->setChecked(true);
                CheckBox_1->setChecked(a & DlgAlign::ExpandTabs);
                CheckBox_2->setChecked(a & DlgAlign::WordBreak);
            },
            [=](DlgLabel* w) {
                // Center, Top and word breaking, for example, give HCenter | Top | WordBreak.
                w->SetAlignment(Bindings::Chosen(horizontal, DlgAlign::Left) |
                                Bindings::Chosen(vertical, DlgAlign::VCenter) |
                                (CheckBox_1->isChecked() ? DlgAlign::ExpandTabs : 0) |
                                (CheckBox_2->isChecked() ? DlgAlign::WordBreak : 0));
            })
        .Check(CheckBox_3, &DlgLabel::GetAutoResize, &DlgLabel::SetAutoResize)
        .Number(LineEdit_2, "Margin", &DlgLabel::GetMargin, &DlgLabel::SetMargin);
    return b;
}
