#include "properties/propertysetup.h"
#include "shell/modulemanager.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "shell/startupoptions.h"
#include "shell/transferfile.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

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

// Qt ends the program when no platform of its list starts, so the offscreen
// platform goes last on the list: batch mode then runs without a display,
// and an interactive start can say that it found none. The platform is the
// one "-platform" names, else QT_QPA_PLATFORM, else the display's.
void addOffscreenFallback(const StartupOptions& options, char** argv)
{
    static QByteArray platformValue;
    if (options.PlatformValueIndex() >= 0) {
        platformValue = options.PlatformOption() + ";offscreen";
        argv[options.PlatformValueIndex()] = platformValue.data();
        return;
    }
    QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        if (Prompt::isBatchMode() && !displayReachable())
            chosen = "offscreen";
        else
            chosen = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb";
    }
    if (!chosen.split(';').contains("offscreen"))
        chosen += ";offscreen";
    qputenv("QT_QPA_PLATFORM", chosen);
}

bool offscreenChosen(const StartupOptions& options)
{
    const QByteArray chosen =
        options.PlatformValueIndex() >= 0 ? options.PlatformOption() : qgetenv("QT_QPA_PLATFORM");
    return chosen.split(';').first() == "offscreen";
}

// Batch mode's standard error carries the program's own lines only: Qt's
// remarks about its environment ("QStandardPaths: ...", platform plugins)
// are dropped. Messages of the program itself do not start with a Qt class.
void batchMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    static const QRegularExpression qtClass(QStringLiteral("^Q[A-Za-z]+:"));
    if (type != QtFatalMsg && (qstrcmp(context.category, "default") != 0 || qtClass.match(text).hasMatch()))
        return;
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    const StartupOptions options(argc, argv);
    // The one answer to "is this a batch run?", for the whole run.
    Prompt::setBatchMode(options.IsBatch());
    const bool batch = Prompt::isBatchMode();
    const bool offscreenWanted = offscreenChosen(options);
    addOffscreenFallback(options, argv);
    if (batch)
        qInstallMessageHandler(batchMessages);

    // Widget modules are loaded here, before any application object exists.
    moduleManager.LoadModules();

    // A module may supply the application object; otherwise a standard one.
    QApplication* app = moduleManager.GetQApplication(argc, argv);
    const bool ownApplication = !app;
    if (!app)
        app = new QApplication(argc, argv);

    // Only the fallback brought up the offscreen platform: there is no
    // display to show the program on.
    if (!batch && !offscreenWanted && QGuiApplication::platformName() == "offscreen") {
        std::fputs("paneforge: cannot connect to a display\n", stderr);
        delete app;
        return 1;
    }

    QFont font(QStringLiteral("helvetica"), 12, QFont::Normal, false);
    font.setStyleHint(QFont::Helvetica);
    QApplication::setFont(font);

    // Batch generation edits nothing: no property pages, and a main window
    // that only owns the documents.
    if (!batch)
        PropertySetup::Install();

    ProjectWnd* window = new ProjectWnd(nullptr, nullptr);
    window->SetStartupOptions(options);

    TransferFile::RemoveOnSignals();
    const QString transferFile = TransferFile::Create();
    window->SetClipboardFile(transferFile);

    int status = 0;
    if (batch) {
        window->BatchGenerate();
        status = window->BatchFailed() ? 1 : 0;
    } else {
        window->show();
        for (const QString& file : options.Files())
            window->OpenObject(file, nullptr);
        status = app->exec();
    }

    TransferFile::Remove(transferFile);
    delete window;
    // Batch mode leaves its own application object to the end of the
    // process: taking it down would load the font database only to free it,
    // which generation never needed.
    if (!batch || !ownApplication)
        delete app;
    return status;
}
