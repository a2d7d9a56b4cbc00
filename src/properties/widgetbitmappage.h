#pragma once

#include "properties/widgetbitmappagedata.h"
#include "shell/pagecheck.h"

class DlgWidget;

// The Bitmap page: the seven background-bitmap settings of a widget, and the
// bitmap shown on the live widget once applied.
class WidgetBitmapPage : public WidgetBitmapPageData, public PageCheck
{
    Q_OBJECT

public:
    WidgetBitmapPage(DlgWidget* widget, QWidget* parent, const char* name);
    ~WidgetBitmapPage() override;

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* widget);
    void BrowseBitmap() override;
    void UseBitmap(bool on) override;
    void LoadFromData(bool on) override;

private:
    // Why the settings shown cannot be applied, with the control to mend in
    // *control; empty when they can.
    QString Refusal(QWidget** control) const;

    DlgWidget* edited;
    bool usedBefore = false; // the widget showed a bitmap when the page was made
    QString fileBefore;      // and this was its file
};
