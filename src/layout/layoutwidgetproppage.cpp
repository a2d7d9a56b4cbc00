#include "layout/layoutwidgetproppage.h"

#include "editor/widgetlayout.h"
#include "layout/layoutwidgetitem.h"
#include "shell/prompt.h"
#include "widgets/dlgwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// The alignment bits of the buttons, in the order of the horizontal and vertical groups.
const int horizontalBits[] = {1, 4, 2};
const int verticalBits[] = {8, 32, 16};
} // namespace

LayoutWidgetPropPage::LayoutWidgetPropPage(LayoutWidgetItem* item, WidgetLayout* widgetLayout,
                                           QWidget* parent, const char* name)
    : LayoutWidgetPropPageData(parent, name), item(item), widgetLayout(widgetLayout)
{
    QStringList free;
    if (widgetLayout)
        widgetLayout->GetWidgetsByLayoutState(free, false);
    ComboBox_3->addItems(free);
    DlgWidget* own = item ? item->GetWidget() : nullptr;
    if (own) {
        ComboBox_3->addItem(own->GetName());
        ComboBox_3->setCurrentIndex(ComboBox_3->count() - 1);
    }
    const bool any = ComboBox_3->count() > 0;
    ComboBox_3->setEnabled(any);
    Label_15->setEnabled(any);
    const int alignment = item ? item->GetAlignment() : 0;
    QRadioButton* const horizontal[] = {RadioButton_1, RadioButton_2, RadioButton_3};
    QRadioButton* const vertical[] = {RadioButton_4, RadioButton_5, RadioButton_6};
    for (int i = 0; i < 3; ++i)
        if (alignment & horizontalBits[i]) {
            horizontal[i]->setChecked(true);
            break;
        }
    for (int i = 0; i < 3; ++i)
        if (alignment & verticalBits[i]) {
            vertical[i]->setChecked(true);
            break;
        }
    ShowNumber(LineEdit_11, item ? item->GetBoxStretch() : 1);
    const bool inBox = item && item->GetParentType() == Box_Layout;
    LineEdit_11->setEnabled(inBox);
    Label_16->setEnabled(inBox);
    // A page that offers a free widget to an empty item places it when applied.
    changed = item && !own && !free.isEmpty();
}

LayoutWidgetPropPage::~LayoutWidgetPropPage() = default;

bool LayoutWidgetPropPage::Apply()
{
    if (!item)
        return changed;
    if (ComboBox_3->isEnabled() && widgetLayout) {
        DlgWidget* chosen = widgetLayout->FindWidget(ComboBox_3->currentText());
        // A widget another item has taken meanwhile stays where it is, and so
        // does a menu bar that a layout below the item has as its menu bar:
        // the layout would lie inside it.
        if (chosen && chosen != item->GetWidget() && LayoutItemHasMenu(item, chosen)) {
            Prompt::warning(this, QStringLiteral("Warning"),
                            QStringLiteral("The menu bar ") + chosen->GetName() +
                                QStringLiteral(" cannot hold a layout that has it as its menu bar; the "
                                               "item keeps its widget."));
        } else if (!chosen || !chosen->IsInLayout() || chosen == item->GetWidget()) {
            item->SetWidget(chosen, false);
        }
    }
    QRadioButton* const horizontal[] = {RadioButton_1, RadioButton_2, RadioButton_3};
    QRadioButton* const vertical[] = {RadioButton_4, RadioButton_5, RadioButton_6};
    int alignment = 0;
    for (int i = 0; i < 3; ++i)
        if (horizontal[i]->isChecked()) {
            alignment |= horizontalBits[i];
            break;
        }
    for (int i = 0; i < 3; ++i)
        if (vertical[i]->isChecked()) {
            alignment |= verticalBits[i];
            break;
        }
    item->SetAlignment(alignment);
    item->SetBoxStretch(ReadNumber(LineEdit_11, item->GetBoxStretch(), QStringLiteral("The stretch")));
    return changed;
}
