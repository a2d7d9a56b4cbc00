/*
 * Edits a grid item through a working copy, so its settings change when Apply runs. The list box
 * holds the columns as text, one line per column, and that text is the copy: ColumnRow formats a
 * line and ParseColumnRow reads it back. Selecting a line fills the two number fields, and typing
 * in them rewrites the selected line. Apply finally parses the lines into the item's column list.
 */
#include "layout/gridlayoutproppage.h"

#include "layout/gridlayoutitem.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>

GridLayoutPropPage::GridLayoutPropPage(GridLayoutItem* item, bool isTop, WidgetLayout* widgetLayout,
                                       QWidget* parent, const char* name)
    : GridLayoutPropPageData(parent, name), item(item), widgetLayout(widgetLayout)
{
    if (item) {
        ShowNumber(LineEdit_6, item->GetBorder());
        ShowNumber(LineEdit_7, item->GetAutoBorder());
        LineEdit_8->setText(item->GetName());
        FillMenuBarCombo(ComboBox_2, widgetLayout, item->GetMenu());
        // Brings the item's columns in step with its rows before they are listed. This changes the
        // item at once, without waiting for Apply.
        item->SyncColumns();
        const QList<ColumnInfo>& columns = item->GetColumns();
        for (int c = 0; c < columns.size(); ++c)
            ListBox_1->addItem(ColumnRow(c + 1, columns.at(c).spacing, columns.at(c).stretch));
        ShowNumber(LineEdit_11, item->GetBoxStretch());
    }
    // The border is editable for a top grid alone, matching GenerateDeclaration, which writes it
    // just in that case.
    Label_7->setEnabled(isTop);
    LineEdit_6->setEnabled(isTop);
    const bool anyColumn = ListBox_1->count() > 0;
    for (QWidget* part : {static_cast<QWidget*>(GroupBox_1), static_cast<QWidget*>(ListBox_1),
                          static_cast<QWidget*>(Label_11), static_cast<QWidget*>(Label_12)})
        part->setEnabled(anyColumn);
    // The box stretch has an effect only when the parent is a box layout, so the field is disabled
    // elsewhere.
    const bool inBox = item && item->GetParentType() == Box_Layout;
    LineEdit_11->setEnabled(inBox);
    Label_15->setEnabled(inBox);
    ListBox_1->setCurrentRow(-1);
    // Called directly because setting the row to -1 emits no signal if no row was current.
    UpdateColumnEdits();
    changed = false;
}

GridLayoutPropPage::~GridLayoutPropPage() = default;

QString GridLayoutPropPage::ColumnRow(int column, int spacing, int stretch)
{
    return QStringLiteral("%1 - %2, %3").arg(column).arg(spacing).arg(stretch);
}

// Takes "2 - 5, 1" apart by removing the prefix "2 - " and splitting "5, 1" at the comma, giving
// spacing 5 and stretch 1. Without a comma all the rest is read as spacing and stretch becomes 0.
void GridLayoutPropPage::ParseColumnRow(const QString& row, int* spacing, int* stretch)
{
    // Anchored at the start so that just the column number goes; in "1 - -3, 1" the minus sign of
    // the spacing survives.
    static const QRegularExpression number(QStringLiteral("^[0-9]+ - "));
    QString rest = row;
    rest.remove(number);
    const int comma = rest.indexOf(QLatin1Char(','));
    *spacing = rest.left(comma).trimmed().toInt();
    *stretch = comma < 0 ? 0 : rest.mid(comma + 1).trimmed().toInt();
}

void GridLayoutPropPage::UpdateColumnEdits()
{
    const bool current = ListBox_1->currentRow() >= 0;
    for (QWidget* part : {static_cast<QWidget*>(LineEdit_9), static_cast<QWidget*>(Label_13),
                          static_cast<QWidget*>(LineEdit_10), static_cast<QWidget*>(Label_14)})
        part->setEnabled(current);
}

void GridLayoutPropPage::ColumnSelected(int index)
{
    UpdateColumnEdits();
    if (index < 0 || index >= ListBox_1->count())
        return;
    // Both numbers are parsed before either field is filled, because filling a field can trigger
    // StretchSpacingChanged, which rewrites this line from both fields. In between, the line may
    // hold the previous column's stretch; filling the second field corrects it.
    int spacing = 0, stretch = 0;
    ParseColumnRow(ListBox_1->item(index)->text(), &spacing, &stretch);
    ShowNumber(LineEdit_9, spacing);
    ShowNumber(LineEdit_10, stretch);
}

void GridLayoutPropPage::StretchSpacingChanged(const QString&)
{
    // With no line selected there is nothing to rewrite, so typed text is ignored.
    const int row = ListBox_1->currentRow();
    if (row < 0)
        return;
    // A field that holds no number yet (while retyping) leaves that number as it was.
    int spacing = 0, stretch = 0;
    ParseColumnRow(ListBox_1->item(row)->text(), &spacing, &stretch);
    bool ok = false;
    if (const int value = LineEdit_9->text().toInt(&ok); ok)
        spacing = value;
    if (const int value = LineEdit_10->text().toInt(&ok); ok)
        stretch = value;
    ListBox_1->item(row)->setText(ColumnRow(row + 1, spacing, stretch));
}

bool GridLayoutPropPage::Apply()
{
    if (!item)
        return changed;
    item->SetBorder(ReadNumber(LineEdit_6, item->GetBorder(), QStringLiteral("The border")));
    item->SetAutoBorder(ReadNumber(LineEdit_7, item->GetAutoBorder(), QStringLiteral("The auto border")));
    item->SetName(ReadLayoutName(LineEdit_8, item->GetName()));
    item->SetMenu(ChosenMenuBar(ComboBox_2, widgetLayout, item, item->GetMenu()));
    // A reference to the item's own list, so parsing writes straight into the item. The loop stops
    // at the shorter of list and box, which keeps both indexes in range.
    QList<ColumnInfo>& columns = item->GetColumns();
    for (int c = 0; c < columns.size() && c < ListBox_1->count(); ++c)
        ParseColumnRow(ListBox_1->item(c)->text(), &columns[c].spacing, &columns[c].stretch);
    item->SetBoxStretch(ReadNumber(LineEdit_11, item->GetBoxStretch(), QStringLiteral("The box stretch")));
    return changed;
}
