/*
 * Builds the modal options form: a group with the width and height fields, a group with the colour
 * button, and OK and Cancel below. The widgets get design rectangles first; the layouts added
 * afterwards then place them. What a click on the colour button does is left to a virtual slot.
 */
#include "pixmap/pixmapoptiondata.h"

#include "shell/formparts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormParts;

PixmapOptionData::PixmapOptionData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    QGroupBox* background =
        GroupBox(this, "GroupBox_2", QRect(167, 5, 121, 139), QStringLiteral("Background"));
    QGroupBox* size = GroupBox(this, "GroupBox_1", QRect(5, 5, 157, 139), QStringLiteral("Size"));
    size->setMinimumSize(35, 45);
    // Rectangles inside a group box are relative to that box: 5 + 71 + 5 + 71 + 5 gives its width
    // of 157.
    QLabel* width = Label(size, "Label_1", QRect(5, 15, 71, 57), QStringLiteral("Width :"));
    QLabel* height = Label(size, "Label_2", QRect(5, 77, 71, 57), QStringLiteral("Height :"));
    // Room for every size an image can have (2147483647 has ten digits): a
    // field that cut a larger image's size would crop it on an untouched OK.
    constexpr int SizeFieldLength = 10;
    LineEdit_1 = LineEdit(size, "LineEdit_1", QRect(81, 29, 71, 30), 30);
    LineEdit_1->setMaxLength(SizeFieldLength);
    LineEdit_2 = LineEdit(size, "LineEdit_2", QRect(81, 91, 71, 30), 30);
    LineEdit_2->setMaxLength(SizeFieldLength);
    QLabel* colour = Label(background, "Label_3", QRect(5, 15, 53, 119), QStringLiteral("Color :"));
    PushButton_1 = PushButton(background, "PushButton_1", QRect(63, 15, 53, 119), QString());
    // Connected through the base class, yet a click runs the derived class's override, since the
    // slot is virtual.
    connect(PushButton_1, &QPushButton::clicked, this, &PixmapOptionData::ChooseNewColor);
    QPushButton* ok = PushButton(this, "PushButton_2", QRect(5, 150, 93, 30), QStringLiteral("OK"), 30);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel =
        PushButton(this, "PushButton_3", QRect(195, 150, 93, 30), QStringLiteral("Cancel"), 30);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(5);
    // Group boxes fill their cells, as boxes without a preferred size did.
    auto* groups = new QHBoxLayout;
    groups->setSpacing(5);
    top->addLayout(groups, 3);
    groups->addWidget(size, 1);
    groups->addWidget(background, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    top->addLayout(buttons, 1);
    // Centred widgets keep their preferred size in the middle of their cell instead of filling it;
    // the stretch between the two buttons holds them apart.
    buttons->addWidget(ok, 1, Qt::AlignCenter);
    buttons->addStretch(1);
    buttons->addWidget(cancel, 1, Qt::AlignCenter);

    auto* sizeBox = new QVBoxLayout(size);
    sizeBox->setContentsMargins(5, 5, 5, 5);
    sizeBox->setSpacing(5);
    // Together with the margin of 5 this starts the rows at y 15, as in the design rectangles,
    // below the group's title.
    sizeBox->addSpacing(10);
    auto* grid = new QGridLayout;
    grid->setSpacing(5);
    sizeBox->addLayout(grid, 1);
    SetGridStretch(grid, {1, 1}, 2);
    grid->addWidget(width, 0, 0, Qt::AlignCenter);
    grid->addWidget(LineEdit_1, 0, 1, Qt::AlignCenter);
    grid->addWidget(height, 1, 0, Qt::AlignCenter);
    grid->addWidget(LineEdit_2, 1, 1, Qt::AlignCenter);

    auto* colourBox = new QVBoxLayout(background);
    colourBox->setContentsMargins(5, 5, 5, 5);
    colourBox->setSpacing(5);
    colourBox->addSpacing(10);
    auto* colourRow = new QHBoxLayout;
    colourRow->setSpacing(5);
    colourBox->addLayout(colourRow, 1);
    colourRow->addWidget(colour, 1, Qt::AlignCenter);
    colourRow->addWidget(PushButton_1, 1, Qt::AlignCenter);

    // Lists the labels and the buttons with a text; the colour button has none and is left out.
    Finish(this, 293, 185, {width, height, colour, ok, cancel});
}

PixmapOptionData::~PixmapOptionData() = default;

// Does nothing, so the form can exist on its own; PixmapOption overrides it to open the colour
// dialog.
void PixmapOptionData::ChooseNewColor() {}
