#pragma once

#include "shell/modulesprefpagedata.h"

class AppConfig;

// The preferences page of the widget-module libraries ("WidgetModules") and
// of the module that supplies the application object ("QAppModule"): one
// check item per library, checked for the application's module.
class ModulesPrefPage : public ModulesPrefPageData
{
    Q_OBJECT

public:
    ModulesPrefPage(AppConfig& config, QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    void apply(AppConfig& config);

protected slots:
    void updateModule() override;
    void removeModule() override;
    void addModule() override;

private:
    void AddItem(const QString& file, bool on);
    void UpdateButtons();
};
