/*
 * Moves a scroll bar's orientation and range settings between the form and a DlgScrollBar. The
 * settings depend on each other, so bindings() uses one custom entry with three functions, to
 * show, to read and to check, instead of a link per field. The range part lies in static helpers
 * that work on whatever fields they are given.
 */
#include "properties/scrollbarpage.h"

#include "widgets/dlgscrollbar.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

ScrollBarPage::ScrollBarPage(DlgWidget* w, QWidget* parent, const char* name)
    : ScrollBarPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgScrollBar*>(w));
}

void ScrollBarPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgScrollBar*>(w));
}

QWidget* ScrollBarPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

void ScrollBarPage::ShowRange(const RangeSettings& range, const RangeFields& fields)
{
    PageForm::ShowNumber(fields.minimum, range.minValue);
    PageForm::ShowNumber(fields.maximum, range.maxValue);
    PageForm::ShowNumber(fields.lineStep, range.lineStep);
    PageForm::ShowNumber(fields.pageStep, range.pageStep);
    PageForm::ShowNumber(fields.value, range.value);
    fields.tracking->setChecked(range.tracking);
}

void ScrollBarPage::ReadRange(RangeSettings& range, const RangeFields& fields)
{
    // Starting from the old limits keeps a limit whose field holds no number; both are needed
    // before SetRange can be called.
    int minimum = range.minValue;
    int maximum = range.maxValue;
    PageForm::ReadNumber(fields.minimum, "Min value", minimum);
    PageForm::ReadNumber(fields.maximum, "Max value", maximum);
    // The limits go in before the value: when 0 to 99 becomes 100 to 200 with value 150, SetValue
    // gets 150 with the new range already set.
    range.SetRange(minimum, maximum);
    PageForm::ReadNumber(fields.lineStep, "Line step", range.lineStep);
    PageForm::ReadNumber(fields.pageStep, "Page step", range.pageStep);
    int value = range.value;
    PageForm::ReadNumber(fields.value, "Inital value", value);
    range.SetValue(value);
    range.tracking = fields.tracking->isChecked();
}

QWidget* ScrollBarPage::CheckRange(const RangeFields& fields, QString& message)
{
    // The order here decides which field is reported when several are wrong; the names are those
    // ReadRange uses.
    const std::pair<QLineEdit*, const char*> numbers[] = {{fields.minimum, "Min value"},
                                                          {fields.maximum, "Max value"},
                                                          {fields.lineStep, "Line step"},
                                                          {fields.pageStep, "Page step"},
                                                          {fields.value, "Inital value"}};
    for (const auto& [field, name] : numbers)
        if (QWidget* refused = PageForm::RefuseNumber(field, field->text(), name, message))
            return refused;
    return nullptr;
}

PageBindings<DlgScrollBar> ScrollBarPage::bindings() const
{
    // The lambdas copy this struct but reach the radio buttons through the page, so the bindings
    // must not outlive it.
    const RangeFields fields = {LineEdit_1, LineEdit_2, LineEdit_3, LineEdit_4, LineEdit_5, isTracking};
    PageBindings<DlgScrollBar> b;
    b.Custom(
        [=](DlgScrollBar* w) {
            const RangeSettings& range = w->GetRange();
            // An orientation other than 0 or 1 checks neither button here.
            if (range.orientation == 0)
                RadioButton_5->setChecked(true);
            else if (range.orientation == 1)
                RadioButton_6->setChecked(true);
            ShowRange(range, fields);
        },
        [=](DlgScrollBar* w) {
            // Works on a copy, so settings without a field keep their values and the widget gets
            // all changes in one SetRange call.
            RangeSettings range = w->GetRange();
            range.orientation = RadioButton_5->isChecked() ? 0 : 1;
            ReadRange(range, fields);
            w->SetRange(range);
        },
        [=](QString& message) { return CheckRange(fields, message); });
    return b;
}
