#pragma once

#include "properties/widgetpropdialogdata.h"

#include <functional>

class DlgWidget;
class WidgetColorPage;
class WidgetCommonPage;
class WidgetGeometryPage;
class WidgetVarMapPage;

// The property dialog of one placed widget: four fixed pages, then the pages
// the widget's type appends. Applying runs the fixed pages, then the appended
// ones in their order, so a later page wins where two set one value.
class WidgetPropDialog : public WidgetPropDialogData
{
    Q_OBJECT

public:
    WidgetPropDialog(DlgWidget* widget, QWidget* parent = nullptr, const char* name = nullptr);
    ~WidgetPropDialog() override;

    // Told after every apply, with the widget's name before it: the editor
    // files a renamed widget at once and notes the change.
    using ApplyObserver = std::function<void(DlgWidget* widget, const QString& nameBefore)>;
    static ApplyObserver SetApplyObserver(ApplyObserver observer);

    // Runs the dialog modally for a widget: 1 after OK, 0 otherwise.
    static int Run(DlgWidget* widget);
    // Installs Run as the property seam's dialog runner and registers the Bitmap page.
    static void Install();

public slots:
    virtual void Apply();

signals:
    void Apply(DlgWidget* widget);

private:
    DlgWidget* edited;
    WidgetVarMapPage* mappingPage;
    WidgetGeometryPage* geometryPage;
    WidgetCommonPage* widgetPage;
    WidgetColorPage* colorPage;
};
