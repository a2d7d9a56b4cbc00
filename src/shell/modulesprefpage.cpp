/*
 * Shows the configured module libraries as rows with check boxes and writes them back on apply.
 * The constructor fills the list from the configuration, the button handlers change only the list,
 * and apply replaces the stored group. A row's position serves both as its key and as the number
 * stored for the application's module.
 */
#include "shell/modulesprefpage.h"

#include "config/appconf.h"
#include "shell/prompt.h"

#include <QPushButton>
#include <QTreeWidget>

#include <memory>

ModulesPrefPage::ModulesPrefPage(AppConfig& config, QWidget* parent, const char* name)
    : ModulesPrefPageData(parent, name)
{
    config.SetPath(QStringLiteral("/"));
    const long qappModule = config.ReadEntry(QStringLiteral("QAppModule"), -1L);
    config.SetPath(QStringLiteral("WidgetModules"));
    std::unique_ptr<ConfigEnumerator> names(config.EnumEntries());
    for (int i = 0; i < names->Count(); ++i)
        AddItem(config.ReadEntry((*names)[i]), i == qappModule);
    config.SetPath(QStringLiteral("/"));
    UpdateButtons();
}

void ModulesPrefPage::AddItem(const QString& file, bool on)
{
    auto* item = new QTreeWidgetItem(moduleList, QStringList{file});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void ModulesPrefPage::apply(AppConfig& config)
{
    config.SetPath(QStringLiteral("WidgetModules"));
    // The old entries go first: with keys 0 to 4 stored and two rows left, keys 2 to 4 would
    // otherwise survive.
    std::unique_ptr<ConfigEnumerator> names(config.EnumEntries());
    for (int i = 0; i < names->Count(); ++i)
        config.DeleteEntry((*names)[i]);
    config.SetPath(QStringLiteral("WidgetModules"));

    int qappModule = -1;
    for (int i = 0; i < moduleList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = moduleList->topLevelItem(i);
        config.WriteEntry(QString::number(i), item->text(0));
        // Several rows can be checked, and the first one wins: with rows 1 and 3 checked, 1 is
        // stored.
        if (qappModule < 0 && item->checkState(0) == Qt::Checked)
            qappModule = i;
    }

    config.SetPath(QStringLiteral("/"));
    // Without the key, the constructor's default of -1 applies, which checks no row.
    if (qappModule < 0)
        config.DeleteEntry(QStringLiteral("QAppModule"));
    else
        config.WriteEntry(QStringLiteral("QAppModule"), qappModule);
}

void ModulesPrefPage::addModule()
{
    const QString file = Prompt::getOpenFileName(nullptr, QString(), QString(), QString());
    if (!file.isEmpty())
        AddItem(file, false);
    UpdateButtons();
}

void ModulesPrefPage::updateModule()
{
    QTreeWidgetItem* item = moduleList->currentItem();
    if (!item)
        return;
    const QString file = Prompt::getOpenFileName(nullptr, QString(), item->text(0), QString());
    if (!file.isEmpty())
        item->setText(0, file);
    UpdateButtons();
}

void ModulesPrefPage::removeModule()
{
    // Deleting an item also takes it out of the tree; with no current item the pointer is null and
    // delete does nothing.
    delete moduleList->currentItem();
    UpdateButtons();
}

void ModulesPrefPage::UpdateButtons()
{
    // The buttons follow the row count, not the current item, so updateModule has to check for one
    // itself.
    const bool any = moduleList->topLevelItemCount() > 0;
    updateModuleButton->setEnabled(any);
    removeModuleButton->setEnabled(any);
    // A library can always be added.
    addModuleButton->setEnabled(true);
}
