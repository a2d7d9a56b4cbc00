#include "properties/widgetgeometrypagedata.h"

#include "properties/commonpageform.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace CommonPageForm;

namespace {

QFrame* line(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::HLine | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setMaximumHeight(10);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QLineEdit* numberEdit(QWidget* parent, const char* name)
{
    QLineEdit* edit = Edit(parent, name);
    edit->setMaximumHeight(30);
    return edit;
}

} // namespace

WidgetGeometryPageData::WidgetGeometryPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    QLabel* positionLabel = Label(this, "Label_10", QStringLiteral("Position (X,Y):"));
    QFrame* Frame_1 = line(this, "Frame_1");
    xEdit = numberEdit(this, "LineEdit_3");
    yEdit = numberEdit(this, "LineEdit_4");
    QLabel* widthLabel = Label(this, "Label_5", QStringLiteral("Width"));
    widthLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    widthEdit = numberEdit(this, "LineEdit_5");
    heightEdit = numberEdit(this, "LineEdit_6");
    QLabel* sizeLabel = Label(this, "Label_7", QStringLiteral("Size:"));
    minWidthEdit = numberEdit(this, "LineEdit_7");
    QLabel* minLabel = Label(this, "Label_8", QStringLiteral("Minimum Size:"));
    minHeightEdit = numberEdit(this, "LineEdit_8");
    QLabel* maxLabel = Label(this, "Label_9", QStringLiteral("Maximum Size:"));
    maxWidthEdit = numberEdit(this, "LineEdit_9");
    maxHeightEdit = numberEdit(this, "LineEdit_10");
    QLabel* heightLabel = Label(this, "Label_6", QStringLiteral("Height"));
    heightLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFrame* Frame_2 = line(this, "Frame_2");
    fixedSizeButton = Button(this, "PushButton_1", QStringLiteral("Set Fixed Size"));
    fixedSizeButton->setMaximumHeight(30);
    QLabel* comma = Label(this, "Label_12", QStringLiteral(","));
    comma->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    comma->setMinimumSize(10, 0);
    comma->setMaximumSize(10, 32767);
    variableSizeButton = Button(this, "PushButton_2", QStringLiteral("Variable Size"));
    variableSizeButton->setMaximumHeight(30);

    connect(fixedSizeButton, &QPushButton::clicked, this, &WidgetGeometryPageData::SetFixedSize);
    connect(variableSizeButton, &QPushButton::clicked, this, &WidgetGeometryPageData::SetVariableSize);

    auto* grid = Grid(5, 5);
    grid->setContentsMargins(5, 5, 5, 5);
    setLayout(grid);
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

    resize(420, 260);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
}

WidgetGeometryPageData::~WidgetGeometryPageData() = default;
