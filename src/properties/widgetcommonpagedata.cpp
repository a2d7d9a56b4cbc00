#include "properties/widgetcommonpagedata.h"

#include "properties/commonpageform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace CommonPageForm;

WidgetCommonPageData::WidgetCommonPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    QLabel* captionLabel = Label(this, "Label_2", QStringLiteral("Caption:"));
    QLabel* nameLabel = Label(this, "Label_1", QStringLiteral("Name:"));
    nameEdit = Edit(this, "LineEdit_1");
    nameEdit->setMaximumHeight(30);
    captionEdit = Edit(this, "LineEdit_2");
    captionEdit->setMaximumHeight(30);
    QLabel* focusLabel = Label(this, "Label_4", QStringLiteral("Focus Policy:"));
    focusCombo = Combo(this, "ComboBox_1", {"Tab Focus", "Click Focus", "Strong Focus", "No Focus"});
    QLabel* backgroundLabel = Label(this, "backgroundModeLabel", QStringLiteral("Background Mode:"));
    backgroundCombo = Combo(this, "backgroundMode",
                            {"Palette Foreground", "Palette Background", "Palette Light", "Palette Midlight",
                             "Palette Dark", "Palette Mid", "Palette Text", "Palette Base", "No Background",
                             "Fixed Pixmap", "Fixed Color"});
    QLabel* fontLabel = Label(this, "fontPropagationLabel", QStringLiteral("Font Propagation:"));
    QLabel* paletteLabel = Label(this, "palettePropagationLabel", QStringLiteral("Palette Propagation:"));
    fontPropagationCombo = Combo(this, "fontPropagation", {"No Children", "Same Font", "All Children"});
    palettePropagationCombo =
        Combo(this, "palettePropagation", {"No Children", "Same Palette", "All Children"});
    for (QComboBox* combo : {focusCombo, backgroundCombo, fontPropagationCombo, palettePropagationCombo})
        combo->setMaximumHeight(30);

    auto* grid = Grid(6, 2);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setColumnStretch(1, 2);
    setLayout(grid);
    const QList<QPair<QWidget*, QWidget*>> rows = {{nameLabel, nameEdit},
                                                   {captionLabel, captionEdit},
                                                   {focusLabel, focusCombo},
                                                   {backgroundLabel, backgroundCombo},
                                                   {fontLabel, fontPropagationCombo},
                                                   {paletteLabel, palettePropagationCombo}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows[row].first, row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }

    resize(380, 230);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
}

WidgetCommonPageData::~WidgetCommonPageData() = default;
