// Times generating the Data class of a dialog with many widgets:
//   codegen_bench [widgets] [runs]
// or generating a dialog file's four files, as batch mode does (in the
// current directory):
//   codegen_bench --file FILE.dlg [runs]
// Prints the fastest and the median run in milliseconds.
#include "codegen/dataclasswriter.h"
#include "documents/dialog.h"
#include "editor/widgetlayout.h"
#include "shell/prompt.h"
#include "widgets/dlgwidget.h"
#include "widgets/signalconnection.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// Takes the list by value because it sorts it. The times are in nanoseconds, hence the division by
// 1e6, and the list must not be empty. The median is the element at size / 2: index 4 of 9 runs,
// or the upper of the two middle ones for an even number.
void report(QList<qint64> times, const QString& what)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: fastest %.1f ms, median %.1f ms over %d runs\n", qPrintable(what), times.first() / 1e6,
                times.at(times.size() / 2) / 1e6, int(times.size()));
}

// Loads the dialog once, timed on its own, and then generates from the same loaded object in each
// run. A failed generation ends the benchmark with exit code 1 before anything is reported.
int benchFile(const QString& file, int runs)
{
    Prompt::setBatchMode(true);
    Dialog dialog(nullptr, QString());
    dialog.SetName(file, false);
    QElapsedTimer load;
    load.start();
    dialog.Load();
    const qint64 loadTime = load.nsecsElapsed();
    QList<qint64> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!dialog.Generate(true))
            return 1;
        times << timer.nsecsElapsed();
    }
    std::printf("loading %s: %.1f ms\n", qPrintable(file), loadTime / 1e6);
    report(times, QStringLiteral("generating %1 widgets").arg(dialog.GetWidgetSet()->GetZOrder().size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which picks the platform plugin. Without a
    // display the offscreen platform still works; a platform chosen by the user is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--file")
        return benchFile(QString::fromLocal8Bit(argv[2]), argc > 3 ? atoi(argv[3]) : 9);
    const int count = argc > 1 ? atoi(argv[1]) : 2000;
    const int runs = argc > 2 ? atoi(argv[2]) : 9;

    QWidget frame;
    frame.resize(2000, 2000);
    QList<DlgWidget*> widgets;
    // A mix of the types, half of them members, every fourth connected.
    const int types[] = {PushButton, Label,  LineEdit, CheckBox, RadioButton, ComboBox,
                         GroupBox,   Slider, SpinBox,  ListBox,  Frame,       ProgressBar};
    for (int i = 0; i < count; ++i) {
        DlgWidget* w = CreateDlgWidget(&frame, types[i % int(std::size(types))]);
        if (!w)
            continue;
        // Lays the widgets out in rows of 40: number 85 falls in column 5 of row 2, at (250, 80).
        // The default 2000 widgets fill 50 rows and just fit the 2000 by 2000 frame.
        w->SetGeometry(QRect((i % 40) * 50, (i / 40) * 40, 45, 30));
        if (i % 2)
            w->SetVariable(QStringLiteral("member%1").arg(i));
        // Connected widgets have even numbers and so never a member variable. Slot names repeat
        // after 100 widgets, so 0 and 100 both use Slot0 and the writer meets shared slots.
        if (i % 4 == 0)
            w->GetConnections().append(
                new SignalConnection(1 + i % 8 % 2, "clicked", QStringLiteral("Slot%1").arg(i % 50), ""));
        widgets << w;
    }

    QList<qint64> times;
    qint64 bytes = 0;
    for (int run = 0; run < runs; ++run) {
        // New strings and a new writer for each run, so no run benefits from text or state left by
        // an earlier one. Building the writer is part of the measured time.
        QString header, source;
        QElapsedTimer timer;
        timer.start();
        DataClassWriter writer(widgets, &frame);
        writer.SetGeometry(QPoint(-1, -1), frame.size(), QSize(0, 0), QSize(32767, 32767));
        QTextStream h(&header), s(&source);
        writer.WriteHeader(h, "BigData", "QDialog", "<qdialog.h>");
        writer.WriteSource(s, "bigdata.h", "BigData", "QDialog", true, true, 0);
        h.flush();
        s.flush();
        times << timer.nsecsElapsed();
        // Counts QString characters, not encoded bytes, and keeps the figure of the last run.
        bytes = header.size() + source.size();
    }
    std::sort(times.begin(), times.end());
    std::printf("%d widgets, %lld characters: fastest %.1f ms, median %.1f ms over %d runs\n",
                int(widgets.size()), bytes, times.first() / 1e6, times.at(times.size() / 2) / 1e6, runs);
    // Deletes the widgets while the frame they were created on still exists.
    qDeleteAll(widgets);
    return 0;
}
