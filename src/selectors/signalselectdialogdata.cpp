/*
 * Creates the widgets of the connection dialog and lays them out in three bands: the signal list
 * beside the access choice, the slot's name, and the buttons. It connects nothing and adds no
 * signals to the list; SignalSelectDialog does both. The widgets which that class works with are
 * kept in members, while Label_1 stays a local, as nothing touches it after construction.
 */
#include "selectors/signalselectdialogdata.h"

#include "shell/formparts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace FormParts;

QRadioButton* makeRadio(QWidget* parent, const char* name, const char* text, bool checked)
{
    QRadioButton* radio = RadioButton(parent, name, ByLayout, QString::fromLatin1(text));
    radio->setChecked(checked);
    return radio;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* text)
{
    QPushButton* button = PushButton(parent, name, ByLayout, QString::fromLatin1(text));
    button->setMaximumSize(32767, 30);
    return button;
}

// A strut of 0 demands no space, but it is an item of the layout: index 0 is the strut, and the
// first widget added comes after it.
QBoxLayout* box(bool vertical)
{
    QBoxLayout* layout = Box(vertical);
    layout->addStrut(0);
    return layout;
}

} // namespace

SignalSelectDialogData::SignalSelectDialogData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    ButtonGroup_1 = GroupBox(this, "ButtonGroup_1", ByLayout, QStringLiteral("Access:"));
    QLabel* Label_1 = Label(this, "Label_1", ByLayout, QStringLiteral("Available signals:"), 0x11);
    Label_1->setMaximumSize(32767, 20);
    ListBox_1 = new QListWidget(this);
    Place(ListBox_1, "ListBox_1", ByLayout);
    ListBox_1->setFocusPolicy(Qt::StrongFocus);
    ListBox_1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    ListBox_1->setLineWidth(2);
    ListBox_1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label_2 = Label(this, "Label_2", ByLayout, QStringLiteral("Connected slot:"));
    Label_2->setMaximumSize(32767, 20);
    LineEdit_1 = LineEdit(this, "LineEdit_1", ByLayout);
    LineEdit_1->setMaximumSize(32767, 30);
    // Protected starts checked, so GetConnection finds a choice even when SetConnection was not
    // called before.
    RadioButton_2 = makeRadio(ButtonGroup_1, "RadioButton_2", "Protected", true);
    RadioButton_3 = makeRadio(ButtonGroup_1, "RadioButton_3", "Public", false);
    PushButton_1 = makeButton(this, "PushButton_1", "Cancel");
    PushButton_2 = makeButton(this, "PushButton_2", "Ok");
    RadioButton_13 = makeRadio(ButtonGroup_1, "RadioButton_13", "Base class ", false);

    // A QButtonGroup is exclusive by default, so GetConnection can test two of the buttons and
    // take the third for granted.
    accessButtons = new QButtonGroup(this);
    for (QRadioButton* radio : {RadioButton_2, RadioButton_3, RadioButton_13})
        accessButtons->addButton(radio);

    auto* top = box(true);
    top->setContentsMargins(5, 5, 5, 5);
    setLayout(top);
    auto* upperRow = box(false);
    top->addLayout(upperRow, 3);
    auto* listColumn = box(true);
    upperRow->addLayout(listColumn, 1);
    listColumn->addWidget(Label_1, 1);
    listColumn->addWidget(ListBox_1, 1);
    auto* accessColumn = box(true);
    upperRow->addLayout(accessColumn, 1);
    // Equal to the maximum height of Label_1, so the frame begins roughly level with the list and
    // not with the label above it.
    accessColumn->addSpacing(20);
    accessColumn->addWidget(ButtonGroup_1, 1);
    auto* groupLayout = box(true);
    groupLayout->setContentsMargins(5, 5, 5, 5);
    ButtonGroup_1->setLayout(groupLayout);
    groupLayout->addSpacing(10);
    // The order on screen comes from these calls: Base class stands first although its button was
    // created last.
    for (QRadioButton* radio : {RadioButton_13, RadioButton_2, RadioButton_3})
        groupLayout->addWidget(radio, 1);
    auto* slotColumn = box(true);
    top->addLayout(slotColumn, 1);
    slotColumn->addWidget(Label_2, 1);
    slotColumn->addWidget(LineEdit_1, 1);
    auto* buttonRow = box(false);
    top->addLayout(buttonRow, 1);
    buttonRow->addStretch(1);
    buttonRow->addWidget(PushButton_2, 1);
    buttonRow->addWidget(PushButton_1, 1);

    SetDesignSize(this, 420, 280);
}

SignalSelectDialogData::~SignalSelectDialogData() = default;
