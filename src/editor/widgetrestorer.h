#pragma once

#include "widgets/dlgwidget.h"

#include <QHash>
#include <QSize>
#include <QString>

class DlgParser;
class WidgetLayout;

// Reads one "WidgetLayout" block into the widget set it belongs to: the set's
// restore slots hand it the parser's signals, and it builds the set's widgets,
// names and settings from them.
class WidgetRestorer
{
public:
    explicit WidgetRestorer(WidgetLayout& set);

    WidgetRestorer(const WidgetRestorer&) = delete;
    WidgetRestorer& operator=(const WidgetRestorer&) = delete;

    // Connects the parser to the set and its layout tree for one block.
    void Begin(DlgParser* newParser);
    void LayoutKeyValue(QString& key, QString& value);
    void NewWidget(QString& type);
    void WidgetKeyValue(QString& key, QString& value);
    void EndWidget();
    // The end of the block: the parser is disconnected and forgotten.
    void EndLayout();
    // After a parse: a widget block cut off by the end of the input still
    // joins the set, and the parser is forgotten even when the block never ended.
    void EndOfInput();
    // A widget deleted while its block is read is read no further.
    void Forget(const DlgWidget* widget);

    // False when the last restore stopped at a widget that could not be made.
    bool RestoredCompletely() const { return !restoreStopped; }
    // What the last restore did not read, as "the widgets from ... on";
    // empty when it read everything.
    const QString& UnreadPart() const { return unreadPart; }
    // Reading stops at the current block: unread says what is not read, and
    // message tells the user, about the file being read.
    void StopReading(const QString& unread, const QString& message);
    // The last "Size" read; -1 x -1 before any.
    QSize RestoredSize() const { return restoredSize; }

private:
    void FollowLayoutStatus(DlgWidget* widget);
    void MakeVariableUnique(DlgWidget* widget);
    // Without a window: the pair joins the keys read for the widget, and at
    // its end the widget takes the number of the widgets read with the same
    // keys (see DlgWidget::GetReadLook).
    void NoteReadPair(const QString& key, const QString& value);
    void NumberReadLook();

    WidgetLayout& set;
    DlgParser* parser = nullptr;
    DlgWidget* restoring = nullptr;
    // Rect pairs still to come in the block being read; -1 until asked.
    int rectsAhead = -1;
    DlgWidget::LaterSizeCheck rectFollows;
    bool restoringOpen = false;  // its block has not ended yet
    bool restoreStopped = false; // the last restore stopped early
    QString unreadPart;
    QSize restoredSize = QSize(-1, -1);
    // The keys read so far for the widget being read, and the numbers given
    // to the keys of the widgets read before, up to a bound on their size.
    QString readLook;
    bool readLookTooLong = false; // its keys alone are more than are kept
    QHash<QString, int> readLooks;
    qsizetype readLooksKept = 0;
    // Beyond this many characters of different keys the numbers would cost
    // more memory than they save work; the widgets after that go without one.
    static constexpr qsizetype maxKept = 1 << 20;
};
