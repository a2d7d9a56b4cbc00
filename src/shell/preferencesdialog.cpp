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

    addTab(modules, QStringLiteral("Widget Modules"));
    addTab(grid, QStringLiteral("Grid"));

    connect(this, &TabDialog::applyButtonPressed, this, qOverload<>(&PreferencesDialog::apply));
    resize(400, 300);
}

void PreferencesDialog::apply()
{
    emit apply(globalConfig);
    if (!globalConfig.Flush())
        Prompt::critical(this, QStringLiteral("Error..."), globalConfig.WriteError());
}
