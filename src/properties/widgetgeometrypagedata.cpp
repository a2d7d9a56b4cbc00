/*
 * Builds the Geometry form and leaves the meaning of its numbers to a subclass. The constructor
 * makes the child widgets, connects the two buttons to virtual slots and then places everything in
 * a grid of five columns. Captions stand in column 0, horizontal values in column 1, vertical
 * values in column 3 and the buttons in column 4. No numbers are put in here, so a subclass has to
 * fill the fields.
 */
#include "properties/widgetgeometrypagedata.h"

#include "shell/formparts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormParts;

namespace {

// Makes the eight number fields alike from one place. It adds no validator itself, so code that
// reads a field has to cope with text that is not a number.
QLineEdit* numberEdit(QWidget* parent, const char* name)
{
    QLineEdit* edit = LineEdit(parent, name, ByLayout, 30);
    return edit;
}

} // namespace

WidgetGeometryPageData::WidgetGeometryPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    // Qt's default tab order follows creation order, so the fields are made in pairs: position,
    // size, minimum, maximum, then the buttons. Moving a line here can change where the Tab key
    // goes even though the grid stays the same.
    QLabel* positionLabel = Label(this, "Label_10", ByLayout, QStringLiteral("Position (X,Y):"));
    QFrame* Frame_1 = HorizontalLine(this, "Frame_1", ByLayout, 10);
    xEdit = numberEdit(this, "LineEdit_3");
    yEdit = numberEdit(this, "LineEdit_4");
    QLabel* widthLabel = Label(this, "Label_5", ByLayout, QStringLiteral("Width"));
    widthLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    widthEdit = numberEdit(this, "LineEdit_5");
    heightEdit = numberEdit(this, "LineEdit_6");
    QLabel* sizeLabel = Label(this, "Label_7", ByLayout, QStringLiteral("Size:"));
    minWidthEdit = numberEdit(this, "LineEdit_7");
    QLabel* minLabel = Label(this, "Label_8", ByLayout, QStringLiteral("Minimum Size:"));
    minHeightEdit = numberEdit(this, "LineEdit_8");
    QLabel* maxLabel = Label(this, "Label_9", ByLayout, QStringLiteral("Maximum Size:"));
    maxWidthEdit = numberEdit(this, "LineEdit_9");
    maxHeightEdit = numberEdit(this, "LineEdit_10");
    QLabel* heightLabel = Label(this, "Label_6", ByLayout, QStringLiteral("Height"));
    heightLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFrame* Frame_2 = HorizontalLine(this, "Frame_2", ByLayout, 10);
    fixedSizeButton = PushButton(this, "PushButton_1", ByLayout, QStringLiteral("Set Fixed Size"), 30);
    QLabel* comma = Label(this, "Label_12", ByLayout, QStringLiteral(","));
    comma->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Equal minimum and maximum widths pin the comma to the 10 pixels that column 2 gets below;
    // its height stays free.
    comma->setMinimumSize(10, 0);
    comma->setMaximumSize(10, 32767);
    variableSizeButton = PushButton(this, "PushButton_2", ByLayout, QStringLiteral("Variable Size"), 30);

    // Both slots are virtual, so a click reaches the subclass's override although the connection
    // is made in the base constructor.
    connect(fixedSizeButton, &QPushButton::clicked, this, &WidgetGeometryPageData::SetFixedSize);
    connect(variableSizeButton, &QPushButton::clicked, this, &WidgetGeometryPageData::SetVariableSize);

    auto* grid = Grid(5, 5);
    grid->setContentsMargins(5, 5, 5, 5);
    setLayout(grid);
    // Column 2 has stretch 0 and keeps its width, while the others grow as 2:1:1:2. With 300
    // pixels to divide, the outer columns aim at 100 each and the field columns at 50 each.
    const int minimumWidths[] = {5, 5, 10, 5, 5};
    const int stretches[] = {2, 1, 0, 1, 2};
    for (int column = 0; column < 5; ++column) {
        grid->setColumnMinimumWidth(column, minimumWidths[column]);
        grid->setColumnStretch(column, stretches[column]);
    }
    grid->addWidget(positionLabel, 0, 0, Qt::AlignVCenter);
    grid->addWidget(xEdit, 0, 1, Qt::AlignVCenter);
    grid->addWidget(comma, 0, 2, Qt::AlignVCenter);
    grid->addWidget(yEdit, 0, 3, Qt::AlignVCenter);
    // Stacks each heading on its line in row 1, so that Width stands over column 1 and Height over
    // column 3. The position in row 0 lies above the headings, which do not apply to it.
    for (auto [label, frame, column] :
         {std::tuple{widthLabel, Frame_1, 1}, std::tuple{heightLabel, Frame_2, 3}}) {
        auto* titled = Box(true, 0);
        titled->addWidget(label, 1);
        titled->addWidget(frame, 1);
        grid->addLayout(titled, 1, column);
    }
    grid->addWidget(sizeLabel, 2, 0, Qt::AlignVCenter);
    grid->addWidget(widthEdit, 2, 1, Qt::AlignVCenter);
    grid->addWidget(heightEdit, 2, 3, Qt::AlignVCenter);
    grid->addWidget(minLabel, 3, 0, Qt::AlignVCenter);
    grid->addWidget(minWidthEdit, 3, 1, Qt::AlignVCenter);
    grid->addWidget(minHeightEdit, 3, 3, Qt::AlignVCenter);
    grid->addWidget(fixedSizeButton, 3, 4, Qt::AlignVCenter);
    grid->addWidget(maxLabel, 4, 0, Qt::AlignVCenter);
    grid->addWidget(maxWidthEdit, 4, 1, Qt::AlignVCenter);
    grid->addWidget(maxHeightEdit, 4, 3, Qt::AlignVCenter);
    grid->addWidget(variableSizeButton, 4, 4, Qt::AlignVCenter);

    SetDesignSize(this, 420, 260);
}

WidgetGeometryPageData::~WidgetGeometryPageData() = default;
