#pragma once

#include "properties/widgetcommonpagedata.h"
#include "shell/pagecheck.h"

class DlgWidget;

// The Widget page: the widget's name, caption, focus policy, background mode
// and font and palette propagation, in the old toolkit's values.
class WidgetCommonPage : public WidgetCommonPageData, public PageCheck
{
    Q_OBJECT

public:
    WidgetCommonPage(DlgWidget* widget, QWidget* parent, const char* name);
    ~WidgetCommonPage() override;

    void Apply(DlgWidget* widget);
    // A new name must be a C++ identifier, and one that the generated code
    // can name a widget without a variable after.
    QWidget* CheckInput(QString& message) const override;

    // The caption is shown only while editing: no file key or generated
    // statement holds it, so the model keeps it beside its saved values.
    static QString Caption(const DlgWidget* widget);

private:
    DlgWidget* edited;
    // The name the page showed, which may stay as it is.
    QString shownName;
};
