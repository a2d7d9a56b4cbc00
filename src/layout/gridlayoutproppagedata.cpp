/*
 * Builds the form for a grid's settings: general fields at the top, and below them a group box
 * with the column list and two number fields for the selected column. The constructor creates the
 * widgets, connects the list and the two fields to virtual slots, and then arranges everything.
 * The slots do nothing here; a derived page overrides them to keep list and fields in step.
 */
#include "layout/gridlayoutproppagedata.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

GridLayoutPropPageData::GridLayoutPropPageData(QWidget* parent, const char* name)
    : LayoutItemPropPage(parent, name)
{
    GroupBox_1 = new QGroupBox(this);
    GroupBox_1->setObjectName(QStringLiteral("GroupBox_1"));
    GroupBox_1->setMinimumSize(50, 60);
    GroupBox_1->setMaximumSize(32767, 32767);
    GroupBox_1->setFocusPolicy(Qt::NoFocus);
    Label_7 = NewLabel(this, "Label_7", QStringLiteral("Border:"));
    LineEdit_6 = NewNumberEdit(this, "LineEdit_6");
    Label_8 = NewLabel(this, "Label_8", QStringLiteral("Auto border:"));
    LineEdit_7 = NewNumberEdit(this, "LineEdit_7");
    QLabel* nameLabel = NewLabel(this, "Label_9", QStringLiteral("Name:"));
    QLabel* menuLabel = NewLabel(this, "Label_10", QStringLiteral("Menu Bar:"));
    LineEdit_8 = NewLineEdit(this, "LineEdit_8");
    ComboBox_2 = NewComboBox(this, "ComboBox_2");
    // Created inside the group box, as are the labels and fields for the columns, so disabling the
    // box disables them too.
    ListBox_1 = new QListWidget(GroupBox_1);
    ListBox_1->setObjectName(QStringLiteral("ListBox_1"));
    ListBox_1->setMinimumSize(0, 0);
    ListBox_1->setMaximumSize(32767, 32767);
    ListBox_1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    ListBox_1->setLineWidth(2);
    ListBox_1->setFocusPolicy(Qt::StrongFocus);
    ListBox_1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox_1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox_1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The slot is virtual, so once a derived page is constructed its override runs. During this
    // constructor the empty version below would be called.
    connect(ListBox_1, &QListWidget::currentRowChanged, this, &GridLayoutPropPageData::ColumnSelected);
    Label_11 = NewLabel(GroupBox_1, "Label_11", QStringLiteral("Columns:"), 273);
    // The two labels have the same stretch factor as the list, so this cap of 20 pixels, set on
    // both, is what leaves the remaining height to the list.
    Label_11->setMaximumHeight(20);
    Label_12 = NewLabel(GroupBox_1, "Label_12", QStringLiteral("ColumnNum - Spacing, Stretch"));
    Label_12->setMaximumHeight(20);
    Label_13 = NewLabel(GroupBox_1, "Label_13", QStringLiteral("Spacing:"));
    Label_14 = NewLabel(GroupBox_1, "Label_14", QStringLiteral("Stretch:"));
    LineEdit_9 = NewNumberEdit(GroupBox_1, "LineEdit_9");
    // Both column fields share one slot, which therefore cannot tell from its text argument which
    // field changed and has to look at both.
    connect(LineEdit_9, &QLineEdit::textChanged, this, &GridLayoutPropPageData::StretchSpacingChanged);
    LineEdit_10 = NewNumberEdit(GroupBox_1, "LineEdit_10");
    connect(LineEdit_10, &QLineEdit::textChanged, this, &GridLayoutPropPageData::StretchSpacingChanged);
    LineEdit_11 = NewNumberEdit(this, "LineEdit_11");
    Label_15 = NewLabel(this, "Label_15", QStringLiteral("Box stretch"));

    auto* top = new QBoxLayout(QBoxLayout::TopToBottom, this);
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(5);
    auto* fields = new QGridLayout;
    fields->setSpacing(5);
    top->addLayout(fields, 1);
    // List index is the grid row and position within it the column, so ComboBox_2 ends up in row
    // 1, column 3. The last list fills two columns and leaves the others empty.
    const QList<QList<QWidget*>> rows = {{Label_7, LineEdit_6, nameLabel, LineEdit_8},
                                         {Label_8, LineEdit_7, menuLabel, ComboBox_2},
                                         {Label_15, LineEdit_11}};
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            fields->addWidget(rows.at(r).at(c), r, c, Qt::AlignVCenter);
    // Spare width is split into five shares, two of them for the column with the name field and
    // the combo.
    const int stretches[] = {1, 1, 1, 2};
    for (int c = 0; c < 4; ++c)
        fields->setColumnStretch(c, stretches[c]);
    // Factor 2 against 1 for the fields above gives the column group two thirds of the spare
    // height.
    top->addWidget(GroupBox_1, 2);

    auto* columns = new QBoxLayout(QBoxLayout::LeftToRight, GroupBox_1);
    columns->setContentsMargins(5, 5, 5, 5);
    columns->setSpacing(5);
    // Created without a parent; addLayout below makes it a child of the outer layout. The edits
    // layout and its rows are attached in the same way.
    auto* list = new QBoxLayout(QBoxLayout::TopToBottom);
    list->setSpacing(5);
    columns->addLayout(list, 2);
    list->addWidget(Label_11, 1);
    list->addWidget(ListBox_1, 1);
    list->addWidget(Label_12, 1);
    auto* edits = new QBoxLayout(QBoxLayout::TopToBottom);
    edits->setSpacing(5);
    columns->addLayout(edits, 1);
    // Each label shares a horizontal row with its field, and the two rows split the height evenly.
    for (const auto& pair : {qMakePair(Label_13, LineEdit_9), qMakePair(Label_14, LineEdit_10)}) {
        auto* row = new QBoxLayout(QBoxLayout::LeftToRight);
        row->setSpacing(5);
        edits->addLayout(row, 1);
        row->addWidget(pair.first, 1, Qt::AlignVCenter);
        row->addWidget(pair.second, 1, Qt::AlignVCenter);
    }
    FinishForm(410, 340);
}

GridLayoutPropPageData::~GridLayoutPropPageData() = default;

// Empty on purpose of the override: the form alone has no column text to update.
void GridLayoutPropPageData::StretchSpacingChanged(const QString&) {}

void GridLayoutPropPageData::ColumnSelected(int) {}
