/*
 * Builds the Colors & Font page: a grid of labelled colour buttons for one colour group, and a
 * second group that describes the font. Colour roles are plain indexes from 0 to 6 shared by
 * colorLabel, colorButton and the table of cells, so the three have to agree. The controls that
 * the derived page fills, shows or listens to are members; the others stay local to the
 * constructor.
 */
#include "properties/widgetcolorpagedata.h"

#include "documents/dlgvalues.h"
#include "shell/formparts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace FormParts;

namespace {

// Makes a label drawn in the very style it names, so that showing or hiding it is enough to tell
// whether the font has that style.
QLabel* attributeLabel(QWidget* parent, const char* name, const char* text, bool italic, bool underline,
                       bool strikeOut)
{
    QLabel* label = Label(parent, name, ByLayout, QString::fromLatin1(text));
    DlgFont font(QStringLiteral("helvetica"), 12, DlgFont::Normal, italic);
    font.underline = underline;
    font.strikeOut = strikeOut;
    label->setFont(font.toQFont());
    return label;
}

// Puts two widgets side by side in equal shares. The caller must add the row to a layout, which
// then owns it.
QBoxLayout* pair(QWidget* first, QWidget* second)
{
    QBoxLayout* row = Box(false);
    row->addWidget(first, 1);
    row->addWidget(second, 1);
    return row;
}

} // namespace

WidgetColorPageData::WidgetColorPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    QGroupBox* GroupBox_1 = GroupBox(this, "GroupBox_1", ByLayout, QStringLiteral("Font:"));
    GroupBox_1->setMinimumSize(80, 60);
    QGroupBox* ButtonGroup_1 = GroupBox(this, "ButtonGroup_1", ByLayout, QString());
    // The order matters: WidgetColorPage passes the chosen index straight to palette.group(), so
    // entry 0 is group 0 and entry 2 is group 2.
    ComboBox_1 = ComboBox(this, "ComboBox_1", ByLayout,
                          {"Normal Color Group", "Disabled Color Group", "Active Color Group"});
    // Indexed by colour role and not initialised: entry 1 is filled after the button loop, and the
    // layout loop below reads all seven.
    QLabel* colorLabel[ColorButtonCount];
    colorLabel[0] = Label(ButtonGroup_1, "Label_2", ByLayout, QStringLiteral("Foreground:"));
    colorLabel[2] = Label(ButtonGroup_1, "Label_4", ByLayout, QStringLiteral("Light:"));
    colorLabel[3] = Label(ButtonGroup_1, "Label_5", ByLayout, QStringLiteral("Dark:"));
    colorLabel[4] = Label(ButtonGroup_1, "Label_6", ByLayout, QStringLiteral("Medium:"));
    colorLabel[5] = Label(ButtonGroup_1, "Label_7", ByLayout, QStringLiteral("Text:"));
    colorLabel[6] = Label(ButtonGroup_1, "Label_8", ByLayout, QStringLiteral("Base:"));
    for (int i = 0; i < ColorButtonCount; ++i) {
        // Roles count from 0 and names from 1: role 0 is PushButton_1 and role 6 is PushButton_7,
        // which leaves PushButton_8 for the font.
        const QByteArray buttonName = "PushButton_" + QByteArray::number(i + 1);
        colorButton[i] = PushButton(ButtonGroup_1, buttonName.constData(), ByLayout, QString());
    }
    colorLabel[1] = Label(ButtonGroup_1, "Label_3", ByLayout, QStringLiteral("Background:"));
    QLabel* familyTitle = Label(GroupBox_1, "Label_11", ByLayout, QStringLiteral("Family:"));
    Label_12 = Label(GroupBox_1, "Label_12", ByLayout, QString());
    QLabel* sizeTitle = Label(GroupBox_1, "Label_13", ByLayout, QStringLiteral("Size:"));
    Label_14 = Label(GroupBox_1, "Label_14", ByLayout, QString());
    QLabel* weightTitle = Label(GroupBox_1, "Label_15", ByLayout, QStringLiteral("Weight:"));
    Label_16 = Label(GroupBox_1, "Label_16", ByLayout, QString());
    Label_17 = attributeLabel(GroupBox_1, "Label_17", "Italic", true, false, false);
    Label_18 = attributeLabel(GroupBox_1, "Label_18", "Underline", false, true, false);
    Label_19 = attributeLabel(GroupBox_1, "Label_19", "Strikeout", false, false, true);
    PushButton_8 = PushButton(GroupBox_1, "PushButton_8", ByLayout, QStringLiteral("Choose..."), 30);
    QLabel* hintTitle = Label(GroupBox_1, "Label_20", ByLayout, QStringLiteral("Style hint:"));
    Label_21 = Label(GroupBox_1, "Label_21", ByLayout, QString());
    QPushButton* setPaletteButton =
        PushButton(ButtonGroup_1, "setPaletteButton", ByLayout, QStringLiteral("Set Entire Palette..."));
    setPaletteButton->setMaximumHeight(30);
    connect(setPaletteButton, &QPushButton::clicked, this, &WidgetColorPageData::SetPaletteClicked);

    auto* top = Box(true);
    top->setContentsMargins(5, 5, 5, 5);
    setLayout(top);
    // The colour group combo box stands over the group's top edge as its title.
    top->addSpacing(10);
    top->addWidget(ButtonGroup_1, 3);
    top->addWidget(GroupBox_1, 2);

    auto* colorsLayout = Box(true);
    colorsLayout->setContentsMargins(5, 5, 5, 5);
    ButtonGroup_1->setLayout(colorsLayout);
    colorsLayout->addSpacing(20);
    QGridLayout* colors = Grid(3, 3);
    colorsLayout->addLayout(colors, 2);
    // Where each role goes in the grid: {5, 1, 0} puts Text at the start of the second row. A role
    // without an entry would leave its label and button in no layout.
    const struct
    {
        int role, row, column;
    } cells[] = {{0, 0, 0}, {1, 0, 1}, {5, 1, 0}, {6, 1, 1}, {2, 2, 0}, {4, 2, 1}, {3, 2, 2}};
    for (const auto& cell : cells)
        colors->addLayout(pair(colorLabel[cell.role], colorButton[cell.role]), cell.row, cell.column);
    // Takes the cell the table leaves free in the first row.
    colors->addWidget(setPaletteButton, 0, 2);

    auto* fontLayout = Box(true);
    fontLayout->setContentsMargins(5, 5, 5, 5);
    GroupBox_1->setLayout(fontLayout);
    fontLayout->addSpacing(10);
    QGridLayout* fontGrid = Grid(3, 2);
    fontLayout->addLayout(fontGrid, 1);
    fontGrid->addLayout(pair(familyTitle, Label_12), 0, 0);
    fontGrid->addLayout(pair(sizeTitle, Label_14), 0, 1);
    fontGrid->addLayout(pair(weightTitle, Label_16), 1, 0);
    QBoxLayout* attributes = Box(false);
    attributes->addWidget(Label_17, 1);
    attributes->addWidget(Label_18, 2);
    attributes->addWidget(Label_19, 2);
    fontGrid->addLayout(attributes, 1, 1);
    fontGrid->addLayout(pair(hintTitle, Label_21), 2, 0);
    fontGrid->addWidget(PushButton_8, 2, 1);

    // Placed by hand because it is in no layout. The margin of 5 and the spacing of 10 start the
    // group at about y 15, so from y 4 the combo box reaches over its top edge; raise() keeps it
    // in front.
    ComboBox_1->move(15, 4);
    ComboBox_1->resize(ComboBox_1->sizeHint());
    ComboBox_1->raise();

    SetDesignSize(this, 490, 330);
}

WidgetColorPageData::~WidgetColorPageData() = default;
