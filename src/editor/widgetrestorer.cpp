#include "editor/widgetrestorer.h"

#include "documents/dlgparser.h"
#include "documents/propertyforms.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "shell/modulemanager.h"
#include "shell/prompt.h"
#include "widgets/widgettype.h"

#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

void reportUnknownPair(const QString& key, const QString& value)
{
    std::fprintf(stderr, "%sUnknown key value Pair: < %s : %s >\n", DlgParser::MessagePrefix().constData(),
                 key.toLocal8Bit().constData(), value.toLocal8Bit().constData());
}

} // namespace

WidgetRestorer::WidgetRestorer(WidgetLayout& set) : set(set)
{
    rectFollows = [this] {
        if (rectsAhead < 0)
            rectsAhead = parser ? parser->PairsAhead(QStringLiteral("Rect")) : 0;
        return rectsAhead > 0;
    };
}

void WidgetRestorer::Begin(DlgParser* newParser)
{
    if (!newParser)
        return;
    parser = newParser;
    restoreStopped = false;
    unreadPart.clear();
    LayoutHelper* layout = &set.GetLayoutHelper();
    QObject::connect(parser, &DlgParser::NewWidget, &set, &WidgetLayout::RestoreNewWidget);
    QObject::connect(parser, &DlgParser::WidgetKeyValue, &set, &WidgetLayout::RestoreWidgetKeyValue);
    QObject::connect(parser, &DlgParser::EndWidget, &set, &WidgetLayout::RestoreEndWidget);
    QObject::connect(parser, &DlgParser::LayoutKeyValue, &set, &WidgetLayout::RestoreLayoutKeyValue);
    QObject::connect(parser, &DlgParser::EndLayout, layout, &LayoutHelper::ContentsRestored);
    QObject::connect(parser, &DlgParser::EndLayout, &set, &WidgetLayout::ContentsRestored);
    QObject::connect(parser, &DlgParser::NewLayoutItem, layout, &LayoutHelper::RestoreNewLayoutItem);
    QObject::connect(parser, &DlgParser::LayoutItemKeyValue, layout,
                     &LayoutHelper::RestoreLayoutItemKeyValue);
    QObject::connect(parser, &DlgParser::EndLayoutItem, layout, &LayoutHelper::RestoreEndLayoutItem);
}

void WidgetRestorer::EndOfInput()
{
    if (restoring && restoringOpen) {
        EndWidget();
    }
    restoring = nullptr;
    restoringOpen = false;
    // A widget-set block cut off by the end of the input still gets its layout.
    if (parser)
        set.GetLayoutHelper().ContentsRestored();
    EndLayout();
}

void WidgetRestorer::EndLayout()
{
    if (!parser)
        return;
    QObject::disconnect(parser, nullptr, &set, nullptr);
    QObject::disconnect(parser, nullptr, &set.GetLayoutHelper(), nullptr);
    parser = nullptr;
}

void WidgetRestorer::Forget(const DlgWidget* widget)
{
    if (restoring == widget) {
        restoring = nullptr;
        restoringOpen = false;
    }
}

void WidgetRestorer::LayoutKeyValue(QString& key, QString& value)
{
    WidgetFrame* frame = set.GetFrame();
    QString text = value;
    QTextStream stream(&text, QIODevice::ReadOnly);
    if (key == QLatin1String("Rect")) {
        QRect rect;
        stream >> rect;
        if (frame)
            frame->move(rect.topLeft());
        set.SetSize(rect.size());
        set.SetInitialPos(QPoint(-1, -1));
    } else if (key == QLatin1String("InitialPos")) {
        QPoint pos = set.GetInitialPos();
        stream >> pos;
        set.SetInitialPos(pos);
    } else if (key == QLatin1String("Size")) {
        QSize size(-1, -1);
        stream >> size;
        if (frame)
            frame->move(0, 0);
        set.SetSize(size);
        restoredSize = size;
    } else if (key == QLatin1String("MinSize")) {
        QSize size(-1, -1);
        stream >> size;
        set.SetMinSize(size);
    } else if (key == QLatin1String("MaxSize")) {
        QSize size(-1, -1);
        stream >> size;
        set.SetMaxSize(size);
    } else if (key == QLatin1String("Grid")) {
        set.grid = qMax(value.toInt(), 1);
        if (frame)
            frame->SetGrid(value.toInt());
    } else {
        reportUnknownPair(key, value);
    }
}

void WidgetRestorer::NewWidget(QString& type)
{
    WidgetFrame* frame = set.GetFrame();
    DlgWidget* widget = nullptr;
    const int separator = type.indexOf(QLatin1String("::"));
    if (separator >= 0) {
        // A module's widget cannot be made without its live widget; without a
        // window it stands on a hidden surface of its own.
        widget = moduleManager.NewWidget(type.left(separator), type.mid(separator + 2), set.LiveSurface());
    } else if (frame) {
        widget = CreateDlgWidget(frame, type, nullptr);
    } else {
        // The model alone: a generated name skips the names read so far, as
        // it skips those of the live widgets on a surface.
        const NameInUseCheck check([this](const QString& name) { return set.index.Contains(name); });
        widget = CreateDlgWidget(nullptr, type, nullptr);
    }
    // The widget before this one is complete, even if its block lacked an end.
    if (restoring && restoringOpen)
        EndWidget();
    restoring = widget;
    restoringOpen = widget != nullptr;
    rectsAhead = -1;
    readLook.truncate(0);
    readLookTooLong = false;
    if (!widget || (frame && !widget->GetWidget())) {
        restoring = nullptr;
        delete widget;
        StopReading(QStringLiteral("the widgets from the unknown widget type ") + type +
                        QStringLiteral(" on"),
                    QStringLiteral("Unknown widget type ") + type +
                        QStringLiteral(": the widgets from there on were not read."));
        return;
    }
    // Every widget has its entry from the start, so that no later block can take its name.
    set.index.EnterName(widget, set.index.FreeName(widget->GetName()));
    FollowLayoutStatus(widget);
    if (frame && widget->GetWidget())
        set.Watch(widget->GetWidget());
}

void WidgetRestorer::StopReading(const QString& unread, const QString& message)
{
    if (!parser)
        return;
    // Reading stops here; say so rather than leave the dialog silently cut short.
    const QString file = parser->FileInfo().filePath();
    parser->StopParsing();
    restoreStopped = true;
    unreadPart = unread;
    Prompt::warning(nullptr, QStringLiteral("Warning"), message, file);
}

void WidgetRestorer::WidgetKeyValue(QString& key, QString& value)
{
    if (!restoring)
        return;
    if (key == QLatin1String("Name")) {
        // A name another widget holds is not applied: the widget keeps its current one.
        DlgWidget* holder = set.index.FindWidget(value);
        if (holder && holder != restoring)
            return;
        set.index.EnterName(restoring, value);
    }
    // Without a window a widget's size is its model's alone: one a later
    // Rect replaces is never measured, which spares loading the fonts. The
    // pair also joins the keys the widget is numbered by.
    if (!set.GetFrame()) {
        DlgWidget::SetLaterSizeCheck(&rectFollows);
        NoteReadPair(key, value);
    }
    const bool known = restoring->RestoreKeyValue(key, value, true);
    DlgWidget::SetLaterSizeCheck(nullptr);
    if (key == QLatin1String("Rect") && rectsAhead > 0)
        --rectsAhead;
    if (!known)
        reportUnknownPair(key, value);
}

void WidgetRestorer::EndWidget()
{
    if (!restoring || !restoringOpen)
        return;
    restoringOpen = false;
    QWidget* live = restoring->GetWidget();
    if (!set.GetFrame())
        NumberReadLook();
    if (set.selectRestored)
        MakeVariableUnique(restoring);
    set.zOrder.append(restoring);
    if (!set.GetFrame() || !live)
        return;
    WidgetLayout::KeepSize(live);
    live->show();
    // A widget just read is usually on top already; raise() looks it up among
    // all its siblings, which made reading many widgets quadratic.
    const QWidget* surface = live->parentWidget();
    if (!surface || surface->children().isEmpty() || surface->children().constLast() != live)
        live->raise();
    if (set.selectRestored)
        set.AddToSelection(live);
}

void WidgetRestorer::NoteReadPair(const QString& key, const QString& value)
{
    // A widget's place, names and connections do not change how it measures.
    if (key == QLatin1String("Rect") || key == QLatin1String("Name") || key == QLatin1String("Variable") ||
        key == QLatin1String("Signal"))
        return;
    // Keys that could never be kept are not gathered: a long text is held
    // once, by its widget.
    if (readLookTooLong)
        return;
    if (readLook.size() + key.size() + value.size() + 4 > maxKept) {
        readLookTooLong = true;
        readLook = QString();
        return;
    }
    DlgWidget::AppendReadPair(readLook, key, value);
}

void WidgetRestorer::NumberReadLook()
{
    if (readLookTooLong) {
        readLookTooLong = false;
        return;
    }
    const auto found = readLooks.constFind(readLook);
    if (found != readLooks.constEnd()) {
        restoring->SetReadLook(found.value(), found.key());
    } else if (readLooksKept + readLook.size() <= maxKept) {
        const QString kept(readLook.constData(), readLook.size());
        readLooks.insert(kept, int(readLooks.size()));
        readLooksKept += readLook.size();
        restoring->SetReadLook(int(readLooks.size()) - 1, kept);
    }
    readLook.truncate(0);
}

// Only live widgets on a frame have a layout state to show.
void WidgetRestorer::FollowLayoutStatus(DlgWidget* widget)
{
    if (set.GetFrame())
        QObject::connect(widget, &DlgWidget::LayoutStatusChanged, &set,
                         &WidgetLayout::UpdateWidgetLayoutState, Qt::UniqueConnection);
}

// A pasted member variable that another widget of this dialog already maps
// would give the generated class two members of one name.
void WidgetRestorer::MakeVariableUnique(DlgWidget* widget)
{
    const QString variable = widget->GetVariable();
    if (variable.isEmpty())
        return;
    QSet<QString> used;
    for (DlgWidget* other : set.GetZOrder())
        if (other != widget)
            used.insert(other->GetVariable());
    if (!used.contains(variable))
        return;
    int number = 2;
    while (used.contains(variable + QString::number(number)))
        ++number;
    widget->SetVariable(variable + QString::number(number));
}
