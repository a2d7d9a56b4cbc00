/*
 * Edits a tab bar's shape and tab labels. The labels are worked on in the page's own list: the
 * slots for adding, updating and removing change only that list, and Apply then hands all its
 * items to the tab bar. The base class connects the slots, and bindings() ties the list and the
 * shape buttons to the widget.
 */
#include "properties/tabbarpage.h"

#include "widgets/dlgtabbar.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

TabBarPage::TabBarPage(DlgWidget* w, QWidget* parent, const char* name) : TabBarPageData(parent, name)
{
    // The base constructor has already connected the signals, so a row change while the list is
    // being filled calls tabSelected.
    bindings().Fill(qobject_cast<DlgTabBar*>(w));
}

void TabBarPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgTabBar*>(w));
}

QWidget* TabBarPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

void TabBarPage::addClicked()
{
    if (!itsTabLabel->text().isEmpty())
        PageForm::AppendItem(itsTabList, itsTabLabel->text());
}

void TabBarPage::updateClicked()
{
    // Update may empty a label; Add never adds an empty one.
    PageForm::ChangeCurrentItem(itsTabList, itsTabLabel->text());
}

void TabBarPage::removeClicked()
{
    PageForm::RemoveCurrentItem(itsTabList);
}

void TabBarPage::tabSelected(int index)
{
    // A row of -1, sent when no row is current, finds no item and leaves the label text alone.
    if (QListWidgetItem* item = itsTabList->item(index))
        itsTabLabel->setText(item->text());
}

PageBindings<DlgTabBar> TabBarPage::bindings() const
{
    PageBindings<DlgTabBar> b;
    b.Radio({{itsRoundedAboveRadio, 0},
             {itsRoundedBelowRadio, 1},
             {itsTriangularAboveRadio, 2},
             {itsTriangularBelowRadio, 3}},
            nullptr,
            {{itsRoundedAboveRadio, 0},
             {itsRoundedBelowRadio, 1},
             {itsTriangularAboveRadio, 2},
             {itsTriangularBelowRadio, 3}},
            0, &DlgTabBar::GetShape, &DlgTabBar::SetShape)
        .Custom([this](DlgTabBar* w) { PageForm::SetItems(itsTabList, w->GetTabLabels()); },
                [this](DlgTabBar* w) { w->SetTabLabels(PageForm::Items(itsTabList)); });
    return b;
}
