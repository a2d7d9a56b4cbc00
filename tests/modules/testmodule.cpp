// One source for every test module: the definitions the build gives each
// library decide which exports it has and what they answer.

#include "shell/widgetmodule.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QDial>
#include <QTextStream>

#include <cstdio>

#ifndef MODULE_NAME
// Used when the build gives no name. It has to be a string literal: SaveProperties joins it to
// "::Dial {" at compile time and GetName wraps it in QStringLiteral, so block headers and the
// module's reported name agree.
#define MODULE_NAME "TestWidgets"
#endif

namespace {

// The module's one widget type: a dial with a key of its own ("Notches"),
// written as "<module>::Dial" blocks and generated as a QDial.
class ModuleDial : public DlgWidget
{
public:
    ModuleDial() : DlgWidget(100) {}

    // The base class is called with withHeader false, so the header and closing brace are written
    // once, here. Notches goes out before the base class's keys, and the tests compare the start
    // of the block in that order.
    void SaveProperties(QTextStream& s, bool withHeader) override
    {
        if (withHeader)
            s << MODULE_NAME "::Dial {" << Qt::endl;
        DlgText::WriteBoolKey(s, "Notches {", notches);
        DlgWidget::SaveProperties(s, false);
        if (withHeader)
            s << "}" << Qt::endl;
    }

    // Takes Notches itself and hands other keys to the base class, Name included. A Name read from
    // a file also updates the counter shared by the dials. The base class gets mostDerived as
    // false, because this class has already done that step.
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override
    {
        if (mostDerived && key == QLatin1String("Name"))
            UpdateNameCounter(value, &counter);
        if (key != QLatin1String("Notches"))
            return DlgWidget::RestoreKeyValue(key, value, false);
        notches = DlgText::IsTrue(value);
        return true;
    }

    QString GetHeaderFile() override { return QStringLiteral("<qdial.h>"); }
    QString GetWidgetClassName() override { return QStringLiteral("QDial"); }

    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override
    {
        DlgWidget::GenerateProperties(s, prefix, widgets);
        DlgText::Statement(s, prefix, "setNotchesVisible( " + DlgText::Bool(notches) + " );");
    }

    void CreateWidget(QWidget* parent, const QString& name) override
    {
        auto* live = new QDial(parent);
        live->setObjectName(MakeWidgetName(QStringLiteral("Dial"), name, &counter, parent));
        SetLiveWidget(live, parent);
    }

    bool notches = false;
    // One counter for all dials of the loaded library, used both for names read from a file and
    // for new ones.
    static int counter;
};

int ModuleDial::counter = 1;

class TestModule : public WidgetModule
{
public:
    QString GetName() override { return QStringLiteral(MODULE_NAME); }
    bool UseToolBar() override { return true; }
    QStringList GetWidgetNames() override { return {QStringLiteral("Dial"), QStringLiteral("Gauge")}; }
    QPixmap GetWidgetPixmap(const QString&) override { return QPixmap(); }
    // "Gauge" is listed but has no implementation: creating it yields null.
    DlgWidget* NewWidget(int number) override { return number == 0 ? new ModuleDial : nullptr; }
    DlgWidget* NewWidget(const QString& name) override
    {
        return name == QLatin1String("Dial") ? new ModuleDial : nullptr;
    }
};

} // namespace

extern "C" {

#ifdef MODULE_VERSION_MAJOR
// C linkage keeps the exported name unmangled, so a lookup by the plain text "GetModuleVersion"
// finds it; default visibility keeps it exported even if the build hides symbols.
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
    // Each call makes a new object, so a library listed twice yields two distinct modules.
    return new TestModule;
#endif
}
#endif

#ifdef MODULE_APPLICATION
// argc is a reference because QApplication keeps referring to it; the caller's argc and argv must
// outlive the application object.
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
