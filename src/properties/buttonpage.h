/*
 * Declares the plain button's page; its form comes from the data class and its input check from
 * PageCheck.
 */
#pragma once

#include "properties/buttonpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgButton;
class DlgWidget;

// Text, auto-repeat and auto-resize of a plain button.
class ButtonPage : public ButtonPageData, public PageCheck
{
    Q_OBJECT

public:
    ButtonPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);

private:
    // Constructor, CheckInput and Apply share this list.
    PageBindings<DlgButton> bindings() const;
};
