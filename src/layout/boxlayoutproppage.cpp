/*
 * Shows the settings of one box layout in a form and writes them back on Apply. The constructor
 * fills the fields from the item, and Apply reads the same fields in the same pairing, so a field
 * that changes its meaning must change in both places. The item may be null, in which case nothing
 * is filled or stored.
 */
#include "layout/boxlayoutproppage.h"

#include "layout/boxlayoutitem.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

BoxLayoutPropPage::BoxLayoutPropPage(BoxLayoutItem* item, bool isTop, WidgetLayout* widgetLayout,
                                     QWidget* parent, const char* name)
    : BoxLayoutPropPageData(parent, name), item(item), widgetLayout(widgetLayout)
{
    if (item) {
        QRadioButton* const buttons[] = {RadioButton_1, RadioButton_2, RadioButton_3, RadioButton_4};
        const int direction = item->GetDirection();
        // A direction out of range checks no button here rather than reading past the array.
        if (direction >= 0 && direction < 4)
            buttons[direction]->setChecked(true);
        ShowNumber(LineEdit_1, item->GetBorder());
        ShowNumber(LineEdit_2, item->GetAutoBorder());
        ShowNumber(LineEdit_5, item->GetStrut());
        ShowNumber(LineEdit_4, item->GetStretch());
        LineEdit_3->setText(item->GetName());
        FillMenuBarCombo(ComboBox_1, widgetLayout, item->GetMenu());
    }
    // Border applies to a top layout and stretch to a nested one, so just one of the two can be
    // edited.
    Label_1->setEnabled(isTop);
    LineEdit_1->setEnabled(isTop);
    Label_4->setEnabled(!isTop);
    LineEdit_4->setEnabled(!isTop);
    // Cleared last, so that filling the fields does not count as an edit.
    changed = false;
}

BoxLayoutPropPage::~BoxLayoutPropPage() = default;

bool BoxLayoutPropPage::Apply()
{
    if (!item)
        return changed;
    // Stays 0, LeftToRight, unless one of the other three buttons is checked.
    int direction = 0;
    if (RadioButton_2->isChecked())
        direction = 1;
    else if (RadioButton_3->isChecked())
        direction = 2;
    else if (RadioButton_4->isChecked())
        direction = 3;
    item->SetDirection(direction);
    item->SetBorder(ReadNumber(LineEdit_1, item->GetBorder(), QStringLiteral("The border")));
    item->SetAutoBorder(ReadNumber(LineEdit_2, item->GetAutoBorder(), QStringLiteral("The auto border")));
    item->SetStrut(ReadNumber(LineEdit_5, item->GetStrut(), QStringLiteral("The strut")));
    item->SetStretch(ReadNumber(LineEdit_4, item->GetStretch(), QStringLiteral("The stretch")));
    item->SetName(ReadLayoutName(LineEdit_3, item->GetName()));
    item->SetMenu(ChosenMenuBar(ComboBox_1, widgetLayout, item, item->GetMenu()));
    return changed;
}
