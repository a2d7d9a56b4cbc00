#pragma once

#include "properties/comboboxpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgComboBox;
class DlgWidget;

// The items of a combo box, edited on the page's own list, and its settings;
// only the controls that matter for the chosen style are enabled.
class ComboBoxPage : public ComboBoxPageData, public PageCheck
{
    Q_OBJECT

public:
    ComboBoxPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);
    void NewClicked();
    void ChangeClicked();
    void DeleteClicked();
    void ListSelChanged(int index);
    void NewItemChanged(const QString& text);
    void StyleChanged(int style);

private:
    void UpdateButtons();
    PageBindings<DlgComboBox> bindings() const;
};
