#include "selectors/signalselectdialogdata.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

QRadioButton* makeRadio(QWidget* parent, const char* name, const char* text, bool checked)
{
    auto* radio = named(new QRadioButton(QString::fromLatin1(text), parent), name);
    radio->setFocusPolicy(Qt::TabFocus);
    radio->setChecked(checked);
    return radio;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = named(new QPushButton(QString::fromLatin1(text), parent), name);
    button->setFocusPolicy(Qt::TabFocus);
    button->setMaximumSize(32767, 30);
    button->setDefault(false);
    button->setAutoDefault(false);
    return button;
}

QBoxLayout* box(QBoxLayout::Direction direction)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(5);
    layout->addStrut(0);
    return layout;
}

} // namespace

SignalSelectDialogData::SignalSelectDialogData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    ButtonGroup_1 = named(new QGroupBox(QStringLiteral("Access:"), this), "ButtonGroup_1");
    ButtonGroup_1->setAlignment(Qt::AlignLeft);
    auto* Label_1 = named(new QLabel(QStringLiteral("Available signals:"), this), "Label_1");
    Label_1->setMaximumSize(32767, 20);
    Label_1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    ListBox_1 = named(new QListWidget(this), "ListBox_1");
    ListBox_1->setFocusPolicy(Qt::StrongFocus);
    ListBox_1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    ListBox_1->setLineWidth(2);
    ListBox_1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label_2 = named(new QLabel(QStringLiteral("Connected slot:"), this), "Label_2");
    Label_2->setMaximumSize(32767, 20);
    Label_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LineEdit_1 = named(new QLineEdit(this), "LineEdit_1");
    LineEdit_1->setFocusPolicy(Qt::StrongFocus);
    LineEdit_1->setMaximumSize(32767, 30);
    LineEdit_1->setMaxLength(32767);
    RadioButton_2 = makeRadio(ButtonGroup_1, "RadioButton_2", "Protected", true);
    RadioButton_3 = makeRadio(ButtonGroup_1, "RadioButton_3", "Public", false);
    PushButton_1 = makeButton(this, "PushButton_1", "Cancel");
    PushButton_2 = makeButton(this, "PushButton_2", "Ok");
    RadioButton_13 = makeRadio(ButtonGroup_1, "RadioButton_13", "Base class ", false);

    accessButtons = new QButtonGroup(this);
    for (QRadioButton* radio : {RadioButton_2, RadioButton_3, RadioButton_13})
        accessButtons->addButton(radio);

    auto* top = box(QBoxLayout::TopToBottom);
    top->setContentsMargins(5, 5, 5, 5);
    setLayout(top);
    auto* upperRow = box(QBoxLayout::LeftToRight);
    top->addLayout(upperRow, 3);
    auto* listColumn = box(QBoxLayout::TopToBottom);
    upperRow->addLayout(listColumn, 1);
    listColumn->addWidget(Label_1, 1);
    listColumn->addWidget(ListBox_1, 1);
    auto* accessColumn = box(QBoxLayout::TopToBottom);
    upperRow->addLayout(accessColumn, 1);
    accessColumn->addSpacing(20);
    accessColumn->addWidget(ButtonGroup_1, 1);
    auto* groupLayout = box(QBoxLayout::TopToBottom);
    groupLayout->setContentsMargins(5, 5, 5, 5);
    ButtonGroup_1->setLayout(groupLayout);
    groupLayout->addSpacing(10);
    for (QRadioButton* radio : {RadioButton_13, RadioButton_2, RadioButton_3})
        groupLayout->addWidget(radio, 1);
    auto* slotColumn = box(QBoxLayout::TopToBottom);
    top->addLayout(slotColumn, 1);
    slotColumn->addWidget(Label_2, 1);
    slotColumn->addWidget(LineEdit_1, 1);
    auto* buttonRow = box(QBoxLayout::LeftToRight);
    top->addLayout(buttonRow, 1);
    buttonRow->addStretch(1);
    buttonRow->addWidget(PushButton_2, 1);
    buttonRow->addWidget(PushButton_1, 1);

    resize(420, 280);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
}

SignalSelectDialogData::~SignalSelectDialogData() = default;
