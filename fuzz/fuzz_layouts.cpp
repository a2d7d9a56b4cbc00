// Stand-ins against live widgets: a dialog read without a window, its
// layouts holding stand-ins for the widgets they place, must give the same
// Data class as with a live widget made for every placed widget, and as the
// editor gives for its shown window. Besides libFuzzer's own changes the
// mutator moves key lines (the order of AdjustSize and what it acts on),
// empties names and adds menu bars, bitmaps and the keys that name them.
#include "codegen/dataclasswriter.h"
#include "documents/dialog.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "fuzzsupport.h"
#include "layout/standins.h"
#include "scriptedprompt.h"
#include "widgets/widgettype.h"

#include <QList>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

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

// The bitmap the mutator's lines name, beside every input: 7 by 3 pixels.
const char bitmap[] = "/* XPM */\nstatic const char* tiny[] = {\n\"7 3 2 1\",\n\". c #000000\",\n"
                      "\"# c #ffffff\",\n\".#.#.#.\",\n\"#.#.#.#\",\n\".#.#.#.\"};\n";

enum class Side { StandIns, LiveWidgets, Editor };

// Reads the input in folder on one side and writes the Data class header
// and source as Generate writes them, which hold all the layouts give, with
// the dates masked; empty when the input was not read whole. In memory, as
// files synced to the disk would cost most of the run.
QByteArray generateIn(const QString& folder, const uint8_t* data, size_t size, Side side)
{
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("in.dlg"));
    FuzzSupport::writeInput(path, data, size);
    FuzzSupport::writeInput(QDir(folder).filePath(QStringLiteral("tiny.xpm")),
                            reinterpret_cast<const uint8_t*>(bitmap), sizeof(bitmap) - 1);
    StandIns::SetEnabled(side != Side::LiveWidgets);
    Prompt::setBatchMode(side != Side::Editor);
    restoreNameCounters();
    QByteArray text;
    {
        ScriptedPrompt prompt;
        Dialog dialog(nullptr, QString());
        dialog.SetName(path, false);
        if (dialog.Load() && dialog.LoadedCompletely()) {
            // The editor generates what its shown window holds.
            if (side == Side::Editor)
                dialog.Show();
            WidgetLayout* set = dialog.GetWidgetSet();
            set->GetLayoutHelper().TakeLayoutGeometry();
            DataClassWriter writer(set->GetZOrder(), set->GetFrame());
            writer.SetGeometry(set->GetInitialPos(), set->GetSize(), set->GetMinSize(), set->GetMaxSize());
            writer.SetLayoutWriter([set](QTextStream& s) { set->GetLayoutHelper().GenerateLayout(s); });
            QTextStream stream(&text);
            writer.WriteHeader(stream, QStringLiteral("XData"), QStringLiteral("QDialog"),
                               QStringLiteral("<qdialog.h>"));
            writer.WriteSource(stream, QStringLiteral("xdata.h"), QStringLiteral("XData"),
                               QStringLiteral("QDialog"), true, dialog.IsModal, dialog.WindowFlags);
            stream.flush();
        }
    }
    FuzzSupport::finishInput();
    StandIns::SetEnabled(true);
    Prompt::setBatchMode(true);
    QDir::setCurrent(FuzzSupport::workDirectory().path());
    QByteArray masked;
    for (const QByteArray& line : text.split('\n'))
        masked += line.contains("Last generated:") ? QByteArray("(date)\n") : line + '\n';
    return masked;
}

void compare(const QByteArray& one, const char* oneName, const QByteArray& other, const char* otherName)
{
    if (one == other)
        return;
    std::fprintf(stderr,
                 "A dialog laid out with %s differs from one laid out with %s\n--- %s\n%s\n--- %s\n%s\n",
                 oneName, otherName, oneName, one.constData(), otherName, other.constData());
    std::abort();
}

// What the mutator adds at a line: the keys that act on what was read
// before them, also in an order where they do not, unnamed widgets and menu
// bars, placed or named as a layout's menu bar.
const char* const addedLines[] = {
    "\t\tAdjustSize {TRUE}\n",
    "\t\tUseBackgroundPixmap {TRUE}\n",
    "\t\tBackgroundPixmap {tiny.xpm}\n",
    ("\t\tAdjustSize {TRUE}\n\t\tMinimumSize {1 0}\n\t\tMaximumSize {200 30}\n"
     "\t\tBackgroundPixmap {tiny.xpm}\n\t\tUseBackgroundPixmap {TRUE}\n"),
    "\t\tUseBackgroundPixmap {TRUE}\n\t\tBackgroundPixmap {tiny.xpm}\n",
    "\t\tMinimumSize {1 0}\n",
    "\t\tMaximumSize {200 30}\n",
    "\t\tAutoResize {TRUE}\n",
    "\t\tName {}\n",
    "PushButton {\n\t\tText {Unnamed}\n\t\tRect {10 10 100 30}\n}\n",
    "Label {\n\t\tText {Unnamed}\n\t\tRect {10 10 100 30}\n\t\tName {}\n}\n",
    "MenuBar {\n\t\tRect {0 0 100 25}\n\t\tName {Bar}\n}\n",
    "MenuBar {\n\t\tRect {0 0 100 25}\n}\n",
    "\tMenu {Bar}\n",
    "\tMenu {MenuBar_1}\n",
    "\tWidget {Bar}\n",
    "\tWidget {MenuBar_1}\n",
    "\tWidget {}\n",
    "Layout_Widget-1.1{\n\tWidget {Bar}\n\tBoxStretch {1}\n\tAlignment {0}\n}\n",
    "Box_Layout-1.1.1{\n\tDirection {TopToBottom}\n\tMenu {Bar}\n}\n",
};

// What the mutator appends: a second widget-set block, whose unnamed widget
// takes the next number of its type.
const char* const appendedBlocks[] = {
    "WidgetLayout {\nPushButton {\n\t\tRect {10 10 100 30}\n}\nLabel {\n\t\tRect {10 50 100 30}\n}\n}\n",
    "WidgetLayout {\nMenuBar {\n\t\tRect {0 0 100 25}\n}\n}\n",
};

// The value of a line holding key (as "Name {"), or nothing.
QByteArray valueOf(const QByteArray& line, const char* key)
{
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return QByteArray();
    const qsizetype open = at + qsizetype(qstrlen(key));
    const qsizetype close = line.indexOf('}', open);
    return close < 0 ? QByteArray() : line.mid(open, close - open);
}

// The input as lines, each with its line end.
QList<QByteArray> linesOf(const uint8_t* data, size_t size)
{
    QList<QByteArray> lines;
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        lines.append(text.mid(start, end - start));
        start = end;
    }
    return lines;
}

size_t joinInto(const QList<QByteArray>& lines, uint8_t* data, size_t maxSize)
{
    const QByteArray text = lines.join();
    if (size_t(text.size()) > maxSize)
        return 0;
    std::copy(text.cbegin(), text.cend(), data);
    return size_t(text.size());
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

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    QList<QByteArray> lines = linesOf(data, size);
    const auto pick = [&random](qsizetype count) { return qsizetype(random() % quint64(count)); };
    // The names of the widgets, by their Name lines.
    QList<QByteArray> names;
    for (const QByteArray& line : lines)
        if (const QByteArray name = valueOf(line, "Name {"); !name.isEmpty())
            names.append(name);
    switch (lines.isEmpty() ? 0 : random() % 9) {
    case 1: { // a key line moves
        const QByteArray line = lines.takeAt(pick(lines.size()));
        lines.insert(pick(lines.size() + 1), line);
        break;
    }
    case 2: { // a widget loses its name, where it is named and where items name it
        if (names.isEmpty())
            return LLVMFuzzerMutate(data, size, maxSize);
        const QByteArray name = '{' + names[pick(names.size())] + '}';
        for (QByteArray& line : lines)
            if (line.contains("Name {") || line.contains("Widget {") || line.contains("Menu {"))
                line.replace(name, "{}");
        break;
    }
    case 3: { // a widget becomes a menu bar
        QList<qsizetype> headers;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].endsWith(" {\n") && !lines[i].startsWith('\t') && lines[i + 1].startsWith("\t\t"))
                headers.append(i);
        if (headers.isEmpty())
            return LLVMFuzzerMutate(data, size, maxSize);
        lines[headers[pick(headers.size())]] = "MenuBar {\n";
        break;
    }
    case 4: // a layout has a widget of the file as its menu bar
        if (names.isEmpty())
            return LLVMFuzzerMutate(data, size, maxSize);
        lines.insert(pick(lines.size() + 1), "\tMenu {" + names[pick(names.size())] + "}\n");
        break;
    case 5:
        lines.append(appendedBlocks[pick(qsizetype(std::size(appendedBlocks)))]);
        break;
    case 6:
    case 7:
        lines.insert(pick(lines.size() + 1), addedLines[pick(qsizetype(std::size(addedLines)))]);
        break;
    default:
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const size_t joined = joinInto(lines, data, maxSize);
    return joined > 0 ? joined : LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray standing = generateIn(FuzzSupport::file("standins"), data, size, Side::StandIns);
    const QByteArray live = generateIn(FuzzSupport::file("live"), data, size, Side::LiveWidgets);
    compare(standing, "stand-ins", live, "live widgets");
    const QByteArray editor = generateIn(FuzzSupport::file("editor"), data, size, Side::Editor);
    compare(standing, "stand-ins", editor, "the editor's live widgets");
    return 0;
}
