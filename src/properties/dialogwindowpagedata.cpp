/*
 * Builds the form in code. The constructor first creates the caption edit, the border radio
 * buttons and the flag check boxes with fixed rectangles, then joins the radio buttons into one
 * group, and last hands the widgets to nested layouts. The pointers it stores are protected, so a
 * derived page can move values between them and a dialog; nothing here touches a dialog or
 * connects a signal.
 */
#include "properties/dialogwindowpagedata.h"

#include "shell/formparts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace FormParts;

DialogWindowPageData::DialogWindowPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));

    // The rectangles are relative to the parent widget: this box starts at y 101 on the page,
    // while the border box inside it starts at y 15 of this box.
    QGroupBox* flagsBox = GroupBox(this, "GroupBox_1", {5, 101, 370, 184}, QStringLiteral("Widget Flags:"));
    QGroupBox* borderBox = GroupBox(flagsBox, "ButtonGroup_3", {5, 15, 113, 164}, QStringLiteral("Border:"));
    QLabel* captionLabel = Label(this, "Label_2", {5, 5, 89, 91}, QStringLiteral("Caption:"));
    captionEdit = LineEdit(this, "LineEdit_2", {99, 36, 276, 30}, 30);
    // The edit may shrink to 10 pixels in width but never below its height of 30.
    captionEdit->setMinimumSize(10, 30);
    normalRadio = RadioButton(borderBox, "RadioButton_3", {5, 15, 103, 45}, QStringLiteral("Normal"));
    // One border is checked from the start, so the group has a choice before any dialog is loaded.
    normalRadio->setChecked(true);
    dialogRadio = RadioButton(borderBox, "RadioButton_4", {5, 65, 103, 44}, QStringLiteral("Dialog"));
    noneRadio = RadioButton(borderBox, "RadioButton_5", {5, 114, 103, 45}, QStringLiteral("None"));
    titleBarCheck = CheckBox(flagsBox, "CheckBox_4", {123, 15, 119, 51}, QStringLiteral("Title bar"));
    systemMenuCheck = CheckBox(flagsBox, "CheckBox_5", {247, 15, 118, 51}, QStringLiteral("System menu"));
    toolWindowCheck = CheckBox(flagsBox, "CheckBox_6", {123, 128, 119, 51}, QStringLiteral("Tool window"));
    minimizeCheck = CheckBox(flagsBox, "CheckBox_7", {123, 71, 119, 52}, QStringLiteral("Minimize button"));
    maximizeCheck = CheckBox(flagsBox, "CheckBox_8", {247, 71, 118, 52}, QStringLiteral("Maximize button"));

    borderGroup = new QButtonGroup(this);
    // The ids 0, 1 and 2 are what the group reports as its checked id, so they must keep matching
    // Normal, Dialog and None.
    borderGroup->addButton(normalRadio, 0);
    borderGroup->addButton(dialogRadio, 1);
    borderGroup->addButton(noneRadio, 2);

    // Widgets fill their cells up to their maximum size and are centred there.
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(5);
    auto* captionRow = new QHBoxLayout;
    captionRow->setSpacing(5);
    top->addLayout(captionRow, 1);
    captionRow->addWidget(captionLabel, 1);
    captionRow->addWidget(captionEdit, 3);
    top->addWidget(flagsBox, 3);

    auto* flagsLayout = new QVBoxLayout(flagsBox);
    flagsLayout->setContentsMargins(5, 5, 5, 5);
    flagsLayout->setSpacing(5);
    // With the top margin of 5 this starts the content at 15, the y used in the rectangles above,
    // and leaves room for the box title.
    flagsLayout->addSpacing(10);
    auto* flagsRow = new QHBoxLayout;
    flagsRow->setSpacing(5);
    flagsLayout->addLayout(flagsRow, 1);
    flagsRow->addWidget(borderBox, 1);
    auto* checks = new QGridLayout;
    checks->setSpacing(5);
    flagsRow->addLayout(checks, 2);

    auto* borderLayout = new QVBoxLayout(borderBox);
    borderLayout->setContentsMargins(5, 5, 5, 5);
    borderLayout->setSpacing(5);
    borderLayout->addSpacing(10);
    for (QRadioButton* radio : {normalRadio, dialogRadio, noneRadio})
        borderLayout->addWidget(radio, 1);

    checks->addWidget(titleBarCheck, 0, 0);
    checks->addWidget(systemMenuCheck, 0, 1);
    checks->addWidget(minimizeCheck, 1, 0);
    checks->addWidget(maximizeCheck, 1, 1);
    // The third row holds this box alone; its second column stays empty.
    checks->addWidget(toolWindowCheck, 2, 0);
    SetGridStretch(checks, {1, 1}, 3);

    // The size agrees with the rectangles: the flags box ends at 101 + 184 = 285, and the margin
    // of 5 makes 290.
    Finish(this, 380, 290,
           {captionLabel, normalRadio, dialogRadio, noneRadio, titleBarCheck, systemMenuCheck,
            toolWindowCheck, minimizeCheck, maximizeCheck});
}
