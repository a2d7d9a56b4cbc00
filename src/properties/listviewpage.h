#pragma once

#include "properties/listviewpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgListView;
class DlgWidget;

// Tree step size, item margin and the selection and decoration flags of a list view.
class ListViewPage : public ListViewPageData, public PageCheck
{
    Q_OBJECT

public:
    ListViewPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgListView> bindings() const;
};
