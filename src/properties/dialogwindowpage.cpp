/*
 * Translates between the caption and window flags of a dialog and the controls of the page. The
 * constructor spreads the flag bits over three border radio buttons and five check boxes, and
 * Apply gathers them into one number again. The customize bit has no control of its own: it tells
 * a window without a border from one with no flags set.
 */
#include "properties/dialogwindowpage.h"

#include "documents/dialog.h"
#include "documents/propertyforms.h"
#include "properties/pageform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The old toolkit's window flags.
enum : unsigned {
    Customize = 0x1000,
    NormalBorder = 0x2000,
    DialogBorder = 0x4000,
    TitleBar = 0x8000,
    SystemMenu = 0x10000,
    MinimizeButton = 0x20000,
    MaximizeButton = 0x40000,
    ToolWindow = 0x80000
};

} // namespace

DialogWindowPage::DialogWindowPage(Dialog* dialog, QWidget* parent, const char* name)
    : DialogWindowPageData(parent, name)
{
    captionEdit->setText(dialog->WindowCaption);
    const unsigned f = unsigned(dialog->WindowFlags);
    PageForm::SetRadio(borderGroup, normalRadio, f & NormalBorder);
    PageForm::SetRadio(borderGroup, dialogRadio, f & DialogBorder);
    // The flags 0x1000 alone select this button, 0x5000 selects the dialog border, and 0 leaves
    // the three buttons off.
    PageForm::SetRadio(borderGroup, noneRadio, (f & Customize) && !(f & (NormalBorder | DialogBorder)));
    titleBarCheck->setChecked(f & TitleBar);
    systemMenuCheck->setChecked(f & SystemMenu);
    minimizeCheck->setChecked(f & MinimizeButton);
    maximizeCheck->setChecked(f & MaximizeButton);
    toolWindowCheck->setChecked(f & ToolWindow);
}

void DialogWindowPage::Apply(Dialog* dialog)
{
    dialog->WindowCaption = captionEdit->text();
    const struct
    {
        QAbstractButton* control;
        unsigned bit;
    } bits[] = {{normalRadio, NormalBorder},     {dialogRadio, DialogBorder},
                {titleBarCheck, TitleBar},       {systemMenuCheck, SystemMenu},
                {minimizeCheck, MinimizeButton}, {maximizeCheck, MaximizeButton},
                {toolWindowCheck, ToolWindow}};
    unsigned f = 0;
    for (const auto& b : bits)
        if (b.control->isChecked())
            f |= b.bit;
    // A dialog border with a title bar gives 0x4000 + 0x8000, and the customize bit makes it
    // 0xD000. The test of noneRadio is needed when no box is ticked: f is still 0 then, and would
    // be read back as no choice instead of no border.
    if (f != 0 || noneRadio->isChecked())
        f |= Customize;
    dialog->WindowFlags = int(f);
}

QWidget* DialogWindowPage::CheckInput(QString& message) const
{
    // The message is left untouched when the caption is accepted; a null result is what tells
    // success.
    if (IsStorableValue(captionEdit->text(), LineEnds))
        return nullptr;
    message = QStringLiteral("The window caption must not contain \"}\" or line ends: the dialog file could "
                             "not read it back.");
    return captionEdit;
}
