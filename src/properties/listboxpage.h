#pragma once

#include "properties/listboxpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgListBox;
class DlgWidget;

// The items of a list box, edited on the page's own list, and its nine flags.
class ListBoxPage : public ListBoxPageData, public PageCheck
{
    Q_OBJECT

public:
    ListBoxPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);
    void AddClicked();
    void ChangeClicked();
    void DeleteClicked();
    void ListSelChanged(int index);
    void NewItemChanged(const QString& text);

private:
    void UpdateButtons();
    PageBindings<DlgListBox> bindings() const;
};
