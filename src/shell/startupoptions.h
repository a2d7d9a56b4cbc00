#pragma once

#include <QByteArray>
#include <QStringList>

// The command line as the program sees it once the toolkit's options are
// taken out: those of Qt 6 and those of the old toolkit that Qt 6 does not
// know, each with its right number of values, wherever they stand.
class StartupOptions
{
public:
    StartupOptions(int argc, char** argv);

    // "-g" first among the remaining arguments.
    bool IsBatch() const { return batch; }
    // The files after "-g" in batch mode, else every remaining argument.
    const QStringList& Files() const { return files; }
    // The platform named by "-platform" (the last one), else empty.
    const QByteArray& PlatformOption() const { return platformOption; }
    // Index in argv of the value of the last "-platform", or -1.
    int PlatformValueIndex() const { return platformIndex; }

    // The number of values an option of the toolkits takes, -1 for an
    // argument that is not one of their options.
    static int ValueCount(const char* argument);

private:
    bool batch = false;
    QStringList files;
    QByteArray platformOption;
    int platformIndex = -1;
};
