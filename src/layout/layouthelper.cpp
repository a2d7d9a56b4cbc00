#include "layout/layouthelper.h"

#include "editor/widgetlayout.h"

#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

const char* const itemKinds[] = {"Box_Layout", "Box_Spacing", "Box_Stretch",   "Grid_Layout",
                                 "Grid_Row",   "Grid_Spacer", "Layout_Widget", "No_Layout"};

bool isItemKind(const QString& kind)
{
    for (const char* known : itemKinds)
        if (kind == QLatin1String(known))
            return true;
    return false;
}

} // namespace

LayoutHelper::LayoutHelper(WidgetLayout* owner)
    : QObject(nullptr), owner(owner), layoutWnd(nullptr, "LayoutWnd")
{
    connect(&layoutWnd, &LayoutWnd::ContentsChanged, owner, &WidgetLayout::Changed);
    connect(&layoutWnd, &LayoutWnd::Closed, owner, &WidgetLayout::LayoutWndClosed);
}

LayoutHelper::~LayoutHelper() = default;

void LayoutHelper::SaveLayout(QTextStream& stream) const
{
    for (const Item& item : items) {
        stream << item.kindAndPath << "{\n";
        for (const auto& pair : item.pairs)
            stream << '\t' << pair.first << " {" << pair.second << "}\n";
        stream << "}\n";
    }
}

void LayoutHelper::GenerateLayout(QTextStream&) const
{
    // The kept blocks are not interpreted, so they build no layout in generated code.
}

void LayoutHelper::WidgetDeleted(DlgWidget*)
{
    // No kept item holds a live widget: widgets enter layouts only through the layout manager.
}

void LayoutHelper::RestoreNewLayoutItem(QString& kindAndPath)
{
    restoring = true;
    const int dash = kindAndPath.indexOf(QLatin1Char('-'));
    const QString kind = dash < 0 ? kindAndPath : kindAndPath.left(dash);
    const QString path = dash < 0 ? QString() : kindAndPath.mid(dash + 1);
    if (!isItemKind(kind)) {
        std::fprintf(stderr, "Unknown layout item type: %s", kindAndPath.toLocal8Bit().constData());
        current = -1;
        return;
    }
    // A new root starts a new tree: a pasted dialog file replaces the layouts, as reading one does.
    if (path == QLatin1String("1"))
        items.clear();
    items.append(Item{kindAndPath, {}});
    current = int(items.size()) - 1;
}

void LayoutHelper::RestoreLayoutItemKeyValue(QString& key, QString& value)
{
    if (current < 0) {
        std::fprintf(stderr, "Unknown key value Pair: < %s : %s >\n", key.toLocal8Bit().constData(),
                     value.toLocal8Bit().constData());
        return;
    }
    items[current].pairs.append({key, value});
}

void LayoutHelper::RestoreEndLayoutItem()
{
    current = -1;
}

void LayoutHelper::ContentsRestored()
{
    restoring = false;
    current = -1;
    RefreshWindow();
}

void LayoutHelper::RefreshWindow()
{
    QList<QPair<QString, QStringList>> shown;
    for (const Item& item : std::as_const(items)) {
        QStringList settings;
        for (const auto& pair : item.pairs)
            settings << pair.first + QLatin1String(": ") + pair.second;
        shown.append({item.kindAndPath, settings});
    }
    layoutWnd.ShowItems(shown);
}
