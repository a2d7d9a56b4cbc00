/*
 * Builds the two preference pages, sizes the dialog to fit them and joins both to one signal. The
 * Apply button runs the slot, which sends the configuration to the pages and then writes it out.
 */
#include "shell/preferencesdialog.h"
#include "shell/prompt.h"

#include "config/appconf.h"
#include "shell/gridprefpage.h"
#include "shell/modulesprefpage.h"

PreferencesDialog::PreferencesDialog(QWidget* parent) : TabDialog(parent, QStringLiteral("Preferences"), true)
{
    setApplyButton(QStringLiteral("Apply"));
    setCancelButton(QStringLiteral("Cancel"));
    setWindowTitle(QStringLiteral("Paneforge - Preferences"));

    auto* modules = new ModulesPrefPage(globalConfig, this);
    connect(this, qOverload<AppConfig&>(&PreferencesDialog::apply), modules, &ModulesPrefPage::apply);
    auto* grid = new GridPrefPage(globalConfig, this);
    connect(this, qOverload<AppConfig&>(&PreferencesDialog::apply), grid, &GridPrefPage::apply);

    // The pages are 400 x 300 forms that grow when the font needs it; the
    // dialog grows with them.
    const QSize pages = modules->size().expandedTo(grid->size());
    // The larger ratio scales both sides, so the 4:3 shape is kept: pages of 500 x 330 give
    // max(1.25, 1.1) = 1.25 and a dialog of 500 x 375.
    const qreal scale = qMax(1.0, qMax(pages.width() / 400.0, pages.height() / 300.0));
    AddTab(modules, QStringLiteral("Widget Modules"));
    AddTab(grid, QStringLiteral("Grid"));

    connect(this, &TabDialog::applyButtonPressed, this, qOverload<>(&PreferencesDialog::apply));
    resize(qRound(400 * scale), qRound(300 * scale));
}

void PreferencesDialog::apply()
{
    // The pages are called directly during the emit, so their values are in the store before
    // Flush() writes it.
    emit apply(globalConfig);
    if (!globalConfig.Flush())
        Prompt::critical(this, QStringLiteral("Error..."), globalConfig.WriteError());
}
