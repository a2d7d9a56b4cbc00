#pragma once

#include "properties/lineeditpagedata.h"
#include "properties/pagebindings.h"

class DlgLineEdit;
class DlgWidget;

// Text, echo mode, maximum length and frame of a line edit.
class LineEditPage : public LineEditPageData
{
    Q_OBJECT

public:
    LineEditPage(DlgWidget* w, QWidget* parent, const char* name);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgLineEdit> bindings();
};
