#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class AppConfig;
class DlgWidget;
class QApplication;
class QWidget;
class WidgetModule;

// Loads the widget module libraries the configuration lists and creates
// their widgets. A module index is a position among the accepted modules,
// in load order (not among the configured file names).
class ModuleManager
{
public:
    // Reads its module list from the given store; null means globalConfig.
    explicit ModuleManager(AppConfig* config = nullptr);
    ModuleManager(const ModuleManager&) = delete;
    ModuleManager& operator=(const ModuleManager&) = delete;
    ~ModuleManager();

    // Loads every module of the "WidgetModules" group; called once by main
    // before the application object exists. Failures are reported and skipped.
    void LoadModules();
    // Frees the module objects and closes the libraries (run at exit).
    void UnloadModules();

    // The application object of the module the root key "QAppModule" names, or null.
    QApplication* GetQApplication(int& argc, char** argv);

    // A new module widget with its live widget created on parent; null on failure.
    DlgWidget* NewWidget(int module, int widget, QWidget* parent);
    DlgWidget* NewWidget(const QString& module, const QString& widget, QWidget* parent);

    // The accepted modules in load order.
    const QList<WidgetModule*>& GetModules() const { return modules; }
    // The accepted module with that name (the last one loaded under it), or null.
    WidgetModule* GetModule(const QString& name) const { return byName.value(name); }

private:
    AppConfig& Store() const;
    void ReadModuleList(QStringList& list);
    bool LoadModule(const QString& file, void*& handle);
    WidgetModule* GetWidgetModule(void* handle);
    void* LoadFunction(void* handle, const char* name);
    void UnloadModule(void* handle);

    AppConfig* configStore;
    QList<void*> handles;
    QList<WidgetModule*> modules;
    QHash<QString, WidgetModule*> byName;
};

// The program's one module manager.
extern ModuleManager moduleManager;
