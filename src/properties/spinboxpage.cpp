/*
 * Carries a spin box's settings to the form and back. The constructor fills the fields, CheckInput
 * looks for a field to refuse and Apply writes the values, each with its own newly built bindings.
 * Minimum, maximum and step share one custom binding because the widget takes them through the
 * paired setters SetRange and SetSteps; the texts and the wrapping flag have a binding each.
 */
#include "properties/spinboxpage.h"

#include "widgets/dlgspinbox.h"

#include <QCheckBox>
#include <QLineEdit>

#include <utility>

SpinBoxPage::SpinBoxPage(DlgWidget* w, QWidget* parent, const char* name) : SpinBoxPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgSpinBox*>(w));
}

void SpinBoxPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgSpinBox*>(w));
}

QWidget* SpinBoxPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgSpinBox> SpinBoxPage::bindings() const
{
    PageBindings<DlgSpinBox> b;
    b.Custom(
         [this](DlgSpinBox* w) {
             PageForm::ShowNumber(itsMinValue, w->GetMinValue());
             PageForm::ShowNumber(itsMaxValue, w->GetMaxValue());
             PageForm::ShowNumber(itsValueStep, w->GetLineStep());
         },
         [this](DlgSpinBox* w) {
             // Both ends are read before the range is set; the page step stays.
             int minimum = w->GetMinValue();
             int maximum = w->GetMaxValue();
             // Both variables already hold the stored ends, so they are defined whatever the
             // fields contain.
             PageForm::ReadNumber(itsMinValue, "Min value", minimum);
             PageForm::ReadNumber(itsMaxValue, "Max value", maximum);
             // Setting both ends in one call avoids a reversed range on the way: going from 0..10
             // to 20..30 one end at a time could pass through 20..10.
             w->SetRange(minimum, maximum);
             int step = w->GetLineStep();
             PageForm::ReadNumber(itsValueStep, "Value step", step);
             // SetSteps wants both steps, so the page step, which has no field on this form, is
             // handed back as it is.
             w->SetSteps(step, w->GetPageStep());
         },
         [this](QString& message) -> QWidget* {
             const std::pair<QLineEdit*, const char*> numbers[] = {
                 {itsMinValue, "Min value"}, {itsMaxValue, "Max value"}, {itsValueStep, "Value step"}};
             // The first refused field is returned, so a bad minimum is reported before a bad
             // maximum; null means that no number was refused.
             for (const auto& [field, name] : numbers)
                 if (QWidget* refused = PageForm::RefuseNumber(field, field->text(), name, message))
                     return refused;
             return nullptr;
         })
        .Text(itsPrefix, "The prefix", &DlgSpinBox::GetPrefix, &DlgSpinBox::SetPrefix)
        .Text(itsSuffix, "The suffix", &DlgSpinBox::GetSuffix, &DlgSpinBox::SetSuffix)
        .Text(itsSpecialValue, "The special value text", &DlgSpinBox::GetSpecialValueText,
              &DlgSpinBox::SetSpecialValueText)
        .Check(itsWrapCheck, &DlgSpinBox::GetWrapping, &DlgSpinBox::SetWrapping);
    return b;
}
