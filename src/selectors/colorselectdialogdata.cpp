/*
 * Builds the widgets and layouts of the colour dialog and leaves their behaviour to the derived
 * class. The constructor first creates the widgets, then arranges them from top to bottom: the
 * grid of predefined colours, the preview row, the slider grid, and the Ok and Cancel row. Small
 * helpers give the fields and sliders their shared limits.
 */
#include "selectors/colorselectdialogdata.h"

#include "shell/formparts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Cells of the predefined colour buttons: red to yellow, their dark
// variants below them, the greys in the bottom row.
const struct
{
    // Indexed by button, in the order of the predefined colours: entry 5, red, is at row 0, column
    // 0, and entry 11, dark red, right below it. Reordering one table means reordering the other.
    int row, column;
} buttonCells[] = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {0, 0}, {0, 1}, {0, 2}, {0, 3},
                   {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};

using namespace FormParts;

// A colour component: at most three digits.
QLineEdit* makeField(QWidget* parent, const char* name)
{
    QLineEdit* field = LineEdit(parent, name, ByLayout);
    // Bounds a typed number at 999, so cutting one digit is enough to bring it below 256.
    field->setMaxLength(3);
    return field;
}

QSlider* makeSlider(QWidget* parent, const char* name)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    Place(slider, name, ByLayout);
    slider->setFocusPolicy(Qt::TabFocus);
    // Needed before larger values are set: QSlider's default range ends at 99, and setValue clamps
    // to the range.
    slider->setRange(0, 255);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setValue(0);
    // valueChanged fires during a drag, not only on release, so the preview follows the handle.
    slider->setTracking(true);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTickInterval(0);
    return slider;
}

QBoxLayout* box(bool vertical, int spacing)
{
    QBoxLayout* layout = Box(vertical, spacing);
    layout->addStrut(0);
    return layout;
}

} // namespace

ColorSelectDialogData::ColorSelectDialogData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    ButtonGroup_1 = GroupBox(this, "ButtonGroup_1", ByLayout, QStringLiteral("Predefined colors:"));
    colorButtons = new QButtonGroup(this);
    colorButtons->setExclusive(false);
    for (int i = 0; i < ColorButtonCount; ++i) {
        const QByteArray buttonName = "PushButton_" + QByteArray::number(i + 1);
        // The qualifier is needed because the member array PushButton hides the function of that
        // name. Object names count from 1: index 0 is PushButton_1.
        PushButton[i] = FormParts::PushButton(ButtonGroup_1, buttonName.constData(), ByLayout, QString());
        // Old buttons filled their cells; Qt 6 push buttons keep one height.
        PushButton[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Without an identifier QButtonGroup assigns negative ones, which stand until the derived
    // constructor sets its own.
    for (QPushButton* button : PushButton)
        colorButtons->addButton(button);

    QLabel* Label_1 = Label(this, "Label_1", ByLayout, QStringLiteral("Selected color:"));
    QLabel* Label_2 = Label(this, "Label_2", ByLayout, QStringLiteral("Red:"));
    QLabel* Label_3 = Label(this, "Label_3", ByLayout, QStringLiteral("Green:"));
    QLabel* Label_4 = Label(this, "Label_4", ByLayout, QStringLiteral("Blue:"));
    LineEdit_1 = makeField(this, "LineEdit_1");
    LineEdit_2 = makeField(this, "LineEdit_2");
    LineEdit_3 = makeField(this, "LineEdit_3");
    PushButton_19 = FormParts::PushButton(this, "PushButton_19", ByLayout, QStringLiteral("Cancel"));
    // Equal minimum and maximum fix the height at 30; the width can still grow.
    PushButton_19->setMinimumSize(0, 30);
    PushButton_19->setMaximumSize(32767, 30);
    PushButton_20 = FormParts::PushButton(this, "PushButton_20", ByLayout, QStringLiteral("Ok"));
    PushButton_20->setMinimumSize(0, 30);
    PushButton_20->setMaximumSize(32767, 30);
    Frame_1 = new QFrame(this);
    Place(Frame_1, "Frame_1", ByLayout);
    Frame_1->setFrameStyle(QFrame::Box | QFrame::Raised);
    Frame_1->setLineWidth(1);
    Frame_1->setMidLineWidth(0);
    itsRedSlide = makeSlider(this, "itsRedSlide");
    itsBlueSlide = makeSlider(this, "itsBlueSlide");
    itsGreenSlide = makeSlider(this, "itsGreenSlide");

    // Qt 6 shrinks a widget to its size hint when it is given an alignment,
    // so the widgets fill their cells as the old layouts made them do.
    auto* top = box(true, 5);
    top->setContentsMargins(5, 5, 5, 5);
    setLayout(top);
    // Stretch factors share the height 3:1:1 among the colour group, the preview row and the
    // sliders; the button row has 0 and takes no part.
    top->addWidget(ButtonGroup_1, 3);

    auto* groupLayout = box(true, 20);
    groupLayout->setContentsMargins(5, 5, 5, 5);
    ButtonGroup_1->setLayout(groupLayout);
    groupLayout->addSpacing(10);
    // Created without a parent; addLayout below hands its ownership to groupLayout.
    auto* cells = new QGridLayout;
    cells->setSpacing(0);
    groupLayout->addLayout(cells, 1);
    // The six factors and the 3 match buttonCells, which uses columns 0 to 5 and rows 0 to 2. Cell
    // (2, 5) stays empty.
    SetGridStretch(cells, {1, 1, 1, 1, 1, 1}, 3);
    for (int i = 0; i < ColorButtonCount; ++i)
        cells->addWidget(PushButton[i], buttonCells[i].row, buttonCells[i].column);

    auto* previewRow = box(false, 5);
    top->addLayout(previewRow, 1);
    previewRow->addWidget(Label_1, 1);
    previewRow->addWidget(Frame_1, 1);

    auto* sliders = new QGridLayout;
    sliders->setSpacing(5);
    top->addLayout(sliders, 1);
    SetGridStretch(sliders, {1, 2, 1}, 3);
    sliders->addWidget(Label_2, 0, 0);
    sliders->addWidget(itsRedSlide, 0, 1);
    sliders->addWidget(LineEdit_1, 0, 2);
    sliders->addWidget(Label_3, 1, 0);
    sliders->addWidget(itsGreenSlide, 1, 1);
    sliders->addWidget(LineEdit_2, 1, 2);
    sliders->addWidget(Label_4, 2, 0);
    sliders->addWidget(itsBlueSlide, 2, 1);
    sliders->addWidget(LineEdit_3, 2, 2);

    auto* buttonRow = box(false, 5);
    top->addLayout(buttonRow, 0);
    // The empty stretch counts as much as each button, which keeps Ok and Cancel to the right.
    buttonRow->addStretch(1);
    buttonRow->addWidget(PushButton_20, 1);
    buttonRow->addWidget(PushButton_19, 1);

    SetDesignSize(this, 400, 400);
}

ColorSelectDialogData::~ColorSelectDialogData() = default;
