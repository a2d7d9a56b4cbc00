/*
 * Carries text, length limit, echo mode and frame between a DlgLineEdit and the form; the order of
 * the bindings matters when they are applied.
 */
#include "properties/lineeditpage.h"

#include "widgets/dlglineedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

LineEditPage::LineEditPage(DlgWidget* w, QWidget* parent, const char* name) : LineEditPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgLineEdit*>(w));
}

void LineEditPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgLineEdit*>(w));
}

QWidget* LineEditPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgLineEdit> LineEditPage::bindings() const
{
    // The maximum length goes first, so that a longer text under a raised limit is kept whole.
    PageBindings<DlgLineEdit> b;
    // If the limit goes from 5 to 10 along with a text of 8 characters, the text must meet the new
    // limit. Echo mode 0, Normal, is left out of the second list because it is the fallback.
    b.Number(LineEdit_2, "Maximum length", &DlgLineEdit::GetMaxLength, &DlgLineEdit::SetMaxLength)
        .Text(LineEdit_1, "The text", &DlgLineEdit::GetText, &DlgLineEdit::SetText)
        .Radio({{RadioButton_1, 0}, {RadioButton_2, 1}, {RadioButton_3, 2}}, nullptr,
               {{RadioButton_2, 1}, {RadioButton_3, 2}}, 0, &DlgLineEdit::GetEchoMode,
               &DlgLineEdit::SetEchoMode)
        .Check(CheckBox_1, &DlgLineEdit::GetFrame, &DlgLineEdit::SetFrame);
    return b;
}
