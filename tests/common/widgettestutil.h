#pragma once

// Helpers shared by the widget model's tests.

#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTextStream>

namespace WidgetTest {

// A block as written with its header: the whole text.
inline QString Block(DlgWidget* widget)
{
    QString text;
    QTextStream s(&text);
    widget->SaveProperties(s, true);
    s.flush();
    return text;
}

inline QString Properties(DlgWidget* widget, const QString& prefix, const QList<DlgWidget*>& all = {})
{
    QString text;
    QTextStream s(&text);
    widget->GenerateProperties(s, prefix, all);
    s.flush();
    return text;
}

inline QString Creation(DlgWidget* widget, const QString& variable, const QString& parent)
{
    QString text;
    QTextStream s(&text);
    widget->GenerateCreation(s, variable, parent);
    s.flush();
    return text;
}

inline QString PostCreation(DlgWidget* widget, const QString& prefix, const QList<DlgWidget*>& all)
{
    QString text;
    QTextStream s(&text);
    widget->GeneratePostCreation(s, prefix, all);
    s.flush();
    return text;
}

// One property line of a block.
inline QString Line(const QString& key, const QString& value)
{
    return "\t\t" + key + " {" + value + "}\n";
}

struct ParsedBlock
{
    QString type;
    QList<QPair<QString, QString>> pairs;
};

// Splits widget blocks ("Type {", property lines, "}") into their pairs.
inline QList<ParsedBlock> ParseBlocks(const QString& text)
{
    QList<ParsedBlock> blocks;
    for (const QString& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        if (!line.startsWith('\t')) {
            if (line != "}")
                blocks.append({line.left(line.indexOf(" {")), {}});
            continue;
        }
        const int open = line.indexOf('{');
        const int close = line.lastIndexOf('}');
        blocks.last().pairs.append({line.mid(2, open - 3), line.mid(open + 1, close - open - 1)});
    }
    return blocks;
}

// Restores a widget from its pairs as the widget set does.
inline DlgWidget* Restore(QWidget* frame, const ParsedBlock& block, QStringList* unknown = nullptr)
{
    DlgWidget* widget = CreateDlgWidget(frame, block.type);
    if (!widget)
        return nullptr;
    for (const auto& pair : block.pairs) {
        if (!widget->RestoreKeyValue(pair.first, pair.second, true) && unknown)
            unknown->append(pair.first + ":" + pair.second);
    }
    return widget;
}

} // namespace WidgetTest
