#pragma once

#include "properties/widgetgeometrypagedata.h"

class DlgWidget;

// The Geometry page: the widget's position, size and size limits as numbers.
class WidgetGeometryPage : public WidgetGeometryPageData
{
    Q_OBJECT

public:
    WidgetGeometryPage(DlgWidget* widget, QWidget* parent, const char* name);
    ~WidgetGeometryPage() override;

    void Apply(DlgWidget* widget);

public slots:
    void SetFixedSize() override;
    void SetVariableSize() override;
};
