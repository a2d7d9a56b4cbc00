/*
 * Records a WidgetLayout block as plain text and writes it out again without interpreting any
 * value. RestoreContents subscribes to the parser, whose signals then fill three lists in arrival
 * order: the block's own keys, the widgets and the layout items. The pointer to the open list
 * tells the key and value slots whether a nested block is being read. EndLayout cuts the
 * connections, and SaveContents later walks the lists in their stored order.
 */
#include "documents/widgetsetblock.h"

#include "documents/dlgparser.h"

#include <QTextStream>

WidgetSetBlock::WidgetSetBlock(QObject* parent) : QObject(parent) {}

void WidgetSetBlock::RestoreContents(DlgParser* newParser)
{
    parser = newParser;
    restored = true;
    // No nested block is open yet, so a stray pair is dropped until a widget or layout item
    // begins.
    open = nullptr;
    connect(parser, &DlgParser::NewWidget, this, &WidgetSetBlock::RestoreNewWidget);
    connect(parser, &DlgParser::WidgetKeyValue, this, &WidgetSetBlock::RestoreWidgetKeyValue);
    connect(parser, &DlgParser::EndWidget, this, &WidgetSetBlock::RestoreEndWidget);
    connect(parser, &DlgParser::LayoutKeyValue, this, &WidgetSetBlock::RestoreLayoutKeyValue);
    connect(parser, &DlgParser::EndLayout, this, &WidgetSetBlock::ContentsRestored);
    connect(parser, &DlgParser::NewLayoutItem, this, &WidgetSetBlock::RestoreNewLayoutItem);
    connect(parser, &DlgParser::LayoutItemKeyValue, this, &WidgetSetBlock::RestoreLayoutItemKeyValue);
    connect(parser, &DlgParser::EndLayoutItem, this, &WidgetSetBlock::RestoreEndLayoutItem);
}

void WidgetSetBlock::ContentsRestored()
{
    if (!parser)
        return;
    // Drops the parser's connections to this object only; with them left in place, signals for
    // later blocks would still be recorded here.
    disconnect(parser, nullptr, this, nullptr);
    parser = nullptr;
    open = nullptr;
}

// A braced value with no key before it carries the scanner's last key, which
// may be none or a block word of another block. Such a pair cannot be read
// back under that key; it is dropped.
void WidgetSetBlock::RestoreLayoutKeyValue(QString& key, QString& value)
{
    if (!key.isEmpty() && !DlgParser::OpensBlock(key))
        keys.append({key, value});
}

void WidgetSetBlock::RestoreNewWidget(QString& type)
{
    widgets.append({type, {}});
    // Pairs go to the last entry of this list until the end signal clears the pointer.
    open = &widgets;
}

void WidgetSetBlock::RestoreWidgetKeyValue(QString& key, QString& value)
{
    if (open == &widgets && !widgets.isEmpty() && !key.isEmpty())
        widgets.last().pairs.append({key, value});
}

void WidgetSetBlock::RestoreEndWidget()
{
    open = nullptr;
}

void WidgetSetBlock::RestoreNewLayoutItem(QString& name)
{
    items.append({name, {}});
    open = &items;
}

void WidgetSetBlock::RestoreLayoutItemKeyValue(QString& key, QString& value)
{
    // Ignores pairs that arrive outside a layout item, and pairs without a key.
    if (open == &items && !items.isEmpty() && !key.isEmpty())
        items.last().pairs.append({key, value});
}

void WidgetSetBlock::RestoreEndLayoutItem()
{
    open = nullptr;
}

int WidgetSetBlock::WidgetCount() const
{
    return int(widgets.size());
}

int WidgetSetBlock::LayoutItemCount() const
{
    return int(items.size());
}

void WidgetSetBlock::SaveContents(QTextStream& s) const
{
    s << "WidgetLayout {\n";
    // A block that was read but held no keys writes none; the defaults are for a block never read.
    if (restored) {
        for (const Pair& p : keys)
            s << p.key << " {" << p.value << "}\n";
    } else {
        s << "InitialPos {-1 -1}\nSize {400 300}\nMinSize {0 0}\nMaxSize {32767 32767}\nGrid {10}\n";
    }
    s << "\n";
    for (const Block& w : widgets) {
        s << w.header << " {\n";
        // The pair Name and ok becomes two tabs, then Name {ok}.
        for (const Pair& p : w.pairs)
            s << "\t\t" << p.key << " {" << p.value << "}\n";
        s << "}\n";
    }
    s << "\n";
    for (const Block& item : items) {
        s << item.header << "{\n";
        for (const Pair& p : item.pairs)
            s << "\t" << p.key << " {" << p.value << "}\n";
        s << "}\n";
    }
    s << "}\n";
}
