/*
 * Carries mode, segment style, digit count and decimal point between a DlgLCDNumber and the form,
 * using the same bindings to fill, check and apply.
 */
#include "properties/lcdnumberpage.h"

#include "widgets/dlglcdnumber.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

LCDNumberPage::LCDNumberPage(DlgWidget* w, QWidget* parent, const char* name)
    : LCDNumberPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgLCDNumber*>(w));
}

void LCDNumberPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgLCDNumber*>(w));
}

QWidget* LCDNumberPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgLCDNumber> LCDNumberPage::bindings() const
{
    PageBindings<DlgLCDNumber> b;
    // The first list of each Radio call maps values to buttons for showing. The second, for
    // storing, leaves out one button whose value is the fallback: Decimal, 1, for the mode and
    // Outline, 0, for the segment style.
    b.Radio({{RadioButton_1, 0}, {RadioButton_2, 1}, {RadioButton_3, 2}, {RadioButton_4, 3}}, nullptr,
            {{RadioButton_1, 0}, {RadioButton_3, 2}, {RadioButton_4, 3}}, 1, &DlgLCDNumber::GetMode,
            &DlgLCDNumber::SetMode)
        .Radio({{RadioButton_5, 0}, {RadioButton_6, 1}, {RadioButton_7, 2}}, nullptr,
               {{RadioButton_6, 1}, {RadioButton_7, 2}}, 0, &DlgLCDNumber::GetSegmentStyle,
               &DlgLCDNumber::SetSegmentStyle)
        .Number(LineEdit_2, "Number of digits", &DlgLCDNumber::GetNumDigits, &DlgLCDNumber::SetNumDigits)
        .Check(CheckBox_2, &DlgLCDNumber::GetSmallDecimalPoint, &DlgLCDNumber::SetSmallDecimalPoint);
    return b;
}
