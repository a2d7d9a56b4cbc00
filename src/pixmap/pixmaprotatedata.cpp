/*
 * Builds the modal form with an angle field, two mirror check boxes and the OK and Cancel buttons;
 * reading the input is left to a derived class. The widgets are created with design rectangles,
 * then nested layouts take over their placing: one for the form, one in each group and one for
 * each row.
 */
#include "pixmap/pixmaprotatedata.h"

#include "shell/formparts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormParts;

PixmapRotateData::PixmapRotateData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    // Created before the rotate group but shown below it: the order of the addWidget calls on the
    // form's layout decides.
    QGroupBox* flip = GroupBox(this, "GroupBox_2", QRect(5, 132, 300, 92), QStringLiteral("Flip"));
    QGroupBox* rotate = GroupBox(this, "GroupBox_1", QRect(5, 5, 300, 122), QStringLiteral("Rotate"));
    rotate->setMinimumSize(35, 30);
    QLabel* angle = Label(rotate, "Label_1", QRect(5, 15, 71, 102), QStringLiteral("Angle :"));
    LineEdit_1 = LineEdit(rotate, "LineEdit_1", QRect(81, 51, 72, 30), 30);
    // The member names do not tell the boxes apart, so the pairing must stay: PixmapRotate reads
    // CheckBox_1 as vertical and CheckBox_2 as horizontal.
    CheckBox_1 = CheckBox(flip, "CheckBox_1", QRect(5, 15, 143, 72), QStringLiteral("Vertical"));
    CheckBox_2 = CheckBox(flip, "CheckBox_2", QRect(153, 15, 142, 72), QStringLiteral("Horizontal"));
    // A click focuses them, as Qt's own check boxes take the focus.
    for (QCheckBox* check : {CheckBox_1, CheckBox_2})
        check->setFocusPolicy(Qt::StrongFocus);
    QPushButton* ok = PushButton(this, "PushButton_1", QRect(5, 237, 98, 30), QStringLiteral("OK"), 30);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel =
        PushButton(this, "PushButton_2", QRect(207, 237, 98, 30), QStringLiteral("Cancel"), 30);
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
    // Added to the margin of 5, this puts the row at y 15, below the group's title, where the
    // design rectangles start.
    rotateBox->addSpacing(10);
    auto* angleRow = new QHBoxLayout;
    angleRow->setSpacing(5);
    rotateBox->addLayout(angleRow, 1);
    angleRow->addWidget(angle, 1, Qt::AlignCenter);
    angleRow->addWidget(LineEdit_1, 1, Qt::AlignCenter);
    // The empty stretch weighs as much as the label and the field together, which keeps both
    // towards the left of the group.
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

    // Besides the label and the buttons, the check boxes are listed too, since they carry their
    // own text.
    Finish(this, 310, 280, {angle, CheckBox_1, CheckBox_2, ok, cancel});
}

PixmapRotateData::~PixmapRotateData() = default;
