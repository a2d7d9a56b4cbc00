/*
 * Ties the label form to a DlgLabel: the constructor loads the widget, CheckInput tests the input
 * and Apply stores it, all through bindings().
 */
#pragma once

#include "properties/labelpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgLabel;
class DlgWidget;

// Text, alignment, auto-resize and margin of a label.
class LabelPage : public LabelPageData, public PageCheck
{
    Q_OBJECT

public:
    LabelPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgLabel> bindings() const;
};
