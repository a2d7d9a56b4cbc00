#pragma once

#include "properties/multilineeditpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgMultiLineEdit;
class DlgWidget;

// The text and the read-only, overwrite and auto-update flags of a multi-line edit.
class MultiLineEditPage : public MultiLineEditPageData, public PageCheck
{
    Q_OBJECT

public:
    MultiLineEditPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgMultiLineEdit> bindings() const;
};
