#include "properties/propertysetup.h"
#include "shell/modulemanager.h"
#include "shell/projectwnd.h"
#include "shell/transferfile.h"

#include <QApplication>
#include <QFile>
#include <QFont>

#include <cstdlib>
#include <cstring>

namespace {

// Whether the named display can be reached: a local X display needs its
// socket, a Wayland display its socket in the runtime directory.
bool displayReachable()
{
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty()) {
        const QByteArray path =
            wayland.startsWith('/') ? wayland : qgetenv("XDG_RUNTIME_DIR") + '/' + wayland;
        if (QFile::exists(QFile::decodeName(path)))
            return true;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return false;
    if (!display.startsWith(':'))
        return true; // a remote display; let the platform try it
    const QByteArray number = display.mid(1).split('.').first();
    return QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + QString::fromLatin1(number));
}

// Batch generation never needs a window: without a chosen platform and
// without a reachable display it runs on the offscreen platform. Batch mode
// is "-g" as the first argument after the toolkit's own options.
void chooseBatchPlatform(int argc, char** argv)
{
    static const char* const optionsWithValue[] = {"-platform",
                                                   "-platformpluginpath",
                                                   "-platformtheme",
                                                   "-plugin",
                                                   "-qmljsdebugger",
                                                   "-style",
                                                   "-stylesheet",
                                                   "-session",
                                                   "-display",
                                                   "-geometry",
                                                   "-title",
                                                   "-name",
                                                   "-qwindowgeometry",
                                                   "-qwindowtitle",
                                                   "-qwindowicon",
                                                   "-font",
                                                   "-fn",
                                                   "-bg",
                                                   "-background",
                                                   "-fg",
                                                   "-foreground",
                                                   "-btn",
                                                   "-button",
                                                   "-visual",
                                                   "-ncols",
                                                   "-cmap",
                                                   "-im",
                                                   "-inputstyle",
                                                   "-widgetcount"};
    bool batch = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "-g") == 0) {
            batch = true;
            break;
        }
        if (argument[0] != '-')
            break; // a document file: interactive mode
        if (std::strcmp(argument, "-platform") == 0)
            return; // chosen by the user
        for (const char* option : optionsWithValue) {
            if (std::strcmp(argument, option) == 0) {
                ++i;
                break;
            }
        }
    }
    if (batch && qgetenv("QT_QPA_PLATFORM").isEmpty() && !displayReachable())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char** argv)
{
    chooseBatchPlatform(argc, argv);

    // Widget modules are loaded here, before any application object exists.
    moduleManager.LoadModules();

    // A module may supply the application object; otherwise a standard one.
    QApplication* app = moduleManager.GetQApplication(argc, argv);
    if (!app)
        app = new QApplication(argc, argv);

    QFont font(QStringLiteral("helvetica"), 12, QFont::Normal, false);
    font.setStyleHint(QFont::Helvetica);
    QApplication::setFont(font);

    const QStringList arguments = QCoreApplication::arguments();
    const bool batch = arguments.size() > 1 && arguments.at(1) == QLatin1String("-g");

    // Batch generation edits nothing: no property pages, and a main window
    // that only owns the documents.
    if (!batch)
        PropertySetup::Install();

    ProjectWnd* window = new ProjectWnd(nullptr, nullptr, batch);

    const QString transferFile = TransferFile::Create();
    window->SetClipboardFile(transferFile);

    int status = 0;
    if (batch) {
        window->BatchGenerate();
        status = window->BatchFailed() ? 1 : 0;
    } else {
        window->show();
        for (int i = 1; i < arguments.size(); ++i)
            window->OpenObject(arguments.at(i), nullptr);
        status = app->exec();
    }

    TransferFile::Remove(transferFile);
    delete app;
    return status;
}
