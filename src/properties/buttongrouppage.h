/*
 * Declares the page that edits a button group, built on a separate form class.
 */
#pragma once

#include "properties/buttongrouppagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgButtonGroup;
class DlgGroupBox;
class DlgWidget;

// Title, title alignment and exclusiveness of a button group.
class ButtonGroupPage : public ButtonGroupPageData, public PageCheck
{
    Q_OBJECT

public:
    ButtonGroupPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    // The page declares no field for the widget, so the caller passes it again.
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgGroupBox> bindings() const;
};
