/*
 * Builds the tab bar form and routes its signals to virtual slots. The constructor creates the
 * widgets from a table, lays out the shape group and the tab box, finds the inputs by name and
 * connects the list and the push buttons. The slots do nothing here; a derived page overrides them
 * with the actual editing. The push buttons are not kept as members, since only the connections
 * need them.
 */
#include "properties/tabbarpagedata.h"

#include "properties/pageform.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace PageForm;

TabBarPageData::TabBarPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Shared by the three push buttons, so one change here reaches them all.
    const QSize height30(32767, 30);
    // The shape grid takes the buttons as 8, 10, 9, 11, unlike the table. Layouts go by name, so
    // the order of cells can change without touching the table or the members.
    Build(
        this,
        {{GroupBox, "GroupBox_1", "Tabs:", nullptr, 0, QSize(), QSize(50, 75)},
         {ButtonGroup, "ButtonGroup_4", "Shape:"},
         {RadioButton, "RadioButton_8", "Rounded above", "ButtonGroup_4"},
         {RadioButton, "RadioButton_9", "Rounded below", "ButtonGroup_4"},
         {RadioButton, "RadioButton_10", "Triangular above", "ButtonGroup_4"},
         {RadioButton, "RadioButton_11", "Triangular below", "ButtonGroup_4"},
         {Label, "Label_1", "Tab:", "GroupBox_1"},
         {LineEdit, "LineEdit_1", "", "GroupBox_1"},
         {ListBox, "ListBox_1", "", "GroupBox_1"},
         {PushButton, "PushButton_1", "Add", "GroupBox_1", 0, height30},
         {PushButton, "PushButton_2", "Update", "GroupBox_1", 0, height30},
         {PushButton, "PushButton_3", "Remove", "GroupBox_1", 0, height30},
         {Label, "Label_2", "Note: Added tabs will not be displayed but will be generated.", "GroupBox_1",
          1313}},
        V(1, {W("ButtonGroup_4"), W("GroupBox_1", 2)}),
        {InGroup("ButtonGroup_4", 10,
                 {Grid(1, 2, 2, {1, 1}, {1, 1},
                       {W("RadioButton_8"), W("RadioButton_10"), W("RadioButton_9"), W("RadioButton_11")})}),
         InGroup("GroupBox_1", 10,
                 {H(3, {V(2, {H(1, {W("Label_1"), W("LineEdit_1", 3)}), W("ListBox_1", 2)}),
                        V(1, {Stretch(1), W("PushButton_1"), W("PushButton_2"), W("PushButton_3")})}),
                  W("Label_2")})},
        QSize(430, 330));
    itsRoundedAboveRadio = Find<QRadioButton>(this, "RadioButton_8");
    itsRoundedBelowRadio = Find<QRadioButton>(this, "RadioButton_9");
    itsTriangularAboveRadio = Find<QRadioButton>(this, "RadioButton_10");
    itsTriangularBelowRadio = Find<QRadioButton>(this, "RadioButton_11");
    itsTabLabel = Find<QLineEdit>(this, "LineEdit_1");
    itsTabList = Find<QListWidget>(this, "ListBox_1");
    // Passes the new row, or -1 when no row is current. The slot is virtual, so although it is
    // named through the base class, the signal reaches the override once the derived part of the
    // object is under construction.
    connect(itsTabList, &QListWidget::currentRowChanged, this, &TabBarPageData::tabSelected);
    // The clicked signal carries a bool, which Qt drops for a slot without parameters.
    connect(Find<QPushButton>(this, "PushButton_1"), &QPushButton::clicked, this,
            &TabBarPageData::addClicked);
    connect(Find<QPushButton>(this, "PushButton_2"), &QPushButton::clicked, this,
            &TabBarPageData::updateClicked);
    connect(Find<QPushButton>(this, "PushButton_3"), &QPushButton::clicked, this,
            &TabBarPageData::removeClicked);
}

// Empty bodies rather than pure virtuals, so the class can also be created on its own.
void TabBarPageData::updateClicked() {}

void TabBarPageData::tabSelected(int) {}

void TabBarPageData::removeClicked() {}

void TabBarPageData::addClicked() {}
