/*
 * Opens widget libraries with dlopen, compares their versions, obtains their module objects and
 * creates widgets through them. LoadModules fills the handle list, the module list and the name
 * index; the later lookups read these, so it has to run first. Configuration is read through
 * Store, and the path goes back to the root after the module group. UnloadModules deletes the
 * objects before it closes their libraries, and the destructor runs it too.
 */
#include "shell/modulemanager.h"

#include "config/appconf.h"
#include "shell/widgetmodule.h"
#include "widgets/dlgwidget.h"

#include <QFile>

#include <cstdio>
#include <dlfcn.h>
#include <memory>

// The constructor only stores a null pointer and globalConfig is first reached through Store, so
// this object does not need globalConfig to be constructed before it.
ModuleManager moduleManager;

namespace {

void writeLine(FILE* stream, const QString& text)
{
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stream);
    // Flushed at once, so that lines on stdout and stderr keep their order and a later crash in a
    // library does not lose them.
    std::fflush(stream);
}

void reportError(const QString& text)
{
    writeLine(stderr, text);
}

// Gives a module's widget object its live widget and generated name.
void createLiveWidget(DlgWidget* widget, QWidget* parent)
{
    widget->CreateWidget(parent);
}

QString loaderError()
{
    const char* text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
}

} // namespace

ModuleManager::ModuleManager(AppConfig* config) : configStore(config) {}

ModuleManager::~ModuleManager()
{
    UnloadModules();
}

AppConfig& ModuleManager::Store() const
{
    return configStore ? *configStore : globalConfig;
}

void ModuleManager::ReadModuleList(QStringList& list)
{
    AppConfig& store = Store();
    store.SetPath(QStringLiteral("WidgetModules"));
    std::unique_ptr<ConfigEnumerator> names(store.EnumEntries());
    for (int i = 0; i < names->Count(); ++i)
        list.append(store.ReadEntry((*names)[i]));
    // GetQApplication reads its key without setting a path and relies on the root being current
    // again.
    store.SetPath(QStringLiteral("/"));
}

void ModuleManager::LoadModules()
{
    QStringList files;
    ReadModuleList(files);
    for (const QString& file : files) {
        void* handle = nullptr;
        if (!LoadModule(file, handle))
            continue;
        WidgetModule* module = GetWidgetModule(handle);
        if (!module)
            continue; // the library stays open, unused, until the process ends
        // The two lists grow together, so one index finds both a module and its library. When the
        // second of three files fails, the third gets index 1 in both.
        handles.append(handle);
        modules.append(module);
        const QString name = module->GetName();
        // A repeated name replaces the earlier entry in this index only; the earlier module stays
        // in the list, reachable by number and freed at unload.
        byName.insert(name, module);
        writeLine(stdout, QStringLiteral("Module ") + name + QStringLiteral(" loaded"));
    }
}

bool ModuleManager::LoadModule(const QString& file, void*& handle)
{
    // dlopen() of an empty name would hand back the program itself.
    void* opened = file.isEmpty() ? nullptr : dlopen(QFile::encodeName(file).constData(), RTLD_LAZY);
    if (!opened) {
        const QString error = file.isEmpty() ? QStringLiteral("no file name") : loaderError();
        reportError(QStringLiteral("Failed to load module ") + file + QStringLiteral(": ") + error);
        return false;
    }
    handle = opened;
    bool result = true;

    auto version = reinterpret_cast<GetModuleVersionFunction>(LoadFunction(handle, "GetModuleVersion"));
    if (!version) {
        reportError(QStringLiteral("Failed to load function GetModuleVersion"));
        return true;
    }
    int major = 0;
    int minor = 0;
    version(&major, &minor);
    // A different major version closes the library and rejects it, but the comparison goes on, so
    // a library that differs in both numbers gets both messages. A different minor version alone
    // is only a warning.
    if (major != WidgetModuleMajorVersion) {
        reportError(QStringLiteral("Error: Module major versions do not match. Paneforge: ") +
                    QString::number(WidgetModuleMajorVersion) + QStringLiteral(", module: ") +
                    QString::number(major));
        UnloadModule(handle);
        handle = nullptr;
        result = false;
    }
    if (minor != WidgetModuleMinorVersion) {
        reportError(QStringLiteral("Warning: Module minor versions do not match. Paneforge: ") +
                    QString::number(WidgetModuleMinorVersion) + QStringLiteral(", module: ") +
                    QString::number(minor));
    }
    return result;
}

WidgetModule* ModuleManager::GetWidgetModule(void* handle)
{
    auto get = reinterpret_cast<GetWidgetModuleFunction>(LoadFunction(handle, "GetWidgetModule"));
    if (!get)
        return nullptr;
    WidgetModule* module = get();
    if (!module)
        reportError(QStringLiteral("No widget module returned"));
    return module;
}

void* ModuleManager::LoadFunction(void* handle, const char* name)
{
    // Drops any older error, so that the text reported below belongs to this lookup.
    dlerror();
    void* function = dlsym(handle, name);
    if (!function)
        reportError(QStringLiteral("Failed to load function ") + QString::fromLatin1(name) +
                    QStringLiteral(": ") + loaderError());
    return function;
}

void ModuleManager::UnloadModule(void* handle)
{
    if (handle)
        dlclose(handle);
}

void ModuleManager::UnloadModules()
{
    // The objects' code lives in the libraries: free them before closing.
    byName.clear();
    // The lists are emptied after use because the destructor calls this method again; a second run
    // then finds nothing to delete or close.
    qDeleteAll(modules);
    modules.clear();
    for (void* handle : handles)
        UnloadModule(handle);
    handles.clear();
}

QApplication* ModuleManager::GetQApplication(int& argc, char** argv)
{
    const long index = Store().ReadEntry(QStringLiteral("QAppModule"), -1L);
    // The default -1 and other negative numbers mean no module and give null without a message.
    // With two loaded modules, 0 and 1 are valid and 2 is reported below.
    if (index <= -1)
        return nullptr;
    if (index >= handles.size()) {
        reportError(QStringLiteral("No handle for QApp module: ") + QString::number(index));
        return nullptr;
    }
    auto create =
        reinterpret_cast<GetQApplicationFunction>(LoadFunction(handles.at(index), "GetQApplication"));
    if (!create)
        return nullptr;
    return create(argc, argv);
}

DlgWidget* ModuleManager::NewWidget(int module, int widget, QWidget* parent)
{
    if (module < 0 || module >= modules.size()) {
        reportError(QStringLiteral("No module for index: ") + QString::number(module));
        return nullptr;
    }
    // A null from the module is passed on without a message here, while the lookup by name reports
    // it.
    DlgWidget* created = modules.at(module)->NewWidget(widget);
    if (!created)
        return nullptr;
    createLiveWidget(created, parent);
    return created;
}

DlgWidget* ModuleManager::NewWidget(const QString& module, const QString& widget, QWidget* parent)
{
    WidgetModule* found = byName.value(module);
    if (!found) {
        reportError(QStringLiteral("No module for name: ") + module);
        return nullptr;
    }
    DlgWidget* created = found->NewWidget(widget);
    if (!created) {
        reportError(QStringLiteral("No widget for module ") + module + QStringLiteral(": ") + widget);
        return nullptr;
    }
    createLiveWidget(created, parent);
    return created;
}
