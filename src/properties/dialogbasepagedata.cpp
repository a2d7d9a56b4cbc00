/*
 * Builds the base class form in two passes: the controls are created with start rectangles, then
 * placed in nested layouts. Five radio buttons share one group, and the custom one drives the
 * virtual UseCustom, through which the derived page enables its edits.
 */
#include "properties/dialogbasepagedata.h"

#include "shell/formparts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace FormParts;

DialogBasePageData::DialogBasePageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));

    QGroupBox* group =
        GroupBox(this, "ButtonGroup_2", {5, 5, 390, 103}, QStringLiteral("Window base class:"));
    // The radio buttons' rectangles are relative to the group box, their parent.
    itsDialogRadio = RadioButton(group, "RadioButton_5", {5, 12, 188, 25}, QStringLiteral("QDialog"));
    itsTabDialogRadio = RadioButton(group, "RadioButton_6", {5, 42, 188, 26}, QStringLiteral("QTabDialog"));
    itsWidgetRadio = RadioButton(group, "RadioButton_7", {198, 12, 187, 25}, QStringLiteral("QWidget"));
    itsFrameRadio = RadioButton(group, "RadioButton_8", {198, 42, 187, 26}, QStringLiteral("QFrame"));
    itsModalCheck = CheckBox(this, "CheckBox_2", {5, 113, 390, 30}, QStringLiteral("Modal dialog"), 30);
    itsCustomRadio = RadioButton(group, "RadioButton_10", {5, 73, 188, 25}, QStringLiteral("Custom"));
    // Connected before a derived constructor checks a button, so that change already reaches its
    // override.
    connect(itsCustomRadio, &QRadioButton::toggled, this, &DialogBasePageData::UseCustom);
    // The edit is 30 high in a row of 51 that starts at 148: half of the remaining 21 puts it at
    // about 159.
    itsCustomClass = LineEdit(this, "LineEdit_1", {203, 159, 192, 30}, 30);
    itsCustomHeader = LineEdit(this, "LineEdit_2", {203, 215, 192, 30}, 30);
    QLabel* classLabel = Label(this, "Label_1", {5, 148, 193, 51}, QStringLiteral("Custom class:"));
    QLabel* headerLabel = Label(this, "Label_2", {5, 204, 193, 51}, QStringLiteral("Custom class header"));

    // A QButtonGroup is exclusive by default, so checking one of the five unchecks the others.
    itsBaseClassGroup = new QButtonGroup(this);
    for (QRadioButton* radio :
         {itsDialogRadio, itsTabDialogRadio, itsWidgetRadio, itsFrameRadio, itsCustomRadio})
        itsBaseClassGroup->addButton(radio);

    // Widgets fill their cells up to their maximum size and are centred there.
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(5);
    // The three parts have the same stretch and share the extra height.
    top->addWidget(group, 1);
    top->addWidget(itsModalCheck, 1);
    auto* customGrid = new QGridLayout;
    customGrid->setSpacing(5);
    top->addLayout(customGrid, 1);

    auto* groupBox = new QVBoxLayout(group);
    groupBox->setContentsMargins(5, 5, 5, 5);
    groupBox->setSpacing(5);
    // With the margin of 5 this puts the first radio row at y 12, as in its rectangle, below the
    // group's title.
    groupBox->addSpacing(7);
    auto* radioGrid = new QGridLayout;
    radioGrid->setSpacing(5);
    groupBox->addLayout(radioGrid, 1);
    radioGrid->addWidget(itsDialogRadio, 0, 0);
    radioGrid->addWidget(itsWidgetRadio, 0, 1);
    radioGrid->addWidget(itsTabDialogRadio, 1, 0);
    radioGrid->addWidget(itsFrameRadio, 1, 1);
    // Custom stands alone in the third row; the cell beside it stays empty.
    radioGrid->addWidget(itsCustomRadio, 2, 0);
    // Two column stretches and three rows match the cells filled above.
    SetGridStretch(radioGrid, {1, 1}, 3);

    customGrid->addWidget(classLabel, 0, 0);
    customGrid->addWidget(itsCustomClass, 0, 1);
    customGrid->addWidget(headerLabel, 1, 0);
    customGrid->addWidget(itsCustomHeader, 1, 1);
    SetGridStretch(customGrid, {1, 1}, 2);

    // The two custom edits are not in this list, so a new control has to be added or left out
    // deliberately.
    Finish(this, 400, 260,
           {itsDialogRadio, itsTabDialogRadio, itsWidgetRadio, itsFrameRadio, itsCustomRadio, itsModalCheck,
            classLabel, headerLabel});
}

// Does nothing here, but gives the connection above a slot that derived pages override.
void DialogBasePageData::UseCustom(bool) {}
