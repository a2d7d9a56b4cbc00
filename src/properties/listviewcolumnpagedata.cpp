/*
 * Builds the column page from a table of controls and a nested layout description, then looks the
 * controls up by name and connects them. A control's name therefore has to read the same in the
 * table, in the layout and in the lookup. The buttons and the list are wired to virtual slots that
 * do nothing here, and a derived page gives them their work by overriding them.
 */
#include "properties/listviewcolumnpagedata.h"

#include "properties/pageform.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace PageForm;

ListViewColumnPageData::ListViewColumnPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    const QSize height30(32767, 30);
    // The two group boxes stand before the radio buttons because Build looks up a parent among the
    // controls it has already created. A radio button listed before its group would become a child
    // of the page, and the width mode and alignment buttons could then exclude each other.
    Build(this,
          {{ButtonGroup, "ButtonGroup_2", "Column Alignment"},
           {ButtonGroup, "ButtonGroup_1", "Column width mode"},
           {ListView, "ListView_1"},
           {PushButton, "PushButton_1", "Add", nullptr, 0, height30},
           {PushButton, "PushButton_2", "Update", nullptr, 0, height30},
           {PushButton, "PushButton_3", "Remove", nullptr, 0, height30},
           {Label, "Label_1", "Column label:", nullptr, 0, height30},
           {LineEdit, "LineEdit_1"},
           {Label, "Label_2", "Column width:", nullptr, 0, height30},
           {LineEdit, "LineEdit_2"},
           {RadioButton, "RadioButton_1", "Manual", "ButtonGroup_1"},
           {RadioButton, "RadioButton_2", "Maximum", "ButtonGroup_1"},
           {RadioButton, "RadioButton_3", "Left", "ButtonGroup_2"},
           {RadioButton, "RadioButton_4", "Center", "ButtonGroup_2"},
           {RadioButton, "RadioButton_5", "Right", "ButtonGroup_2"}},
          V(1, {W("ListView_1", 4),
                H(1, {W("PushButton_1"), Stretch(1), W("PushButton_2"), Stretch(1), W("PushButton_3")}),
                H(3, {V(1, {H(1, {W("Label_1"), W("LineEdit_1")}), H(1, {W("Label_2"), W("LineEdit_2")})}),
                      V(1, {W("ButtonGroup_2"), W("ButtonGroup_1")})})}),
          {InGroup("ButtonGroup_2", 10, {H(1, {W("RadioButton_3"), W("RadioButton_4"), W("RadioButton_5")})}),
           InGroup("ButtonGroup_1", 10, {H(1, {Spacing(7), W("RadioButton_1"), W("RadioButton_2")})})},
          QSize(530, 360));
    // The members can be assigned only after Build, which creates the widgets they point to.
    ListView_1 = Find<QTreeWidget>(this, "ListView_1");
    PushButton_1 = Find<QPushButton>(this, "PushButton_1");
    PushButton_2 = Find<QPushButton>(this, "PushButton_2");
    PushButton_3 = Find<QPushButton>(this, "PushButton_3");
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
    RadioButton_1 = Find<QRadioButton>(this, "RadioButton_1");
    RadioButton_2 = Find<QRadioButton>(this, "RadioButton_2");
    RadioButton_3 = Find<QRadioButton>(this, "RadioButton_3");
    RadioButton_4 = Find<QRadioButton>(this, "RadioButton_4");
    RadioButton_5 = Find<QRadioButton>(this, "RadioButton_5");

    ListView_1->setFrameStyle(QFrame::NoFrame);
    ListView_1->setHeaderLabels({"Column Number", "Label", "Width", "Width Mode", "Alignment"});
    ListView_1->setIndentation(20);
    ListView_1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView_1->setAllColumnsShowFocus(false);
    // Column widths follow their contents, so the user cannot drag them.
    ListView_1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The connections name the base class slots, but the calls are virtual and reach the overrides
    // once the derived object is constructed. A derived page that connected the same signals again
    // would handle each click twice.
    connect(ListView_1, &QTreeWidget::currentItemChanged, this, &ListViewColumnPageData::columnSelected);
    connect(PushButton_1, &QPushButton::clicked, this, &ListViewColumnPageData::addColumn);
    connect(PushButton_2, &QPushButton::clicked, this, &ListViewColumnPageData::updateColumn);
    connect(PushButton_3, &QPushButton::clicked, this, &ListViewColumnPageData::removeColumn);
}

// The empty bodies let this class be used alone, as a form whose buttons do nothing.
void ListViewColumnPageData::updateColumn() {}

void ListViewColumnPageData::columnSelected(QTreeWidgetItem*) {}

void ListViewColumnPageData::addColumn() {}

void ListViewColumnPageData::removeColumn() {}
