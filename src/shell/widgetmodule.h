#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

class DlgWidget;

// The object a widget module library hands to the program through its
// exported GetWidgetModule(). The program owns it and deletes it at exit,
// before the library is closed.
class WidgetModule
{
public:
    // The module's name: the title of its menu and tool bar, and the first
    // part ("<name>::<widget>") of its widgets' type names in dialog files.
    virtual QString GetName() = 0;
    // Whether the dialog window gives the module a tool bar of its own.
    virtual bool UseToolBar() = 0;
    // The widgets' names; a name's position is the widget's number.
    virtual QStringList GetWidgetNames() = 0;
    // The icon of a widget; a null pixmap when it has none.
    virtual QPixmap GetWidgetPixmap(const QString& name) = 0;
    // A new widget object without its live widget yet; null when there is none.
    virtual DlgWidget* NewWidget(int number) = 0;
    virtual DlgWidget* NewWidget(const QString& name) = 0;
    // Last, so the slots above keep their order; lets the program free a
    // module object it owns.
    virtual ~WidgetModule() = default;
};

class QApplication;

// What a module library exports, by these unmangled names.
extern "C" {
// Required: the module's object; ownership passes to the program.
typedef WidgetModule* (*GetWidgetModuleFunction)();
// Optional: the interface version the module was built for.
typedef void (*GetModuleVersionFunction)(int* major, int* minor);
// Optional: a new application object for the program.
typedef QApplication* (*GetQApplicationFunction)(int& argc, char** argv);
}

// The module interface version this program implements.
const int WidgetModuleMajorVersion = 1;
const int WidgetModuleMinorVersion = 0;
