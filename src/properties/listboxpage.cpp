/*
 * Edits the items and flags of a DlgListBox. The item buttons change only the page's own list; the
 * widget gets the items and the flags together when Apply runs. Selecting a row copies its text
 * into the edit, and changes of text or selection refresh the buttons.
 */
#include "properties/listboxpage.h"

#include "widgets/dlglistbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

ListBoxPage::ListBoxPage(DlgWidget* w, QWidget* parent, const char* name) : ListBoxPageData(parent, name)
{
    connect(PushButton_4, &QPushButton::clicked, this, &ListBoxPage::AddClicked);
    connect(PushButton_5, &QPushButton::clicked, this, &ListBoxPage::ChangeClicked);
    connect(PushButton_6, &QPushButton::clicked, this, &ListBoxPage::DeleteClicked);
    connect(ListBox_3, &QListWidget::currentRowChanged, this, &ListBoxPage::ListSelChanged);
    connect(LineEdit_3, &QLineEdit::textChanged, this, &ListBoxPage::NewItemChanged);
    bindings().Fill(qobject_cast<DlgListBox*>(w));
    // Sets the first state of the buttons even when filling caused no signal, as with an empty
    // list.
    UpdateButtons();
}

void ListBoxPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgListBox*>(w));
}

QWidget* ListBoxPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

void ListBoxPage::AddClicked()
{
    // An empty edit adds nothing.
    if (!LineEdit_3->text().isEmpty())
        PageForm::AppendItem(ListBox_3, LineEdit_3->text());
}

void ListBoxPage::ChangeClicked()
{
    if (!LineEdit_3->text().isEmpty())
        PageForm::ChangeCurrentItem(ListBox_3, LineEdit_3->text());
}

void ListBoxPage::DeleteClicked()
{
    if (PageForm::RemoveCurrentItem(ListBox_3))
        UpdateButtons();
}

void ListBoxPage::ListSelChanged(int index)
{
    // The index is -1 when no row is current; item() then returns null and the edit keeps its
    // text.
    if (QListWidgetItem* item = ListBox_3->item(index))
        LineEdit_3->setText(item->text());
    // Needed besides the textChanged signal, which does not fire when the edit already holds the
    // same text.
    UpdateButtons();
}

void ListBoxPage::NewItemChanged(const QString&)
{
    UpdateButtons();
}

void ListBoxPage::UpdateButtons()
{
    PageForm::UpdateItemButtons(LineEdit_3, ListBox_3, PushButton_4, PushButton_5, PushButton_6);
}

PageBindings<DlgListBox> ListBoxPage::bindings() const
{
    PageBindings<DlgListBox> b;
    b.Custom([this](DlgListBox* w) { PageForm::SetItems(ListBox_3, w->GetItems()); },
             [this](DlgListBox* w) { w->SetItems(PageForm::Items(ListBox_3)); });
    // The check boxes in the order of the flags, which is the order they are written.
    QCheckBox* const boxes[DlgListBox::FlagCount] = {CheckBox_1, CheckBox_2, CheckBox_3,
                                                     CheckBox_4, CheckBox_5, CheckBox_6,
                                                     CheckBox_7, CheckBox_8, autoUpdate};
    // The array index is the flag number: CheckBox_1 is flag 0 and autoUpdate is flag 8. Each
    // lambda copies flag, since it runs after the loop variable has gone.
    for (int flag = 0; flag < DlgListBox::FlagCount; ++flag)
        b.Check(
            boxes[flag], [flag](DlgListBox* w) { return w->GetFlag(flag); },
            [flag](DlgListBox* w, bool on) { w->SetFlag(flag, on); });
    return b;
}
