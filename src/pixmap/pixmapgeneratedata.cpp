/*
 * Builds the modal form with four labelled text fields and the OK and Cancel buttons, and leaves
 * filling, reading and checking the fields to a derived class. The widgets are made first with
 * their design rectangles, then handed to layouts that place them from then on. OK leads to the
 * virtual accept, so a derived class can refuse to close.
 */
#include "pixmap/pixmapgeneratedata.h"

#include "shell/formparts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormParts;

PixmapGenerateData::PixmapGenerateData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    QLabel* label1 = Label(this, "Label_1", QRect(5, 105, 168, 45), QStringLiteral("Sourcefile:"));
    sourceFileEdit = LineEdit(this, "LineEdit_1", QRect(178, 113, 167, 30), 30);
    QLabel* label2 = Label(this, "Label_2", QRect(5, 155, 168, 45), QStringLiteral("Headerfile:"));
    headerFileEdit = LineEdit(this, "LineEdit_2", QRect(178, 163, 167, 30), 30);
    QPushButton* ok = PushButton(this, "PushButton_1", QRect(5, 220, 112, 30), QStringLiteral("OK"), 30);
    // Reacts to pressed, so the dialog answers when the mouse button goes down, not when it is
    // released.
    connect(ok, &QPushButton::pressed, this, &QDialog::accept);
    QPushButton* cancel =
        PushButton(this, "PushButton_2", QRect(233, 220, 112, 30), QStringLiteral("Cancel"), 30);
    connect(cancel, &QPushButton::pressed, this, &QDialog::reject);
    QLabel* label3 = Label(this, "Label_3", QRect(5, 5, 168, 45), QStringLiteral("Data Variable:"));
    QLabel* label4 = Label(this, "Label_4", QRect(5, 55, 168, 45), QStringLiteral("Data Length Variable:"));
    dataVarEdit = LineEdit(this, "LineEdit_3", QRect(178, 13, 167, 30), 30);
    lengthVarEdit = LineEdit(this, "LineEdit_4", QRect(178, 63, 167, 30), 30);

    auto* top = new QVBoxLayout(this);
    // The design rectangles already allow for these margins: 168 + 5 + 167 is 340, the form's
    // width of 350 less 5 on both sides.
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(5);
    auto* grid = new QGridLayout;
    grid->setSpacing(5);
    top->addLayout(grid, 3);
    SetGridStretch(grid, {1, 1}, 4);
    // Sets the visible order, which differs from the order of creation: the data variable comes
    // first, though its label is Label_3.
    QWidget* const cells[4][2] = {
        {label3, dataVarEdit}, {label4, lengthVarEdit}, {label1, sourceFileEdit}, {label2, headerFileEdit}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            grid->addWidget(cells[row][column], row, column, Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    top->addLayout(buttons, 1);
    buttons->addWidget(ok, 1, Qt::AlignCenter);
    buttons->addStretch(1);
    buttons->addWidget(cancel, 1, Qt::AlignCenter);

    Finish(this, 350, 270);
}

PixmapGenerateData::~PixmapGenerateData() = default;
