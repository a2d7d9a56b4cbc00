#pragma once

#include "properties/lcdnumberpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgLCDNumber;
class DlgWidget;

// Mode, segment style, digit count and decimal point of an LCD number.
class LCDNumberPage : public LCDNumberPageData, public PageCheck
{
    Q_OBJECT

public:
    LCDNumberPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgLCDNumber> bindings() const;
};
