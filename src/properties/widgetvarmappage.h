#pragma once

#include "properties/widgetvarmappagedata.h"
#include "shell/pagecheck.h"

#include <QStringList>

class DlgWidget;

// The Mapping page: the widget's member variable and its signal-slot
// connections, edited on the page's own copy until the dialog applies it.
class WidgetVarMapPage : public WidgetVarMapPageData, public PageCheck
{
    Q_OBJECT

public:
    WidgetVarMapPage(DlgWidget* widget, QWidget* parent, const char* name);
    ~WidgetVarMapPage() override;

    void Apply(DlgWidget* widget);
    // A mapped variable's name must be a name the generated code can declare.
    QWidget* CheckInput(QString& message) const override;

public slots:
    void Update();
    void SignalChanged(int);
    void SignalSelected(int index);
    void AddSignal();
    void ModifySignal();
    void DeleteSignal();

private:
    // Inserts a line before the first line that is not smaller, byte by byte.
    void InsertSorted(const QString& line);

    QStringList signalList;
};
