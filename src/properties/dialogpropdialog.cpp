#include "properties/dialogpropdialog.h"

#include "shell/prompt.h"

#include <QTabWidget>

DialogPropDialog::DialogPropDialog(Dialog* dialog, QWidget* parent, const char* name)
    : DialogPropDialogData(parent, name), basePage(dialog, this, "BasePage"),
      genPage(dialog, this, "GenPage"), windowPage(dialog, this, "WindowPage"),
      geometryPage(dialog, this, "GeometryPage"), dialog(dialog)
{
    setWindowTitle(QStringLiteral("Window Properties"));
    addTab(&basePage, QStringLiteral("Base class"));
    addTab(&genPage, QStringLiteral("File Generation"));
    addTab(&windowPage, QStringLiteral("Window"));
    addTab(&geometryPage, QStringLiteral("Geometry"));
    setCancelButton(QStringLiteral("Cancel"));
    connect(this, &TabDialog::applyButtonPressed, this, &DialogPropDialog::Apply);
    // Large enough for every text of every page.
    resize(size().expandedTo(sizeHint()));
}

// Text that the dialog file could not read back, or that would not compile
// as a name in the generated code, is refused before anything is written:
// the page that holds it is shown and the dialog stays open.
void DialogPropDialog::Apply()
{
    inputRefused = false;
    QString message;
    QWidget* page = nullptr;
    QWidget* edit = nullptr;
    if ((edit = basePage.CheckInput(message)))
        page = &basePage;
    else if ((edit = genPage.CheckInput(message)))
        page = &genPage;
    else if ((edit = windowPage.CheckInput(message)))
        page = &windowPage;
    if (edit) {
        inputRefused = true;
        tabWidget()->setCurrentWidget(page);
        Prompt::critical(this, QStringLiteral("Error"), message);
        edit->setFocus();
        return;
    }
    basePage.Apply(dialog);
    genPage.Apply(dialog);
    windowPage.Apply(dialog);
    geometryPage.Apply(dialog);
}

void DialogPropDialog::accept()
{
    if (inputRefused) {
        inputRefused = false;
        return;
    }
    DialogPropDialogData::accept();
}
