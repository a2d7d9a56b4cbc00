#pragma once

#include "properties/pagebindings.h"
#include "properties/pushbuttonpagedata.h"
#include "shell/pagecheck.h"

class DlgPushButton;
class DlgWidget;

// The button fields of a push button and its toggle, default, auto-default
// and menu-button flags.
class PushButtonPage : public PushButtonPageData, public PageCheck
{
    Q_OBJECT

public:
    PushButtonPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgPushButton> bindings() const;
};
