// Stand-ins against live widgets: a dialog generated without a window, its
// layouts holding stand-ins for the widgets they place, must give the same
// files as with a live widget made for every placed widget.
#include "documents/dialog.h"
#include "fuzzsupport.h"
#include "layout/standins.h"
#include "scriptedprompt.h"
#include "widgets/widgettype.h"

#include <array>
#include <cstdio>

namespace {

// Unnamed widgets are named by counters that run on through a process:
// each side starts from those of a fresh program.
std::array<int, WidgetTypeCount> freshCounters;

void restoreNameCounters()
{
    for (int type = 0; type < WidgetTypeCount; ++type)
        if (int* counter = WidgetTypes::NameCounter(type))
            *counter = freshCounters[type];
}

const char* const generatedFiles[] = {"x.h", "x.cpp", "xdata.h", "xdata.cpp"};

// Reads the input in folder without a window, with or without stand-ins,
// and generates it under fixed names there; the generated files, their
// dates masked, or nothing when it was not read whole or not generated.
QByteArray generateIn(const QString& folder, const uint8_t* data, size_t size, bool standIns)
{
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
    for (const char* name : generatedFiles)
        QFile::remove(QString::fromLatin1(name));
    const QString path = QDir(folder).filePath(QStringLiteral("in.dlg"));
    FuzzSupport::writeInput(path, data, size);
    StandIns::SetEnabled(standIns);
    restoreNameCounters();
    bool generated = false;
    {
        ScriptedPrompt prompt;
        Dialog dialog(nullptr, QString());
        dialog.SetName(path, false);
        if (dialog.Load() && dialog.LoadedCompletely()) {
            // Only names of this folder are written, whatever the file names.
            dialog.ClassName = QStringLiteral("X");
            dialog.DataName = QStringLiteral("XData");
            dialog.ClassHeader = QStringLiteral("x.h");
            dialog.ClassSource = QStringLiteral("x.cpp");
            dialog.DataHeader = QStringLiteral("xdata.h");
            dialog.DataSource = QStringLiteral("xdata.cpp");
            generated = dialog.Generate(true);
        }
    }
    FuzzSupport::finishInput();
    StandIns::SetEnabled(true);
    QDir::setCurrent(FuzzSupport::workDirectory().path());
    if (!generated)
        return QByteArray();
    QByteArray all;
    for (const char* name : generatedFiles) {
        const QByteArray text = FuzzSupport::readFile(QDir(folder).filePath(QString::fromLatin1(name)));
        for (const QByteArray& line : text.split('\n'))
            all += line.contains("Last generated:") ? QByteArray("(date)\n") : line + '\n';
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::initialize(argc, argv);
    for (int type = 0; type < WidgetTypeCount; ++type)
        if (const int* counter = WidgetTypes::NameCounter(type))
            freshCounters[type] = *counter;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray standing = generateIn(FuzzSupport::file("standins"), data, size, true);
    const QByteArray live = generateIn(FuzzSupport::file("live"), data, size, false);
    if (standing != live) {
        std::fprintf(stderr,
                     "A dialog laid out with stand-ins differs from one laid out with live widgets\n--- "
                     "stand-ins\n%s\n--- live widgets\n%s\n",
                     standing.constData(), live.constData());
        std::abort();
    }
    return 0;
}
