#include "pixmap/pixmapoptiondata.h"

#include "pixmap/pixmapformparts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace PixmapFormParts;

PixmapOptionData::PixmapOptionData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    QGroupBox* background = Group(this, "GroupBox_2", QStringLiteral("Background"), QRect(167, 5, 121, 139));
    QGroupBox* size = Group(this, "GroupBox_1", QStringLiteral("Size"), QRect(5, 5, 157, 139));
    size->setMinimumSize(35, 45);
    QLabel* width = Label(size, "Label_1", QStringLiteral("Width :"), QRect(5, 15, 71, 57));
    QLabel* height = Label(size, "Label_2", QStringLiteral("Height :"), QRect(5, 77, 71, 57));
    // Room for every size an image can have (2147483647 has ten digits): a
    // field that cut a larger image's size would crop it on an untouched OK.
    constexpr int SizeFieldLength = 10;
    LineEdit_1 = Edit(size, "LineEdit_1", QRect(81, 29, 71, 30));
    LineEdit_1->setMaxLength(SizeFieldLength);
    LineEdit_2 = Edit(size, "LineEdit_2", QRect(81, 91, 71, 30));
    LineEdit_2->setMaxLength(SizeFieldLength);
    QLabel* colour = Label(background, "Label_3", QStringLiteral("Color :"), QRect(5, 15, 53, 119));
    PushButton_1 = Button(background, "PushButton_1", QString(), QRect(63, 15, 53, 119));
    PushButton_1->setMaximumHeight(32767);
    connect(PushButton_1, &QPushButton::clicked, this, &PixmapOptionData::ChooseNewColor);
    QPushButton* ok = Button(this, "PushButton_2", QStringLiteral("OK"), QRect(5, 150, 93, 30));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = Button(this, "PushButton_3", QStringLiteral("Cancel"), QRect(195, 150, 93, 30));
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
    buttons->addWidget(ok, 1, Qt::AlignCenter);
    buttons->addStretch(1);
    buttons->addWidget(cancel, 1, Qt::AlignCenter);

    auto* sizeBox = new QVBoxLayout(size);
    sizeBox->setContentsMargins(5, 5, 5, 5);
    sizeBox->setSpacing(5);
    sizeBox->addSpacing(10);
    auto* grid = new QGridLayout;
    grid->setSpacing(5);
    sizeBox->addLayout(grid, 1);
    for (int i = 0; i < 2; ++i) {
        grid->setColumnMinimumWidth(i, 5);
        grid->setColumnStretch(i, 1);
        grid->setRowStretch(i, 1);
    }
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

    Finish(this, 293, 185, {width, height, colour, ok, cancel});
}

PixmapOptionData::~PixmapOptionData() = default;

void PixmapOptionData::ChooseNewColor() {}
