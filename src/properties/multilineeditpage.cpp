/*
 * Moves the text and three flags between the page and a DlgMultiLineEdit through one list of
 * bindings. The constructor fills the controls from the widget, CheckInput tests the text and
 * Apply writes everything back.
 */
#include "properties/multilineeditpage.h"

#include "widgets/dlgmultilineedit.h"

#include <QCheckBox>
#include <QPlainTextEdit>

MultiLineEditPage::MultiLineEditPage(DlgWidget* w, QWidget* parent, const char* name)
    : MultiLineEditPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgMultiLineEdit*>(w));
}

void MultiLineEditPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgMultiLineEdit*>(w));
}

QWidget* MultiLineEditPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgMultiLineEdit> MultiLineEditPage::bindings() const
{
    // The whole text goes both ways as one string, its lines as they stand.
    PageBindings<DlgMultiLineEdit> b;
    // The functions capture this, so the bindings must not outlive the page; here they are used up
    // within a single call.
    b.Custom([this](DlgMultiLineEdit* w) { MultiLineEdit_1->setPlainText(w->GetText()); },
             [this](DlgMultiLineEdit* w) {
                 // Apply tests the text again, so a refused text is not written even if CheckInput
                 // was not called first. The flags bound below are still applied.
                 if (PageForm::CheckText(MultiLineEdit_1, MultiLineEdit_1->toPlainText(), "The text"))
                     w->SetText(MultiLineEdit_1->toPlainText());
             },
             [this](QString& message) {
                 return PageForm::RefuseText(MultiLineEdit_1, MultiLineEdit_1->toPlainText(), "The text",
                                             message);
             })
        .Check(CheckBox_1, &DlgMultiLineEdit::IsReadOnly, &DlgMultiLineEdit::SetReadOnly)
        .Check(CheckBox_2, &DlgMultiLineEdit::IsOverwriteMode, &DlgMultiLineEdit::SetOverwriteMode)
        .Check(autoUpdate, &DlgMultiLineEdit::GetAutoUpdate, &DlgMultiLineEdit::SetAutoUpdate);
    return b;
}
