#pragma once

#include "properties/pagebindings.h"
#include "properties/scrollviewpagedata.h"
#include "shell/pagecheck.h"

class DlgScrollView;
class DlgWidget;

// Resize policy and scroll-bar modes of scroll views and list views.
class ScrollViewPage : public ScrollViewPageData, public PageCheck
{
    Q_OBJECT

public:
    ScrollViewPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgScrollView> bindings() const;
};
