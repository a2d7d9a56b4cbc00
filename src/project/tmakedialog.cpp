#include "project/tmakedialog.h"

#include "shell/prompt.h"

#include <QLineEdit>

TMakeDialog::TMakeDialog(const QString& makefile, QWidget* parent, const char* name)
    : TMakeDialogData(parent, name)
{
    makefileEdit->setText(makefile);
    setWindowTitle(QStringLiteral("TMake Parameter"));
}

// A cancelled file dialog empties the field, as any other answer replaces it.
void TMakeDialog::BrowseTemplateFiles()
{
    templateEdit->setText(Prompt::getOpenFileName(this, QString(), QString(), QStringLiteral("*.t")));
}

void TMakeDialog::BrowseMakeFiles()
{
    makefileEdit->setText(Prompt::getOpenFileName(this, QString(), QString(), QString()));
}
