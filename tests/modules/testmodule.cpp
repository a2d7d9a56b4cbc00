// One source for every test module: the definitions the build gives each
// library decide which exports it has and what they answer.

#include "shell/widgetmodule.h"

#include <QApplication>

#include <cstdio>

#ifndef MODULE_NAME
#define MODULE_NAME "TestWidgets"
#endif

namespace {

class TestModule : public WidgetModule
{
public:
    QString GetName() override { return QStringLiteral(MODULE_NAME); }
    bool UseToolBar() override { return true; }
    QStringList GetWidgetNames() override { return {QStringLiteral("Dial"), QStringLiteral("Gauge")}; }
    QPixmap GetWidgetPixmap(const QString&) override { return QPixmap(); }
    DlgWidget* NewWidget(int) override { return nullptr; }
    DlgWidget* NewWidget(const QString&) override { return nullptr; }
};

}  // namespace

extern "C" {

#ifdef MODULE_VERSION_MAJOR
__attribute__((visibility("default"))) void GetModuleVersion(int* major, int* minor)
{
    *major = MODULE_VERSION_MAJOR;
    *minor = MODULE_VERSION_MINOR;
}
#endif

#ifndef MODULE_WITHOUT_OBJECT
__attribute__((visibility("default"))) WidgetModule* GetWidgetModule()
{
#ifdef MODULE_NULL_OBJECT
    return nullptr;
#else
    return new TestModule;
#endif
}
#endif

#ifdef MODULE_APPLICATION
__attribute__((visibility("default"))) QApplication* GetQApplication(int& argc, char** argv)
{
    auto* app = new QApplication(argc, argv);
    app->setProperty("suppliedBy", QStringLiteral(MODULE_NAME));
    std::printf("Application object from %s\n", MODULE_NAME);
    std::fflush(stdout);
    return app;
}
#endif
}
