#pragma once

#include "properties/lineeditpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgLineEdit;
class DlgWidget;

// Text, echo mode, maximum length and frame of a line edit.
class LineEditPage : public LineEditPageData, public PageCheck
{
    Q_OBJECT

public:
    LineEditPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgLineEdit> bindings() const;
};
