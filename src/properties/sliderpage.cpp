/*
 * Moves a slider's settings between the widget and the form's fields. The constructor fills the
 * fields, CheckInput validates them and Apply stores them, each using a newly built list from
 * bindings(). Orientation is part of the same record as the range, and the work on that record's
 * other fields is shared with ScrollBarPage.
 */
#include "properties/sliderpage.h"

#include "properties/scrollbarpage.h"
#include "widgets/dlgslider.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

SliderPage::SliderPage(DlgWidget* w, QWidget* parent, const char* name) : SliderPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgSlider*>(w));
}

void SliderPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgSlider*>(w));
}

QWidget* SliderPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgSlider> SliderPage::bindings() const
{
    // The lambdas below take a copy of this struct, because they are returned inside b and outlive
    // this local.
    const ScrollBarPage::RangeFields fields = {LineEdit_1, LineEdit_2, LineEdit_3,
                                               LineEdit_4, LineEdit_5, CheckBox_1};
    // In the tickmark binding, RadioButton_3 is missing from the second list: when it is checked
    // no entry matches and the fallback 0 applies, which is its own value. RadioButton_4 gives 3.
    PageBindings<DlgSlider> b;
    // Orientation and range are written as one: orientation, range, steps, value, tracking.
    b.Custom(
         [=](DlgSlider* w) {
             const RangeSettings& range = w->GetRange();
             if (range.orientation == 0)
                 RadioButton_5->setChecked(true);
             else if (range.orientation == 1)
                 RadioButton_6->setChecked(true);
             ScrollBarPage::ShowRange(range, fields);
         },
         nullptr)
        .Radio({{RadioButton_3, 0}, {RadioButton_36, 1}, {RadioButton_37, 2}, {RadioButton_4, 3}}, nullptr,
               {{RadioButton_36, 1}, {RadioButton_37, 2}, {RadioButton_4, 3}}, 0, &DlgSlider::GetTickmarks,
               &DlgSlider::SetTickmarks)
        .Custom(
            nullptr,
            [=](DlgSlider* w) {
                // A copy, so the edits reach the slider only through SetRange, and members that
                // are not edited go back unchanged.
                RangeSettings range = w->GetRange();
                range.orientation = RadioButton_5->isChecked() ? 0 : 1;
                ScrollBarPage::ReadRange(range, fields);
                w->SetRange(range);
            },
            [=](QString& message) { return ScrollBarPage::CheckRange(fields, message); })
        .Number(LineEdit_6, "Tick interval", &DlgSlider::GetTickInterval, &DlgSlider::SetTickInterval);
    return b;
}
