/*
 * Edits a combo box's items and settings on the page and writes them to the widget in Apply. The
 * item buttons change the page's own list, so the widget keeps its items until then. Changes of
 * text, selection or style lead to UpdateButtons, which derives the enabled state of the controls
 * from what the page shows.
 */
#include "properties/comboboxpage.h"

#include "widgets/dlgcombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using Bindings = PageBindings<DlgComboBox>;

ComboBoxPage::ComboBoxPage(DlgWidget* w, QWidget* parent, const char* name) : ComboBoxPageData(parent, name)
{
    connect(PushButton_1, &QPushButton::clicked, this, &ComboBoxPage::NewClicked);
    connect(PushButton_2, &QPushButton::clicked, this, &ComboBoxPage::ChangeClicked);
    connect(PushButton_3, &QPushButton::clicked, this, &ComboBoxPage::DeleteClicked);
    connect(ListBox_1, &QListWidget::currentRowChanged, this, &ComboBoxPage::ListSelChanged);
    connect(LineEdit_2, &QLineEdit::textChanged, this, &ComboBoxPage::NewItemChanged);
    int id = 0;
    // The init capture copies id before it is incremented, so the three buttons report 0, 1 and 2.
    for (QRadioButton* button : {RadioButton_1, RadioButton_2, RadioButton_3})
        connect(button, &QRadioButton::clicked, this, [this, id = id++] { StyleChanged(id); });
    bindings().Fill(qobject_cast<DlgComboBox*>(w));
    // Needed after filling because setting a radio button from code emits no clicked signal, so
    // StyleChanged would not run.
    UpdateButtons();
}

void ComboBoxPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgComboBox*>(w));
}

QWidget* ComboBoxPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

void ComboBoxPage::NewClicked()
{
    if (!LineEdit_2->text().isEmpty())
        PageForm::AppendItem(ListBox_1, LineEdit_2->text());
}

void ComboBoxPage::ChangeClicked()
{
    if (!LineEdit_2->text().isEmpty())
        PageForm::ChangeCurrentItem(ListBox_1, LineEdit_2->text());
}

void ComboBoxPage::DeleteClicked()
{
    // Without a removed item the button states still hold.
    if (PageForm::RemoveCurrentItem(ListBox_1))
        UpdateButtons();
}

void ComboBoxPage::ListSelChanged(int index)
{
    // With no current row the index is -1 and item() returns null; the edit then keeps its text.
    if (QListWidgetItem* item = ListBox_1->item(index))
        LineEdit_2->setText(item->text());
    // Called directly as well, since setText emits no textChanged when the text stays the same.
    UpdateButtons();
}

void ComboBoxPage::NewItemChanged(const QString&)
{
    UpdateButtons();
}

void ComboBoxPage::StyleChanged(int)
{
    UpdateButtons();
}

void ComboBoxPage::UpdateButtons()
{
    PageForm::UpdateItemButtons(LineEdit_2, ListBox_1, PushButton_1, PushButton_2, PushButton_3);
    // 2 is the answer when neither of the two listed buttons is chosen, which covers
    // RadioButton_3.
    const int style = Bindings::Chosen({{RadioButton_1, 0}, {RadioButton_2, 1}}, 2);
    // Style 0 enables the shown-lines limit, style 1 also the insertion policy and auto
    // completion, and style 2 none of them.
    for (QWidget* w : {static_cast<QWidget*>(Label_3), static_cast<QWidget*>(LineEdit_5)})
        w->setEnabled(style != 2);
    for (QWidget* w : {static_cast<QWidget*>(Label_4), static_cast<QWidget*>(ComboBox_1),
                       static_cast<QWidget*>(autoCompletion)})
        w->setEnabled(style == 1);
}

PageBindings<DlgComboBox> ComboBoxPage::bindings() const
{
    // The maximum count goes before the items: the items beyond it are dropped,
    // and a maximum that is no number keeps the old one and deletes nothing.
    Bindings b;
    // The Custom lambdas capture this, so the returned bindings must not outlive the page.
    b.Number(maxCount, "Max number of lines", &DlgComboBox::GetMaxCount, &DlgComboBox::SetMaxCount)
        .Custom([this](DlgComboBox* w) { PageForm::SetItems(ListBox_1, w->GetItems()); },
                [this](DlgComboBox* w) { w->SetItems(PageForm::Items(ListBox_1)); })
        .Radio({{RadioButton_2, 1}, {RadioButton_3, 2}}, RadioButton_1,
               {{RadioButton_1, 0}, {RadioButton_2, 1}}, 2, &DlgComboBox::GetStyle, &DlgComboBox::SetStyle)
        .Number(LineEdit_5, "Max number of lines shown", &DlgComboBox::GetSizeLimit,
                &DlgComboBox::SetSizeLimit)
        .Custom([this](DlgComboBox* w) { ComboBox_1->setCurrentIndex(w->GetInsertionPolicy()); },
                [this](DlgComboBox* w) {
                    // An index of -1 means no entry is selected; the widget then keeps its policy.
                    if (ComboBox_1->currentIndex() >= 0)
                        w->SetInsertionPolicy(ComboBox_1->currentIndex());
                })
        .Check(CheckBox_1, &DlgComboBox::GetAutoResize, &DlgComboBox::SetAutoResize)
        .Check(autoCompletion, &DlgComboBox::GetAutoCompletion, &DlgComboBox::SetAutoCompletion);
    return b;
}
