#pragma once

#include "properties/widgetbitmappagedata.h"

class DlgWidget;

// The Bitmap page: the seven background-bitmap settings of a widget, and the
// bitmap shown on the live widget once applied.
class WidgetBitmapPage : public WidgetBitmapPageData
{
    Q_OBJECT

public:
    WidgetBitmapPage(DlgWidget* widget, QWidget* parent, const char* name);
    ~WidgetBitmapPage() override;

public slots:
    void Apply(DlgWidget* widget);
    void BrowseBitmap() override;
    void UseBitmap(bool on) override;
    void LoadFromData(bool on) override;
};
