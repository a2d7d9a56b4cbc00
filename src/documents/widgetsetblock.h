#pragma once

#include <QList>
#include <QObject>
#include <QString>

class DlgParser;
class QTextStream;

// Keeps a dialog file's "WidgetLayout" block as it was read (the widget-set
// keys, every widget block and every layout item block with all their pairs)
// and writes it back, so that opening and saving a dialog loses nothing while
// no live widget set stands behind the document. Its entry points have the
// names of the widget set's, so that one can take its place.
class WidgetSetBlock : public QObject
{
    Q_OBJECT

public:
    explicit WidgetSetBlock(QObject* parent = nullptr);

    // Connects the parser for the rest of one "WidgetLayout" block.
    void RestoreContents(DlgParser* parser);
    // Writes the whole block: keys, an empty line, the widget blocks, an empty
    // line, the layout item blocks, "}". A block never read writes the keys
    // of a new, empty dialog.
    void SaveContents(QTextStream& stream) const;

    void SetLayoutCaption(const QString&) {}
    void ApplyRestoredSize() {}

    bool WasRestored() const { return restored; }
    int WidgetCount() const;
    int LayoutItemCount() const;

public slots:
    void RestoreLayoutKeyValue(QString& key, QString& value);
    void RestoreNewWidget(QString& type);
    void RestoreWidgetKeyValue(QString& key, QString& value);
    void RestoreEndWidget();
    void RestoreNewLayoutItem(QString& name);
    void RestoreLayoutItemKeyValue(QString& key, QString& value);
    void RestoreEndLayoutItem();
    void ContentsRestored();

private:
    struct Pair
    {
        QString key;
        QString value;
    };
    struct Block
    {
        QString header; // widget type name, or layout item kind and number path
        QList<Pair> pairs;
    };

    DlgParser* parser = nullptr;
    bool restored = false;
    QList<Pair> keys;
    QList<Block> widgets;
    QList<Block> items;
    QList<Block>* open = nullptr; // list whose last block is being read
};
