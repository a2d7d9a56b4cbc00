#include "properties/widgetbitmappagedata.h"

#include "properties/commonpageform.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace CommonPageForm;

WidgetBitmapPageData::WidgetBitmapPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    GroupBox_1 = new QGroupBox(this);
    GroupBox_1->setObjectName(QStringLiteral("GroupBox_1"));
    GroupBox_1->setFocusPolicy(Qt::NoFocus);
    LineEdit_1 = Edit(GroupBox_1, "LineEdit_1");
    PushButton_1 = Button(GroupBox_1, "PushButton_1", QStringLiteral("Browse..."));
    Label_1 = Label(GroupBox_1, "Label_1", QStringLiteral("Background Bitmap:"));
    // 120 pixels wide, or wider when the font needs it.
    Label_1->setFixedWidth(qMax(120, Label_1->sizeHint().width()));
    CheckBox_1 = Check(this, "CheckBox_1", QStringLiteral("Use Background Bitmap"));
    CheckBox_2 = Check(GroupBox_1, "CheckBox_2", QStringLiteral("Add Bitmap to current Projekt"));
    CheckBox_2->setChecked(true);
    CheckBox_3 = Check(GroupBox_1, "CheckBox_3", QStringLiteral("Adjust widget size to bitmap size"));
    CheckBox_3->setChecked(true);
    CheckBox_4 = Check(GroupBox_1, "CheckBox_4", QStringLiteral("Load from data"));
    CheckBox_4->setChecked(true);
    LineEdit_2 = Edit(GroupBox_1, "LineEdit_2");
    Label_2 = Label(GroupBox_1, "Label_2", QStringLiteral("Data variable name:"));
    Label_4 = Label(GroupBox_1, "Label_4", QStringLiteral("Data length name:"));
    LineEdit_3 = Edit(GroupBox_1, "LineEdit_3");

    connect(PushButton_1, &QPushButton::clicked, this, &WidgetBitmapPageData::BrowseBitmap);
    connect(CheckBox_1, &QCheckBox::toggled, this, &WidgetBitmapPageData::UseBitmap);
    connect(CheckBox_4, &QCheckBox::toggled, this, &WidgetBitmapPageData::LoadFromData);

    auto* top = Box(true);
    top->setContentsMargins(5, 5, 5, 5);
    setLayout(top);
    // The check box stands over the group's top edge, in place of its title.
    top->addSpacing(6);
    top->addWidget(GroupBox_1, 1);

    auto* groupLayout = Box(true);
    groupLayout->setContentsMargins(10, 10, 10, 10);
    GroupBox_1->setLayout(groupLayout);
    groupLayout->addSpacing(10);
    auto* fileRow = Box(false);
    groupLayout->addLayout(fileRow, 1);
    fileRow->addWidget(Label_1, 1);
    fileRow->addWidget(LineEdit_1, 3);
    fileRow->addWidget(PushButton_1, 1);
    groupLayout->addWidget(CheckBox_3, 1);
    groupLayout->addWidget(CheckBox_2, 1);
    groupLayout->addWidget(CheckBox_4, 1);
    auto* names = Grid(2, 2);
    groupLayout->addLayout(names, 2);
    names->addWidget(Label_2, 0, 0);
    names->addWidget(LineEdit_2, 0, 1);
    names->addWidget(Label_4, 1, 0);
    names->addWidget(LineEdit_3, 1, 1);

    CheckBox_1->setAutoFillBackground(true);
    CheckBox_1->move(15, 2);
    CheckBox_1->resize(CheckBox_1->sizeHint());
    CheckBox_1->raise();

    resize(460, 305);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
}

WidgetBitmapPageData::~WidgetBitmapPageData() = default;
