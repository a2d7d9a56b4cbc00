#pragma once

#include "properties/multilineeditpagedata.h"
#include "properties/pagebindings.h"

class DlgMultiLineEdit;
class DlgWidget;

// The text and the read-only, overwrite and auto-update flags of a multi-line edit.
class MultiLineEditPage : public MultiLineEditPageData
{
    Q_OBJECT

public:
    MultiLineEditPage(DlgWidget* w, QWidget* parent, const char* name);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgMultiLineEdit> bindings();
};
