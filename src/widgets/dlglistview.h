#pragma once

#include "widgets/dlgscrollview.h"

// A list view. Its columns are kept here; the editor's list view also shows a
// fixed sample tree that is neither saved nor generated.
class DlgListView : public DlgScrollView
{
    Q_OBJECT

public:
    struct Column
    {
        QString label;
        int width = 0;
        int widthMode = 1; // 0 Manual, 1 Maximum
        int alignment = 1; // old alignment flags
    };

    DlgListView();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    // The columns of the list view; the first GetColumnCount() are saved and generated.
    const QList<Column>& GetColumns() const;
    void SetColumns(const QList<Column>& columns);
    // Adds a column; a width of -1 puts it in Maximum mode with its label's width.
    int AddColumn(const QString& label, int width);
    unsigned GetColumnCount() const { return columnCount; }
    void SetColumnCount(unsigned count);
    // The width a column in Maximum mode starts with: its label's width.
    static int LabelWidth(const QString& label);

    int GetTreeStepSize() const { return treeStepSize; }
    void SetTreeStepSize(int size);
    bool IsMultiSelection() const { return multiSelection; }
    void SetMultiSelection(bool on);
    bool GetAllColumnsShowFocus() const { return allColumnsShowFocus; }
    void SetAllColumnsShowFocus(bool on);
    int GetItemMargin() const { return itemMargin; }
    void SetItemMargin(int margin) { itemMargin = margin; }
    bool GetRootIsDecorated() const { return rootIsDecorated; }
    void SetRootIsDecorated(bool on);

    // The column form of a Header value: width, mode name, alignment and label.
    static QString ColumnText(const Column& column);
    // Reads a Header value; false when one of its three blanks is missing.
    static bool ParseColumn(const QString& value, Column& column);

protected:
    explicit DlgListView(int type);
    void ShowColumns();
    void ShowSettings();

    // Gives Maximum-mode columns made without a live widget their label's
    // width, measured only once something reads it: batch generation writes
    // -1 for them and measures no text.
    void MeasureColumns() const;

    mutable QList<Column> columns;
    unsigned columnCount = 0;
    bool sampleColumnReplaced = false;
    int treeStepSize = 20;
    bool multiSelection = false;
    bool allColumnsShowFocus = false;
    int itemMargin = 1;
    bool rootIsDecorated = false;
};
