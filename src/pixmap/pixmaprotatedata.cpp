#include "pixmap/pixmaprotatedata.h"

#include "pixmap/pixmapformparts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace PixmapFormParts;

PixmapRotateData::PixmapRotateData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    QGroupBox* flip = Group(this, "GroupBox_2", QStringLiteral("Flip"), QRect(5, 132, 300, 92));
    QGroupBox* rotate = Group(this, "GroupBox_1", QStringLiteral("Rotate"), QRect(5, 5, 300, 122));
    rotate->setMinimumSize(35, 30);
    QLabel* angle = Label(rotate, "Label_1", QStringLiteral("Angle :"), QRect(5, 15, 71, 102));
    LineEdit_1 = Edit(rotate, "LineEdit_1", QRect(81, 51, 72, 30));
    CheckBox_1 = Check(flip, "CheckBox_1", QStringLiteral("Vertical"), QRect(5, 15, 143, 72));
    CheckBox_2 = Check(flip, "CheckBox_2", QStringLiteral("Horizontal"), QRect(153, 15, 142, 72));
    QPushButton* ok = Button(this, "PushButton_1", QStringLiteral("OK"), QRect(5, 237, 98, 30));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = Button(this, "PushButton_2", QStringLiteral("Cancel"), QRect(207, 237, 98, 30));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Group boxes fill their cells, as boxes without a preferred size did.
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(5);
    top->addWidget(rotate, 2);
    top->addWidget(flip, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    top->addLayout(buttons, 1);
    buttons->addWidget(ok, 1, Qt::AlignCenter);
    buttons->addStretch(1);
    buttons->addWidget(cancel, 1, Qt::AlignCenter);

    auto* rotateBox = new QVBoxLayout(rotate);
    rotateBox->setContentsMargins(5, 5, 5, 5);
    rotateBox->setSpacing(5);
    rotateBox->addSpacing(10);
    auto* angleRow = new QHBoxLayout;
    angleRow->setSpacing(5);
    rotateBox->addLayout(angleRow, 1);
    angleRow->addWidget(angle, 1, Qt::AlignCenter);
    angleRow->addWidget(LineEdit_1, 1, Qt::AlignCenter);
    angleRow->addStretch(2);

    auto* flipBox = new QVBoxLayout(flip);
    flipBox->setContentsMargins(5, 5, 5, 5);
    flipBox->setSpacing(5);
    flipBox->addSpacing(10);
    auto* flipRow = new QHBoxLayout;
    flipRow->setSpacing(5);
    flipBox->addLayout(flipRow, 1);
    flipRow->addWidget(CheckBox_1, 1, Qt::AlignCenter);
    flipRow->addWidget(CheckBox_2, 1, Qt::AlignCenter);

    Finish(this, 310, 280, {angle, CheckBox_1, CheckBox_2, ok, cancel});
}

PixmapRotateData::~PixmapRotateData() = default;
