/*
 * Builds the six rows of the Widget page, each a label with an edit field or a combo box. The
 * combo boxes hold only texts: WidgetCommonPage turns an item's position into the widget's value
 * through its own tables, so an entry added, removed or moved here needs the same change there.
 */
#include "properties/widgetcommonpagedata.h"

#include "shell/formparts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace FormParts;

WidgetCommonPageData::WidgetCommonPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    QLabel* captionLabel = Label(this, "Label_2", ByLayout, QStringLiteral("Caption:"));
    QLabel* nameLabel = Label(this, "Label_1", ByLayout, QStringLiteral("Name:"));
    // The fields are made in the order of their rows, since Qt's Tab key order follows creation
    // order by default.
    nameEdit = LineEdit(this, "LineEdit_1", ByLayout, 30);
    captionEdit = LineEdit(this, "LineEdit_2", ByLayout, 30);
    QLabel* focusLabel = Label(this, "Label_4", ByLayout, QStringLiteral("Focus Policy:"));
    // Items 0 to 3 stand for the values 1, 2, 3 and 0 of focusValues, so "No Focus" is last here
    // but 0 in the widget.
    focusCombo =
        ComboBox(this, "ComboBox_1", ByLayout, {"Tab Focus", "Click Focus", "Strong Focus", "No Focus"});
    QLabel* backgroundLabel =
        Label(this, "backgroundModeLabel", ByLayout, QStringLiteral("Background Mode:"));
    // Matches backgroundValues: the first eight items give 3 to 10, then come 2, 1 and 0.
    backgroundCombo = ComboBox(this, "backgroundMode", ByLayout,
                               {"Palette Foreground", "Palette Background", "Palette Light",
                                "Palette Midlight", "Palette Dark", "Palette Mid", "Palette Text",
                                "Palette Base", "No Background", "Fixed Pixmap", "Fixed Color"});
    QLabel* fontLabel = Label(this, "fontPropagationLabel", ByLayout, QStringLiteral("Font Propagation:"));
    QLabel* paletteLabel =
        Label(this, "palettePropagationLabel", ByLayout, QStringLiteral("Palette Propagation:"));
    // Position and value differ here too: propagationValues is 0, 2, 1, so "All Children", item 2,
    // is stored as 1.
    fontPropagationCombo =
        ComboBox(this, "fontPropagation", ByLayout, {"No Children", "Same Font", "All Children"});
    palettePropagationCombo =
        ComboBox(this, "palettePropagation", ByLayout, {"No Children", "Same Palette", "All Children"});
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

    SetDesignSize(this, 380, 230);
}

WidgetCommonPageData::~WidgetCommonPageData() = default;
