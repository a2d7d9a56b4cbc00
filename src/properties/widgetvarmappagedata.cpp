/*
 * Builds the Mapping form: a group for the variable name, the list of connections below it and a
 * row of three buttons. Layouts place everything except the check box, which is positioned by hand
 * over the group's edge. The behaviour is added by a subclass through the protected pointers.
 */
#include "properties/widgetvarmappagedata.h"

#include "shell/formparts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace FormParts;

WidgetVarMapPageData::WidgetVarMapPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    ButtonGroup_1 = GroupBox(this, "ButtonGroup_1", ByLayout, QString());
    // A child of the page and not of the group, so disabling the group would leave it usable and
    // it can overlap the group's frame.
    CheckBox_1 = CheckBox(this, "CheckBox_1", ByLayout, QStringLiteral("Map Variable:"));
    CheckBox_1->setChecked(false);
    Label_1 = Label(ButtonGroup_1, "Label_1", ByLayout, QStringLiteral("Variable Name:"));
    LineEdit_1 = LineEdit(ButtonGroup_1, "LineEdit_1", ByLayout);
    QLabel* Label_2 = Label(this, "Label_2", ByLayout, QStringLiteral("Connected signals:"));
    // Bottom alignment keeps the caption close to the list when its row is given extra height.
    Label_2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    ListBox_1 = new QListWidget(this);
    ListBox_1->setObjectName(QStringLiteral("ListBox_1"));
    ListBox_1->setFocusPolicy(Qt::StrongFocus);
    ListBox_1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox_1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    ListBox_1->setLineWidth(2);
    PushButton_1 = PushButton(this, "PushButton_1", ByLayout, QStringLiteral("Add ..."));
    PushButton_2 = PushButton(this, "PushButton_2", ByLayout, QStringLiteral("Modify ..."));
    PushButton_3 = PushButton(this, "PushButton_3", ByLayout, QStringLiteral("Delete"));

    auto* top = Box(true);
    top->setContentsMargins(5, 5, 5, 5);
    setLayout(top);
    // The check box stands over the group's top edge, in place of its title.
    top->addSpacing(6);
    // The group, the list part and the buttons have stretch 2, 5 and 1, so the list takes most of
    // a taller page.
    top->addWidget(ButtonGroup_1, 2);
    auto* listColumn = Box(true);
    top->addLayout(listColumn, 5);
    listColumn->addWidget(Label_2, 1);
    listColumn->addWidget(ListBox_1, 1);
    auto* buttons = Box(false);
    top->addLayout(buttons, 1);
    for (QPushButton* button : {PushButton_1, PushButton_2, PushButton_3})
        buttons->addWidget(button, 1);

    auto* groupLayout = Box(false);
    groupLayout->setContentsMargins(10, 10, 10, 10);
    // Label and field were created as children of the group because a layout can manage only
    // widgets inside its own parent.
    ButtonGroup_1->setLayout(groupLayout);
    groupLayout->addSpacing(5);
    auto* nameRow = Box(false);
    groupLayout->addLayout(nameRow, 1);
    nameRow->addWidget(Label_1, 1);
    nameRow->addWidget(LineEdit_1, 2);

    // The filled background hides the frame line behind the check box. Since no layout sizes it,
    // it takes its own size hint, and raise() keeps it above the group. At y 2 it straddles the
    // upper edge, which the margin of 5 and the spacing of 6 move down.
    CheckBox_1->setAutoFillBackground(true);
    CheckBox_1->move(15, 2);
    CheckBox_1->resize(CheckBox_1->sizeHint());
    CheckBox_1->raise();

    SetDesignSize(this, 380, 330);
}

WidgetVarMapPageData::~WidgetVarMapPageData() = default;
