/*
 * Edits one widget through a set of tabs and writes the result back when applied. The constructor
 * builds four fixed pages, asks the widget for more and connects those that have a matching slot
 * to the Apply signal. Apply() then drives the pages, repaints the live widget and tells the
 * observer, which is shared by all dialogs. Install() has to run before the property seam can open
 * this dialog.
 */
#include "properties/widgetpropdialog.h"

#include "properties/propertypages.h"
#include "properties/widgetbitmappage.h"
#include "properties/widgetcolorpage.h"
#include "properties/widgetcommonpage.h"
#include "properties/widgetgeometrypage.h"
#include "properties/widgetvarmappage.h"
#include "shell/prompt.h"
#include "widgets/dlgwidget.h"

#include <QStringList>

namespace {
// Tab titles are shown as given: "&" is no shortcut mark.
QString tabTitle(const QString& title)
{
    // Qt shows "&&" as one "&", so "Colors & Font" becomes "Colors && Font" here and appears as it
    // was written.
    QString shown = title;
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The local static is created on first use, so an observer can be set during start-up whatever the
// order of initialisation. It is empty until then.
WidgetPropDialog::ApplyObserver& applyObserver()
{
    static WidgetPropDialog::ApplyObserver observer;
    return observer;
}
} // namespace

WidgetPropDialog::WidgetPropDialog(DlgWidget* widget, QWidget* parent, const char* name)
    : WidgetPropDialogData(parent, name), edited(widget)
{
    setWindowTitle(QStringLiteral("Widget Properties - ") + widget->GetName());

    mappingPage = new WidgetVarMapPage(widget, this, "Mapping");
    geometryPage = new WidgetGeometryPage(widget, this, "Geometry");
    widgetPage = new WidgetCommonPage(widget, this, "Widget");
    colorPage = new WidgetColorPage(widget, this, "Color");
    AddTab(mappingPage, tabTitle(QStringLiteral("Mapping")));
    AddTab(geometryPage, tabTitle(QStringLiteral("Geometry")));
    AddTab(widgetPage, tabTitle(QStringLiteral("Widget")));
    AddTab(colorPage, tabTitle(QStringLiteral("Colors & Font")));

    QList<QWidget*> pages;
    QStringList titles;
    widget->AddPropertyPages(this, pages, titles);
    for (int i = 0; i < pages.size(); ++i) {
        QWidget* page = pages[i];
        // A type may give fewer titles than pages; a page beyond the last title gets an empty one
        // instead of a read past the end.
        AddTab(page, tabTitle(i < titles.size() ? titles[i] : QString()));
        // A page without the slot is shown but never applied.
        if (page->metaObject()->indexOfSlot("Apply(DlgWidget*)") >= 0)
            connect(this, SIGNAL(Apply(DlgWidget*)), page, SLOT(Apply(DlgWidget*)));
    }

    setCancelButton(QStringLiteral("Cancel"));
    setApplyButton(QStringLiteral("Apply"));
    // The slot and the signal share the name Apply, so qOverload<> is needed to pick the one
    // without arguments.
    connect(this, &TabDialog::applyButtonPressed, this, qOverload<>(&WidgetPropDialog::Apply));
}

WidgetPropDialog::~WidgetPropDialog() = default;

WidgetPropDialog::ApplyObserver WidgetPropDialog::SetApplyObserver(ApplyObserver observer)
{
    ApplyObserver previous = applyObserver();
    applyObserver() = std::move(observer);
    return previous;
}

int WidgetPropDialog::Run(DlgWidget* widget)
{
    // A result of 0 does not mean the widget is unchanged: an Apply before the dialog was
    // cancelled has already written to it.
    WidgetPropDialog dialog(widget, nullptr, "Properties");
    return Prompt::exec(&dialog) == QDialog::Accepted ? 1 : 0;
}

void WidgetPropDialog::Install()
{
    PropertyPages::SetDialogRunner(&WidgetPropDialog::Run);
    PropertyPages::RegisterPage(PropertyPages::WidgetBitmapPage,
                                [](DlgWidget* widget, QWidget* parent, const char* name) -> QWidget* {
                                    return new WidgetBitmapPage(widget, parent, name);
                                });
}

void WidgetPropDialog::Apply()
{
    // Read before the pages write, because afterwards the old name is gone. Repaint and observer
    // come last so that both see the final values.
    const QString nameBefore = edited->GetName();
    mappingPage->Apply(edited);
    geometryPage->Apply(edited);
    widgetPage->Apply(edited);
    colorPage->Apply(edited);
    emit Apply(edited);
    if (QWidget* live = edited->GetWidget())
        live->repaint();
    if (applyObserver())
        applyObserver()(edited, nameBefore);
}
