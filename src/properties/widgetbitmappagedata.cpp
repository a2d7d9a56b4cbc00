/*
 * Builds the Bitmap page's controls, connects their signals and lays them out; what the controls
 * do is left to the derived page. The button and two of the check boxes call virtual slots that
 * have empty bodies in this class, so WidgetBitmapPage's overrides do the work. CheckBox_1 belongs
 * to the page itself and the other controls to GroupBox_1, which lets it overlap the group's
 * frame.
 */
#include "properties/widgetbitmappagedata.h"

#include "shell/formparts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormParts;

WidgetBitmapPageData::WidgetBitmapPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    GroupBox_1 = GroupBox(this, "GroupBox_1", ByLayout, QString());
    LineEdit_1 = LineEdit(GroupBox_1, "LineEdit_1", ByLayout);
    PushButton_1 = PushButton(GroupBox_1, "PushButton_1", ByLayout, QStringLiteral("Browse..."));
    Label_1 = Label(GroupBox_1, "Label_1", ByLayout, QStringLiteral("Background Bitmap:"));
    // 120 pixels wide, or wider when the font needs it.
    Label_1->setFixedWidth(qMax(120, Label_1->sizeHint().width()));
    CheckBox_1 = CheckBox(this, "CheckBox_1", ByLayout, QStringLiteral("Use Background Bitmap"));
    CheckBox_2 =
        CheckBox(GroupBox_1, "CheckBox_2", ByLayout, QStringLiteral("Add Bitmap to current Projekt"));
    CheckBox_2->setChecked(true);
    CheckBox_3 =
        CheckBox(GroupBox_1, "CheckBox_3", ByLayout, QStringLiteral("Adjust widget size to bitmap size"));
    CheckBox_3->setChecked(true);
    CheckBox_4 = CheckBox(GroupBox_1, "CheckBox_4", ByLayout, QStringLiteral("Load from data"));
    CheckBox_4->setChecked(true);
    LineEdit_2 = LineEdit(GroupBox_1, "LineEdit_2", ByLayout);
    Label_2 = Label(GroupBox_1, "Label_2", ByLayout, QStringLiteral("Data variable name:"));
    Label_4 = Label(GroupBox_1, "Label_4", ByLayout, QStringLiteral("Data length name:"));
    LineEdit_3 = LineEdit(GroupBox_1, "LineEdit_3", ByLayout);

    // Connected after the defaults are set, so those changes reach no slot. A check box emits
    // toggled only when its state changes: a page that opens with CheckBox_1 still unchecked gets
    // no UseBitmap(false) and must call it itself.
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

    // In no layout, so its place and size are set by hand. The margin of 5 and the spacing of 6
    // start the group at about y 11, and the box at y 2 reaches across that edge; its filled
    // background hides the frame behind the text.
    CheckBox_1->setAutoFillBackground(true);
    CheckBox_1->move(15, 2);
    CheckBox_1->resize(CheckBox_1->sizeHint());
    CheckBox_1->raise();

    SetDesignSize(this, 460, 305);
}

WidgetBitmapPageData::~WidgetBitmapPageData() = default;
