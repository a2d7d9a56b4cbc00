/*
 * Ties five controls to the getters and setters of a DlgListView through one list of bindings,
 * which serves filling, checking and applying alike.
 */
#include "properties/listviewpage.h"

#include "widgets/dlglistview.h"

#include <QCheckBox>
#include <QLineEdit>

ListViewPage::ListViewPage(DlgWidget* w, QWidget* parent, const char* name) : ListViewPageData(parent, name)
{
    // With a widget of another class the cast gives null, and Fill and Apply then do nothing.
    bindings().Fill(qobject_cast<DlgListView*>(w));
}

void ListViewPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgListView*>(w));
}

QWidget* ListViewPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

// The list is built anew for each call. Its order is the order of writing, and it decides which
// field Check reports first.
PageBindings<DlgListView> ListViewPage::bindings() const
{
    PageBindings<DlgListView> b;
    b.Number(LineEdit_1, "Tree step size", &DlgListView::GetTreeStepSize, &DlgListView::SetTreeStepSize)
        .Number(LineEdit_2, "Item margin", &DlgListView::GetItemMargin, &DlgListView::SetItemMargin)
        .Check(CheckBox_1, &DlgListView::IsMultiSelection, &DlgListView::SetMultiSelection)
        .Check(CheckBox_2, &DlgListView::GetAllColumnsShowFocus, &DlgListView::SetAllColumnsShowFocus)
        .Check(CheckBox_3, &DlgListView::GetRootIsDecorated, &DlgListView::SetRootIsDecorated);
    return b;
}
