/*
 * Edits a widget's colours and font without touching the widget until Apply. The buttons hold the
 * colours of the group on show, so a picked colour lives in its button until StoreColorGroup
 * copies it into palette; that has to happen before another group is shown and before the palette
 * is written. The two changed flags decide what Apply writes.
 */
#include "properties/widgetcolorpage.h"

#include "documents/enumnames.h"
#include "selectors/colorselectdialog.h"
#include "selectors/fontselectdialog.h"
#include "shell/prompt.h"
#include "widgets/dlgwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

WidgetColorPage::WidgetColorPage(DlgWidget* widget, QWidget* parent, const char* name)
    : WidgetColorPageData(parent, name), palette(widget->GetPalette()), font(widget->GetFont())
{
    ShowColorGroup(palette.normal());
    ShowFont();
    connect(ComboBox_1, qOverload<int>(&QComboBox::activated), this, &WidgetColorPage::GroupChanged);
    for (QPushButton* button : colorButton)
        connect(button, &QPushButton::clicked, this, &WidgetColorPage::ColorClicked);
    connect(PushButton_8, &QPushButton::clicked, this, &WidgetColorPage::FontClicked);
}

WidgetColorPage::~WidgetColorPage() = default;

void WidgetColorPage::ShowColorGroup(const DlgColorGroup& group)
{
    for (int role = 0; role < ColorButtonCount; ++role)
        SetWidgetColor(colorButton[role], group.color(role));
}

void WidgetColorPage::StoreColorGroup()
{
    DlgColorGroup group;
    for (int role = 0; role < ColorButtonCount; ++role)
        group.setColor(role, colorButton[role]->palette().color(QPalette::Window));
    palette.setGroup(currentGroup, group);
}

void WidgetColorPage::ShowFont()
{
    Label_12->setText(font.family);
    Label_14->setNum(font.pointSize);
    Label_16->setText(WeightToString(font.weight));
    SetWidgetVisible(Label_17, font.italic);
    SetWidgetVisible(Label_18, font.underline);
    SetWidgetVisible(Label_19, font.strikeOut);
    Label_21->setText(StyleHintToString(font.styleHint));
}

void WidgetColorPage::GroupChanged(int index)
{
    if (index < 0 || index >= DlgPalette::GroupCount)
        return;
    // Store first, while currentGroup still names the group on show. Going from 0 to 2 saves the
    // buttons into group 0, then loads group 2; with currentGroup moved first, group 0's colours
    // would overwrite group 2.
    StoreColorGroup();
    ShowColorGroup(palette.group(index));
    currentGroup = index;
}

void WidgetColorPage::ColorClicked()
{
    // One slot serves all seven buttons, and sender() tells which was clicked; it is null when the
    // slot is called directly.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    ColorSelectDialog dialog(button->palette().color(QPalette::Window));
    if (Prompt::exec(&dialog) != QDialog::Accepted)
        return;
    paletteChanged = true;
    SetWidgetColor(button, dialog.GetColor());
}

void WidgetColorPage::SetPaletteClicked()
{
    ColorSelectDialog dialog{QColor(Qt::gray)};
    if (Prompt::exec(&dialog) != QDialog::Accepted)
        return;
    paletteChanged = true;
    palette = DlgPalette::fromBackground(dialog.GetColor());
    // The buttons must follow the new palette, or the next StoreColorGroup would put the old
    // colours back into this group.
    ShowColorGroup(palette.group(currentGroup));
}

void WidgetColorPage::FontClicked()
{
    FontSelectDialog dialog(font);
    if (Prompt::exec(&dialog) != QDialog::Accepted)
        return;
    font = dialog.GetFont();
    ShowFont();
    fontChanged = true;
}

void WidgetColorPage::Apply(DlgWidget* widget)
{
    if (paletteChanged) {
        StoreColorGroup();
        widget->SetPalette(palette);
    }
    if (fontChanged)
        widget->SetFont(font);
}
