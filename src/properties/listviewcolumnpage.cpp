/*
 * Edits the columns of a DlgListView as text rows in ListView_1. The constructor copies the
 * counted columns into rows, the slots work on the page alone, and Apply turns the rows back into
 * columns. Row i stands for column i, so the order of the rows is what links the two, and removing
 * a row shifts those behind it. CheckInput tests the widths without writing anything, while Apply
 * falls back to another width when a cell holds no number.
 */
#include "properties/listviewcolumnpage.h"

#include "documents/enumnames.h"
#include "properties/pageform.h"
#include "widgets/dlglistview.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

ListViewColumnPage::ListViewColumnPage(DlgWidget* w, QWidget* parent, const char* name)
    : ListViewColumnPageData(parent, name)
{
    // A widget of another class gives a null view and an empty page. The stored list can be longer
    // than the column count, because Apply leaves blanked columns behind the counted ones, so the
    // loop stops at the smaller of the two.
    if (auto* view = qobject_cast<DlgListView*>(w)) {
        const QList<DlgListView::Column>& columns = view->GetColumns();
        for (unsigned i = 0; i < view->GetColumnCount() && i < unsigned(columns.size()); ++i) {
            const DlgListView::Column& c = columns[int(i)];
            appendRow(c.label, QString::number(c.width), c.widthMode, c.alignment);
        }
    }
    // Making the first row current emits currentItemChanged, and columnSelected then fills the
    // fields and radio buttons from it.
    if (ListView_1->topLevelItemCount() > 0)
        ListView_1->setCurrentItem(ListView_1->topLevelItem(0));
    updateRemoveButton();
}

QTreeWidgetItem* ListViewColumnPage::appendRow(const QString& label, const QString& width, int widthMode,
                                               int alignment)
{
    auto* row = new QTreeWidgetItem(ListView_1);
    // The item's constructor has already added the row to the list, so the count includes it and
    // the first row is numbered 1.
    row->setText(NumberCell, QString::number(ListView_1->topLevelItemCount()));
    row->setText(LabelCell, label);
    row->setText(WidthCell, width);
    row->setText(WidthModeCell, WidthModeToString(widthMode));
    row->setText(AlignmentCell, QString::number(alignment));
    return row;
}

int ListViewColumnPage::chosenWidthMode() const
{
    // Without a choice (a page opened without rows) a column takes its label's width.
    return RadioButton_1->isChecked() ? 0 : 1;
}

// Gives 1, 4 or 2 for the checked button, and 0 when none of the three is checked.
int ListViewColumnPage::chosenAlignment() const
{
    if (RadioButton_3->isChecked())
        return 1;
    if (RadioButton_4->isChecked())
        return 4;
    if (RadioButton_5->isChecked())
        return 2;
    return 0;
}

void ListViewColumnPage::columnSelected(QTreeWidgetItem* row)
{
    // The current row can be null, as when the selection is cleared; the fields then keep their
    // contents.
    if (!row)
        return;
    LineEdit_1->setText(row->text(LabelCell));
    LineEdit_2->setText(row->text(WidthCell));
    (StringToWidthMode(row->text(WidthModeCell)) == 0 ? RadioButton_1 : RadioButton_2)->setChecked(true);
    // The bits are tested in the order 1, 4, 2 and the first one set wins: an alignment of 5
    // checks RadioButton_3.
    const int alignment = row->text(AlignmentCell).toInt();
    if (alignment & 1)
        RadioButton_3->setChecked(true);
    else if (alignment & 4)
        RadioButton_4->setChecked(true);
    else if (alignment & 2)
        RadioButton_5->setChecked(true);
}

void ListViewColumnPage::updateColumn()
{
    QTreeWidgetItem* row = ListView_1->currentItem();
    // The label is tested before any cell is written, so a refused label leaves the row as it was.
    // The width is taken as typed and is tested later by CheckInput.
    if (!row || !PageForm::CheckText(this, LineEdit_1->text(), "A column label"))
        return;
    row->setText(LabelCell, LineEdit_1->text());
    row->setText(WidthCell, LineEdit_2->text());
    row->setText(WidthModeCell, WidthModeToString(chosenWidthMode()));
    row->setText(AlignmentCell, QString::number(chosenAlignment()));
}

void ListViewColumnPage::addColumn()
{
    if (!PageForm::CheckText(this, LineEdit_1->text(), "A column label"))
        return;
    {
        // The new row does not become current.
        const QSignalBlocker blocker(ListView_1);
        appendRow(LineEdit_1->text(), LineEdit_2->text(), chosenWidthMode(), chosenAlignment());
    }
    updateRemoveButton();
}

void ListViewColumnPage::removeColumn()
{
    if (QTreeWidgetItem* row = ListView_1->currentItem()) {
        // No other row is made current, so the fields keep their text.
        const QSignalBlocker blocker(ListView_1);
        delete row;
        // Clearing the current row while signals are still blocked leaves Update and Remove
        // without a target until a row becomes current again.
        ListView_1->setCurrentItem(nullptr);
    }
    updateRemoveButton();
    // Removing the second of three rows leaves the numbers 1 and 3, which become 1 and 2 here.
    renumberColumns();
}

void ListViewColumnPage::updateRemoveButton()
{
    // Remove works from two rows upwards, so it cannot take the last one away.
    PushButton_3->setEnabled(ListView_1->topLevelItemCount() > 1);
}

void ListViewColumnPage::renumberColumns()
{
    for (int i = 0; i < ListView_1->topLevelItemCount(); ++i)
        ListView_1->topLevelItem(i)->setText(NumberCell, QString::number(i + 1));
}

// A cell is no widget of its own, so the whole list is returned as the refused field and the
// message tells which column is meant.
QWidget* ListViewColumnPage::CheckInput(QString& message) const
{
    for (int i = 0; i < ListView_1->topLevelItemCount(); ++i)
        if (QWidget* refused =
                PageForm::RefuseNumber(ListView_1, ListView_1->topLevelItem(i)->text(WidthCell),
                                       QString("Width of column %1").arg(i + 1), message))
            return refused;
    return nullptr;
}

void ListViewColumnPage::Apply(DlgWidget* w)
{
    auto* view = qobject_cast<DlgListView*>(w);
    if (!view)
        return;
    QList<DlgListView::Column> columns = view->GetColumns();
    const int rows = ListView_1->topLevelItemCount();
    const int existing = int(columns.size());
    for (int i = 0; i < rows; ++i) {
        const QTreeWidgetItem* row = ListView_1->topLevelItem(i);
        DlgListView::Column column;
        // A new column whose width is no number takes its label's width.
        column.width = i < existing ? columns[i].width : DlgListView::LabelWidth(row->text(LabelCell));
        // ReadNumber leaves column.width alone when the text is no number, so the fallback must be
        // set before this call.
        PageForm::ReadNumber(this, row->text(WidthCell), QString("Width of column %1").arg(i + 1),
                             column.width);
        column.label = row->text(LabelCell);
        column.widthMode = StringToWidthMode(row->text(WidthModeCell));
        column.alignment = row->text(AlignmentCell).toInt();
        if (i < existing)
            columns[i] = column;
        else
            columns.append(column);
    }
    // Columns no row describes stay blanked behind the counted ones.
    for (int i = rows; i < existing; ++i) {
        // With 5 stored columns and 3 rows, indexes 3 and 4 are blanked here and the count becomes
        // 3.
        columns[i].label.clear();
        columns[i].width = 0;
        columns[i].widthMode = 0;
    }
    // The list holds at least as many columns as there are rows, so storing it first means the
    // count set next does not exceed it.
    view->SetColumns(columns);
    view->SetColumnCount(unsigned(rows));
}
