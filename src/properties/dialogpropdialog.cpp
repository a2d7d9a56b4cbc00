#include "properties/dialogpropdialog.h"

DialogPropDialog::DialogPropDialog(Dialog* dialog, QWidget* parent, const char* name)
    : DialogPropDialogData(parent, name), basePage(dialog, this, "BasePage"),
      genPage(dialog, this, "GenPage"), windowPage(dialog, this, "WindowPage"),
      geometryPage(dialog, this, "GeometryPage"), dialog(dialog)
{
    setWindowTitle(QStringLiteral("Window Properties"));
    AddTab(&basePage, QStringLiteral("Base class"));
    AddTab(&genPage, QStringLiteral("File Generation"));
    AddTab(&windowPage, QStringLiteral("Window"));
    AddTab(&geometryPage, QStringLiteral("Geometry"));
    setCancelButton(QStringLiteral("Cancel"));
    connect(this, &TabDialog::applyButtonPressed, this, &DialogPropDialog::Apply);
    // Large enough for every text of every page.
    resize(size().expandedTo(sizeHint()));
}

// Text that the dialog file could not read back, or that would not compile
// as a name in the generated code, has been refused before: OK checks the
// pages first (TabDialog::CheckPages).
void DialogPropDialog::Apply()
{
    basePage.Apply(dialog);
    genPage.Apply(dialog);
    windowPage.Apply(dialog);
    geometryPage.Apply(dialog);
}
