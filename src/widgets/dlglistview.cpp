/*
 * Keeps the settings and columns of a list view, writes them as keyed text, reads them back one
 * key at a time and generates the C++ statements that rebuild them. The fields are the record; a
 * QTreeWidget, made by CreateWidget when it gets a parent, mirrors them through ShowColumns and
 * ShowSettings, which do nothing without it. The column list may be longer than columnCount, and
 * both saving and generation stop at the count. A width may stay at a sentinel until
 * MeasureColumns replaces it, so saving, showing and GetColumns call that first.
 */
#include "widgets/dlglistview.h"

#include "codegen/cppliteral.h"
#include "documents/enumnames.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>

using namespace DlgText;

namespace {

// The width of a column whose label has not been measured yet.
constexpr int UnmeasuredWidth = -1;

QTreeWidgetItem* sampleItem(QTreeWidgetItem* parent, const QString& label)
{
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, label);
    return item;
}

} // namespace

DlgListView::DlgListView() : DlgListView(ListView) {}

DlgListView::DlgListView(int type) : DlgScrollView(type)
{
    // The two policies are inherited fields, so they are set in the body, after the base
    // constructor has given them its own values.
    focusPolicy = 1;
    resizePolicy = 1;
    columnCount = 0;
    sampleColumnReplaced = false;
}

// Measures in the application font and adds 8 pixels, so a QApplication must exist. A label 60
// pixels wide gives 68.
int DlgListView::LabelWidth(const QString& label)
{
    return QFontMetrics(QApplication::font()).horizontalAdvance(label) + 8;
}

// The label goes last because it is the one part that may hold blanks; ParseColumn relies on this
// order.
QString DlgListView::ColumnText(const Column& column)
{
    return QString::number(column.width) + " " + WidthModeToString(column.widthMode) + " " +
           QString::number(column.alignment) + " " + column.label;
}

// Splits at the first three blanks only, so the label keeps its own. In "80 Manual 1 First name"
// the blanks are at 2, 9 and 11, which gives width 80, mode "Manual", alignment 1 and label "First
// name". The column is left untouched when false is returned.
bool DlgListView::ParseColumn(const QString& value, Column& column)
{
    const int first = value.indexOf(' ');
    if (first < 0)
        return false;
    const int second = value.indexOf(' ', first + 1);
    if (second < 0)
        return false;
    const int third = value.indexOf(' ', second + 1);
    if (third < 0)
        return false;
    // Text that is not a number reads as 0 and negative widths become 0, so a parsed column can
    // never hold the unmeasured sentinel of -1.
    column.width = std::max(0, value.left(first).toInt());
    column.widthMode = StringToWidthMode(value.mid(first + 1, second - first - 1));
    column.alignment = value.mid(second + 1, third - second - 1).toInt();
    column.label = value.mid(third + 1);
    return true;
}

void DlgListView::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgScrollView::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::ListViewPage, "ListView", "List View", parent, pages, titles);
    AddPage(PropertyPages::ListViewColumnPage, "List View Columns", "List View Columns", parent, pages,
            titles);
}

void DlgListView::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "ListView {"
          << "\n";
    // Must come before the loop, or columns made without a live widget would be saved with a width
    // of -1.
    MeasureColumns();
    for (int i = 0; i < int(columnCount) && i < columns.size(); ++i)
        WriteKey(s, "Header {", ColumnText(columns[i]));
    WriteKey(s, "TreeStepSize {", treeStepSize);
    WriteBoolKey(s, "MultiSelection {", multiSelection);
    WriteBoolKey(s, "AllColumnsShowFocus {", allColumnsShowFocus);
    WriteKey(s, "ItemMargin {", itemMargin);
    WriteBoolKey(s, "RootIsDecorated {", rootIsDecorated);
    // The base class adds its keys to the same block; false keeps it from writing a header and
    // closing brace of its own.
    DlgScrollView::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgListView::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    // Only the most derived class updates its name counter, which is why the base call below
    // passes false. The Name key itself still goes on to the base class.
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(ListView));
    if (key == QLatin1String("Header")) {
        Column column;
        if (!ParseColumn(value, column))
            return false;
        // The first Header read takes the place of the sample column that CreateWidget added, and
        // the count stays at 1. Three Header keys on a new list view therefore overwrite column 0,
        // then append columns 1 and 2, leaving a count of 3.
        if (!sampleColumnReplaced && columnCount == 1 && !columns.isEmpty()) {
            columns[0] = column;
            sampleColumnReplaced = true;
        } else {
            // Columns beyond the counted ones (left by the columns page) are
            // taken back into use before new ones are added.
            if (int(columnCount) < columns.size())
                columns[int(columnCount)] = column;
            else
                columns.append(column);
            ++columnCount;
        }
        ShowColumns();
    } else if (key == QLatin1String("TreeStepSize")) {
        SetTreeStepSize(ToInt(value));
    } else if (key == QLatin1String("MultiSelection")) {
        SetMultiSelection(IsTrue(value));
    } else if (key == QLatin1String("AllColumnsShowFocus")) {
        SetAllColumnsShowFocus(IsTrue(value));
    } else if (key == QLatin1String("ItemMargin")) {
        SetItemMargin(ToInt(value));
    } else if (key == QLatin1String("RootIsDecorated")) {
        SetRootIsDecorated(IsTrue(value));
    } else {
        return DlgScrollView::RestoreKeyValue(key, value, false);
    }
    return true;
}

QString DlgListView::GetHeaderFile()
{
    return "<qlistview.h>";
}

QString DlgListView::GetWidgetClassName()
{
    return "QListView";
}

void DlgListView::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgScrollView::GenerateProperties(s, prefix, widgets);
    Statement(s, prefix, "setTreeStepSize( " + QString::number(treeStepSize) + " );");
    Statement(s, prefix, "setMultiSelection( " + Bool(multiSelection) + " );");
    Statement(s, prefix, "setAllColumnsShowFocus( " + Bool(allColumnsShowFocus) + " );");
    Statement(s, prefix, "setItemMargin( " + QString::number(itemMargin) + " );");
    Statement(s, prefix, "setRootIsDecorated( " + Bool(rootIsDecorated) + " );");
    for (int i = 0; i < int(columnCount) && i < columns.size(); ++i) {
        const Column& column = columns[i];
        // A width of -1 makes the generated list view size the column itself. It also covers the
        // unmeasured columns, since AddColumn gives the sentinel only to columns in mode 1.
        const int width = column.widthMode == 1 ? -1 : column.width;
        s << prefix << "addColumn( ";
        CppLiteral::WriteQuoted(s, column.label);
        s << ", " << width << " );\n";
        // The mode and alignment calls name the column by index, so they must follow the addColumn
        // that creates it.
        Statement(s, prefix,
                  "setColumnWidthMode( " + QString::number(i) +
                      ", QListView::" + WidthModeToString(column.widthMode) + " );");
        Statement(s, prefix,
                  "setColumnAlignment( " + QString::number(i) + ", " + QString::number(column.alignment) +
                      " );");
    }
}

void DlgListView::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("ListView", name, WidgetTypes::NameCounter(ListView), parent));
    // Starts again from one sample column, so that even a list view without a parent has a column
    // to save or generate. AddColumn leaves the count alone, hence the explicit 1.
    columns.clear();
    columnCount = 0;
    AddColumn("Sample items", -1);
    columnCount = 1;
    if (!parent)
        return;

    auto* live = new QTreeWidget(parent);
    auto* root1 = new QTreeWidgetItem(live);
    root1->setText(0, "Root item 1");
    QTreeWidgetItem* child1 = sampleItem(root1, "Child 1");
    sampleItem(child1, "Subchild 1");
    sampleItem(child1, "Subchild 2");
    QTreeWidgetItem* child2 = sampleItem(root1, "Child 2");
    sampleItem(child2, "Subchild 1");
    sampleItem(child2, "Subchild 2");
    auto* root2 = new QTreeWidgetItem(live);
    root2->setText(0, "Root item 2");
    sampleItem(root2, "Child 1");
    sampleItem(root2, "Child 2");
    // Items can be expanded only once they belong to a tree, so this waits until the whole sample
    // is built. These four are the ones with children.
    for (QTreeWidgetItem* item : {root1, child1, child2, root2})
        item->setExpanded(true);

    // The Show methods below work on liveWidget, so it has to be set before they can pass on the
    // stored values.
    SetLiveWidget(live, parent);
    ShowFrame();
    ShowScrollBars();
    ShowColumns();
    ShowSettings();
}

void DlgListView::GetSignals(QStringList& list)
{
    DlgScrollView::GetSignals(list);
    list << "selectionChanged()"
         << "selectionChanged(QListViewItem*)"
         << "currentChanged(QListViewItem*)"
         << "doubleClicked(QListViewItem*)"
         << "returnPressed(QListViewItem*)"
         << "rightButtonClicked(QListViewItem*,const QPoint&,int)"
         << "rightButtonPressed(QListViewItem*,const QPoint&,int)";
}

// The count can only shrink here: with a count of 3, two new columns bring it to 2, but with a
// count of 1, four new columns leave it at 1. To use more of them, call SetColumnCount afterwards.
void DlgListView::SetColumns(const QList<Column>& newColumns)
{
    columns = newColumns;
    columnCount = std::min<unsigned>(columnCount, unsigned(columns.size()));
    ShowColumns();
}

const QList<DlgListView::Column>& DlgListView::GetColumns() const
{
    MeasureColumns();
    return columns;
}

void DlgListView::MeasureColumns() const
{
    // Columns with a real width are skipped, so repeated calls measure nothing again and keep
    // widths that were set explicitly.
    for (Column& column : columns)
        if (column.width == UnmeasuredWidth)
            column.width = LabelWidth(column.label);
}

// Returns the index of the new column but does not count it; until SetColumnCount includes it, the
// column is shown but neither saved nor generated.
int DlgListView::AddColumn(const QString& label, int width)
{
    Column column;
    column.label = label;
    column.widthMode = width < 0 ? 1 : 0;
    // A given width is kept as it is: 60 yields mode 0 and width 60. With -1 the mode is 1, and
    // the label is measured now if there is a live widget, later if not.
    column.width = width >= 0 ? width : liveWidget ? LabelWidth(label) : UnmeasuredWidth;
    columns.append(column);
    ShowColumns();
    return int(columns.size()) - 1;
}

void DlgListView::SetColumnCount(unsigned count)
{
    // Capped at the number of stored columns, so columns must be added before the count is raised.
    columnCount = std::min<unsigned>(count, unsigned(columns.size()));
}

void DlgListView::SetTreeStepSize(int size)
{
    treeStepSize = size;
    ShowSettings();
}

void DlgListView::SetMultiSelection(bool on)
{
    multiSelection = on;
    ShowSettings();
}

void DlgListView::SetAllColumnsShowFocus(bool on)
{
    allColumnsShowFocus = on;
    ShowSettings();
}

void DlgListView::SetRootIsDecorated(bool on)
{
    rootIsDecorated = on;
    ShowSettings();
}

// Shows every stored column, including those beyond columnCount, and can be called again after any
// change because it sets each section anew.
void DlgListView::ShowColumns()
{
    auto* tree = qobject_cast<QTreeWidget*>(liveWidget);
    if (!tree)
        return;
    MeasureColumns();
    // At least one column is kept even for an empty list, because the sample items have their text
    // in column 0.
    tree->setColumnCount(std::max<int>(1, columns.size()));
    QTreeWidgetItem* header = tree->headerItem();
    QHeaderView* view = tree->header();
    // A tree view stretches its last section by default, which would override the width stored for
    // the last column.
    view->setStretchLastSection(false);
    for (int i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        header->setText(i, column.label);
        header->setTextAlignment(i, AlignmentToQt(column.alignment));
        if (column.widthMode == 1) {
            view->setSectionResizeMode(i, QHeaderView::ResizeToContents);
        } else {
            view->setSectionResizeMode(i, QHeaderView::Interactive);
            // The limits apply to the display alone; the stored width is saved and generated
            // unchanged.
            view->resizeSection(i, std::clamp(column.width, 0, OldMaximumSize));
        }
    }
}

void DlgListView::ShowSettings()
{
    auto* tree = qobject_cast<QTreeWidget*>(liveWidget);
    if (!tree)
        return;
    // Only the indentation shown is limited to 0 to 1000, while treeStepSize keeps the value it
    // was given. The item margin is not passed to the tree, so its setter does not call this
    // method.
    tree->setIndentation(std::clamp(treeStepSize, 0, 1000));
    tree->setSelectionMode(multiSelection ? QAbstractItemView::MultiSelection
                                          : QAbstractItemView::SingleSelection);
    tree->setAllColumnsShowFocus(allColumnsShowFocus);
    tree->setRootIsDecorated(rootIsDecorated);
}
