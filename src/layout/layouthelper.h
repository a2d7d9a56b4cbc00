#pragma once

#include "layout/layoutwnd.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class DlgWidget;
class QTextStream;
class WidgetLayout;

// The layout tree of one dialog, held inside its widget set. It keeps the
// layout item blocks of the dialog file exactly as they were read and writes
// them back unchanged, so that no dialog loses its layouts.
class LayoutHelper : public QObject
{
    Q_OBJECT

public:
    explicit LayoutHelper(WidgetLayout* owner);
    ~LayoutHelper() override;

    // Writes the layout item blocks in the order they were read; nothing for an empty tree.
    void SaveLayout(QTextStream& stream) const;
    // Statements that build the layouts in generated code.
    void GenerateLayout(QTextStream& stream) const;
    // A widget that is in a layout is about to be deleted.
    void WidgetDeleted(DlgWidget* widget);

    bool IsEmpty() const { return items.isEmpty(); }
    int ItemCount() const { return int(items.size()); }

    WidgetLayout* owner;
    QWidget* dialogWidget = nullptr; // the drawing frame
    LayoutWnd layoutWnd;

public slots:
    void RestoreNewLayoutItem(QString& kindAndPath);
    void RestoreLayoutItemKeyValue(QString& key, QString& value);
    void RestoreEndLayoutItem();
    void ContentsRestored();

private:
    struct Item
    {
        QString kindAndPath; // "Box_Layout-1.2"
        QList<QPair<QString, QString>> pairs;
    };

    void RefreshWindow();

    QList<Item> items;
    int current = -1; // item being read, -1 between blocks
    bool restoring = false;
};
