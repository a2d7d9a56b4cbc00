/*
 * Shows a dialog's base class settings and writes them back in Apply, with CheckInput testing the
 * custom texts separately. The chosen radio button decides whether those texts can be edited and
 * whether they are checked. Apply does no checking itself, so CheckInput has to be asked first.
 */
#include "properties/dialogbasepage.h"

#include "documents/cppnames.h"
#include "documents/dialog.h"
#include "documents/propertyforms.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

DialogBasePage::DialogBasePage(Dialog* dialog, QWidget* parent, const char* name)
    : DialogBasePageData(parent, name)
{
    // Indexed by WindowBaseClass, so the order here must follow the values of the base class
    // constants.
    QRadioButton* const kinds[] = {itsDialogRadio, itsTabDialogRadio, itsWidgetRadio, itsFrameRadio,
                                   itsCustomRadio};
    const int kind = dialog->WindowBaseClass;
    // A value outside the table checks no button, and Apply then stores BaseQDialog.
    if (kind >= 0 && kind < int(std::size(kinds)))
        kinds[kind]->setChecked(true);
    itsModalCheck->setChecked(dialog->IsModal);
    itsCustomClass->setText(dialog->CustomBase);
    itsCustomHeader->setText(dialog->CustomBaseHeader);
    // Called directly because toggled is not emitted when the custom button stays unchecked, and
    // the edits would remain enabled.
    UseCustom(itsCustomRadio->isChecked());
}

void DialogBasePage::UseCustom(bool on)
{
    // Disabling keeps the text, so switching away from Custom and back loses nothing.
    itsCustomClass->setEnabled(on);
    itsCustomHeader->setEnabled(on);
}

void DialogBasePage::Apply(Dialog* dialog)
{
    if (itsTabDialogRadio->isChecked())
        dialog->WindowBaseClass = BaseQTabDialog;
    else if (itsWidgetRadio->isChecked())
        dialog->WindowBaseClass = BaseQWidget;
    else if (itsFrameRadio->isChecked())
        dialog->WindowBaseClass = BaseQFrame;
    else if (itsCustomRadio->isChecked())
        dialog->WindowBaseClass = BaseCustom;
    else
        dialog->WindowBaseClass = BaseQDialog;
    dialog->IsModal = itsModalCheck->isChecked();
    // Stored for the other base classes too, so the dialog object keeps the texts for a later
    // switch to Custom.
    dialog->CustomBase = itsCustomClass->text();
    dialog->CustomBaseHeader = itsCustomHeader->text();
}

// The custom texts are saved and generated only for a custom base, so only
// then do they have to be sound.
QWidget* DialogBasePage::CheckInput(QString& message) const
{
    if (!itsCustomRadio->isChecked())
        return nullptr;
    // The generated Data class derives from it and includes its header.
    const QString className = itsCustomClass->text();
    // Tests run from general to specific so that the message fits the fault: empty first, then the
    // form, then whether the name can be used.
    if (className.isEmpty()) {
        message = QStringLiteral("A custom base needs the name of its class.");
        return itsCustomClass;
    }
    // "Ns::Base" has the form, "3Base" does not because it starts with a digit.
    if (!CppNames::HasClassNameForm(className)) {
        message = QStringLiteral("The custom class must be a C++ class name: letters, digits and \"_\", "
                                 "not starting with a digit, parts joined by \"::\".");
        return itsCustomClass;
    }
    // A name may have the right form and still be unusable, hence the second test.
    if (!CppNames::IsClassName(className)) {
        message = CppNames::UnusableNameMessage(QStringLiteral("The custom class"), className, true);
        return itsCustomClass;
    }
    // Unusable characters are reported before a missing header.
    if (!IsStorableIncludeName(itsCustomHeader->text())) {
        message = QStringLiteral("The custom class header must not contain quotes, angle brackets, \"}\", "
                                 "line ends or other control characters: it is included between double "
                                 "quotes.");
        return itsCustomHeader;
    }
    if (itsCustomHeader->text().isEmpty()) {
        message = QStringLiteral("A custom base needs the header file that declares its class.");
        return itsCustomHeader;
    }
    return nullptr;
}
