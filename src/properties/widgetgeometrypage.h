#pragma once

#include "properties/widgetgeometrypagedata.h"
#include "shell/pagecheck.h"

#include <QSize>

class DlgWidget;

// The Geometry page: the widget's position, size and size limits as numbers.
class WidgetGeometryPage : public WidgetGeometryPageData, public PageCheck
{
    Q_OBJECT

public:
    WidgetGeometryPage(DlgWidget* widget, QWidget* parent, const char* name);
    ~WidgetGeometryPage() override;

    void Apply(DlgWidget* widget);
    // Refuses limits that the dialog file would not read back: a minimum
    // above its maximum, or a maximum below 1.
    QWidget* CheckInput(QString& message) const override;

public slots:
    void SetFixedSize() override;
    void SetVariableSize() override;

private:
    // The limits shown, which a field that holds no number keeps.
    QSize shownMinimum;
    QSize shownMaximum;
};
