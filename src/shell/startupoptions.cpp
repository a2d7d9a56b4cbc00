/*
 * Splits the command line into toolkit options, which are dropped with their values, and the
 * program's own arguments. The constructor walks argv once and asks ValueCount, which searches a
 * fixed table, how far to skip at each step. What remains decides between batch mode and a plain
 * list of files.
 */
#include "shell/startupoptions.h"

#include <cstring>

namespace {

struct ToolkitOption
{
    const char* name;
    int values;
};

// Qt 6's own options, then the old toolkit's that Qt 6 leaves alone on some platforms.
const ToolkitOption toolkitOptions[] = {
    {"-platform", 1},
    {"-platformpluginpath", 1},
    {"-platformtheme", 1},
    {"-plugin", 1},
    {"-qmljsdebugger", 1},
    {"-qwindowgeometry", 1},
    {"-qwindowtitle", 1},
    {"-qwindowicon", 1},
    {"-session", 1},
    {"-style", 1},
    {"-stylesheet", 1},
    {"-reverse", 0},
    {"-widgetcount", 0},
    {"-testability", 0},
    {"-display", 1},
    {"-geometry", 1},
    {"-title", 1},
    {"-name", 1},
    {"-font", 1},
    {"-fn", 1},
    {"-bg", 1},
    {"-background", 1},
    {"-fg", 1},
    {"-foreground", 1},
    {"-btn", 1},
    {"-button", 1},
    {"-visual", 1},
    {"-ncols", 1},
    {"-cmap", 0},
    {"-im", 1},
    {"-inputstyle", 1},
    {"-sync", 0},
    {"-nograb", 0},
    {"-dograb", 0},
};

} // namespace

int StartupOptions::ValueCount(const char* argument)
{
    // "-style=fusion" carries its value.
    const char* equals = std::strchr(argument, '=');
    // Comparing lengths first keeps a mere prefix from matching: "-style=fusion" gives length 6
    // and matches "-style", while "-styles" gives 7 and does not.
    const size_t length = equals ? size_t(equals - argument) : std::strlen(argument);
    for (const ToolkitOption& option : toolkitOptions) {
        if (std::strlen(option.name) == length && std::strncmp(argument, option.name, length) == 0)
            return equals ? 0 : option.values;
    }
    return -1;
}

StartupOptions::StartupOptions(int argc, char** argv)
{
    QStringList rest;
    for (int i = 1; i < argc; ++i) {
        const int values = ValueCount(argv[i]);
        if (values < 0) {
            rest.append(QString::fromLocal8Bit(argv[i]));
            continue;
        }
        if (std::strcmp(argv[i], "-platform") == 0 && i + 1 < argc) {
            platformOption = argv[i + 1];
            platformIndex = i + 1;
        }
        // For "-style fusion a", i moves from 1 to 2 here and the loop goes on at 3. A last option
        // without its value just ends the loop.
        i += values;
    }
    // Only the first remaining argument counts, so "-style fusion -g a" is batch mode with the
    // file a.
    batch = !rest.isEmpty() && rest.first() == QLatin1String("-g");
    files = batch ? rest.mid(1) : rest;
}
