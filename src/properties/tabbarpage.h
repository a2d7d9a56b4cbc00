#pragma once

#include "properties/pagebindings.h"
#include "properties/tabbarpagedata.h"
#include "shell/pagecheck.h"

class DlgTabBar;
class DlgWidget;

// The shape of a tab bar and the labels of the tabs its generated code
// creates, edited on the page's own list.
class TabBarPage : public TabBarPageData, public PageCheck
{
    Q_OBJECT

public:
    TabBarPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);
    void addClicked() override;
    void updateClicked() override;
    void removeClicked() override;
    void tabSelected(int index) override;

private:
    PageBindings<DlgTabBar> bindings() const;
};
