#pragma once

#include "properties/listviewcolumnpagedata.h"
#include "shell/pagecheck.h"

class DlgListView;
class DlgWidget;

// The columns of a list view, edited as rows of the page's own list; Apply
// writes them all into the widget's columns and sets its column count.
class ListViewColumnPage : public ListViewColumnPageData, public PageCheck
{
    Q_OBJECT

public:
    ListViewColumnPage(DlgWidget* w, QWidget* parent, const char* name);

    // The cells of a row.
    enum Cell { NumberCell, LabelCell, WidthCell, WidthModeCell, AlignmentCell };

    // Every row's width must be a whole number.
    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);
    void updateColumn() override;
    void addColumn() override;
    void removeColumn() override;
    void columnSelected(QTreeWidgetItem* row) override;

private:
    void updateRemoveButton();
    void renumberColumns();
    // The width mode and alignment the radio buttons choose.
    int chosenWidthMode() const;
    int chosenAlignment() const;
    QTreeWidgetItem* appendRow(const QString& label, const QString& width, int widthMode, int alignment);
};
