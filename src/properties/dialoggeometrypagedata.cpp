/*
 * Creates the fields, labels and buttons of the geometry form, lays them out in a grid of five
 * columns and five rows, and connects the two buttons to virtual slots. The slots are empty here,
 * so the buttons take effect through a derived class that overrides them. The edits are left blank
 * and without validators, which the derived page adds.
 */
#include "properties/dialoggeometrypagedata.h"

#include "shell/formparts.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FormParts;

DialogGeometryPageData::DialogGeometryPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));

    // The rectangles follow the grid below with gaps of 5. The columns start at 5, 120, 183, 193
    // and 255, and the last ends at 255 + 110 = 365, which with the margin gives the width 370. An
    // edit of height 30 in a row of 48 starts 9 lower than its row: 5 + 9 = 14.
    QLabel* positionLabel = Label(this, "Label_10", {5, 5, 110, 48}, QStringLiteral("Position (X,Y):"));
    xEdit = LineEdit(this, "LineEdit_3", {120, 14, 58, 30}, 30);
    QLabel* comma = Label(this, "Label_12", {183, 14, 5, 30}, QStringLiteral(","), 0x114);
    comma->setMaximumSize(10, 30);
    yEdit = LineEdit(this, "LineEdit_4", {193, 14, 57, 30}, 30);
    QLabel* heightLabel = Label(this, "Label_6", {193, 58, 57, 38}, QStringLiteral("Height"), 0x114);
    QLabel* widthLabel = Label(this, "Label_5", {120, 58, 58, 38}, QStringLiteral("Width"), 0x114);
    QFrame* widthLine = HorizontalLine(this, "Frame_1", {120, 96, 58, 10}, 10);
    QFrame* heightLine = HorizontalLine(this, "Frame_2", {193, 96, 57, 10}, 10);
    QLabel* sizeLabel = Label(this, "Label_7", {5, 111, 110, 48}, QStringLiteral("Size:"));
    QLabel* minLabel = Label(this, "Label_8", {5, 164, 110, 48}, QStringLiteral("Minimum Size:"));
    QLabel* maxLabel = Label(this, "Label_9", {5, 217, 110, 48}, QStringLiteral("Maximum Size:"));
    // Qt takes its initial tab order from the order in which children are created, not from their
    // grid cells, so moving these lines can change how Tab walks the form.
    maxWidthEdit = LineEdit(this, "LineEdit_9", {120, 226, 58, 30}, 30);
    minWidthEdit = LineEdit(this, "LineEdit_7", {120, 173, 58, 30}, 30);
    widthEdit = LineEdit(this, "LineEdit_5", {120, 120, 58, 30}, 30);
    heightEdit = LineEdit(this, "LineEdit_6", {193, 120, 57, 30}, 30);
    minHeightEdit = LineEdit(this, "LineEdit_8", {193, 173, 57, 30}, 30);
    maxHeightEdit = LineEdit(this, "LineEdit_10", {193, 226, 57, 30}, 30);
    variableSizeButton =
        PushButton(this, "PushButton_2", {255, 226, 110, 30}, QStringLiteral("Variable Size"), 30);
    // The call through the member pointer is virtual, so a click reaches the override of the
    // derived class although the connection is made in the base constructor.
    connect(variableSizeButton, &QPushButton::clicked, this, &DialogGeometryPageData::SetVariableSize);
    fixedSizeButton =
        PushButton(this, "PushButton_1", {255, 173, 110, 30}, QStringLiteral("Set Fixed Size"), 30);
    connect(fixedSizeButton, &QPushButton::clicked, this, &DialogGeometryPageData::SetFixedSize);
    QLabel* hint =
        Label(this, "Label_18", {255, 5, 110, 48}, QStringLiteral("(-1,-1) for no initial position"), 0x521);

    // Widgets fill their cells up to their maximum size and are centred there.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    // The comma column has the stretch 0, so extra width goes to the other four in the ratio
    // 2:1:1:2.
    SetGridStretch(grid, {2, 1, 0, 1, 2}, 5);
    grid->addWidget(positionLabel, 0, 0);
    grid->addWidget(xEdit, 0, 1);
    grid->addWidget(comma, 0, 2);
    grid->addWidget(yEdit, 0, 3);
    grid->addWidget(hint, 0, 4);
    // Puts a column title and its line into one cell of row 1, without spacing so that the line
    // stays right under the text. The grid takes ownership of the inner box layout.
    const auto heading = [grid](QLabel* label, QFrame* line, int column) {
        auto* box = new QVBoxLayout;
        box->setSpacing(0);
        box->addWidget(label, 1);
        box->addWidget(line, 1);
        grid->addLayout(box, 1, column);
    };
    heading(widthLabel, widthLine, 1);
    heading(heightLabel, heightLine, 3);
    grid->addWidget(sizeLabel, 2, 0);
    grid->addWidget(widthEdit, 2, 1);
    grid->addWidget(heightEdit, 2, 3);
    grid->addWidget(minLabel, 3, 0);
    grid->addWidget(minWidthEdit, 3, 1);
    grid->addWidget(minHeightEdit, 3, 3);
    grid->addWidget(fixedSizeButton, 3, 4);
    grid->addWidget(maxLabel, 4, 0);
    grid->addWidget(maxWidthEdit, 4, 1);
    grid->addWidget(maxHeightEdit, 4, 3);
    grid->addWidget(variableSizeButton, 4, 4);

    // The size 370 x 270 is the outer edge of the rectangles plus the margin: the last row ends at
    // 217 + 48 = 265.
    Finish(this, 370, 270,
           {positionLabel, heightLabel, widthLabel, sizeLabel, minLabel, maxLabel, variableSizeButton,
            fixedSizeButton});
}

// Empty rather than pure virtual, so the form can also be created by itself.
void DialogGeometryPageData::SetVariableSize() {}

void DialogGeometryPageData::SetFixedSize() {}
