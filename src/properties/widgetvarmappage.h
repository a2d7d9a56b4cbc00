#pragma once

#include "properties/propertypages.h"
#include "properties/widgetvarmappagedata.h"
#include "shell/pagecheck.h"

#include <QStringList>

class DlgWidget;
class SignalSelectDialog;
struct SignalConnection;

// The Mapping page: the widget's member variable and its signal-slot
// connections, edited on the page's own copy until the dialog applies it.
class WidgetVarMapPage : public WidgetVarMapPageData, public PageCheck
{
    Q_OBJECT

public:
    WidgetVarMapPage(DlgWidget* widget, QWidget* parent, const char* name);
    ~WidgetVarMapPage() override;

    void Apply(DlgWidget* widget);
    // The generated code must be able to name the widget as the page has
    // it: by its variable, or without one by its name.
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
    // The names of the dialog's generated code, with this widget as the page has it.
    PropertyPages::DialogCodeNames PendingCodeNames() const;
    // Why the widget could not be named as the page has it; empty when it can.
    QString NameRefusal() const;
    // Why the dialog could not declare the connection's slot; a phrase.
    QString SlotProblem(const SignalConnection& connection) const;
    // Runs the selector, checking the slot it takes.
    int RunSelector(SignalSelectDialog& dialog);

    DlgWidget* edited;
    QStringList signalList;
};
