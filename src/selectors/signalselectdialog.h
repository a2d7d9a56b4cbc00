#pragma once

#include "selectors/signalselectdialogdata.h"

#include <QStringList>

struct SignalConnection;

// Defines one connection of a placed widget: one of its signals, the slot of
// the generated dialog class and the slot's access.
class SignalSelectDialog : public SignalSelectDialogData
{
    Q_OBJECT

public:
    explicit SignalSelectDialog(const QStringList* signalList, QWidget* parent = nullptr,
                                const char* name = nullptr);
    ~SignalSelectDialog() override;

    void SetConnection(const SignalConnection& connection);
    void GetConnection(SignalConnection& connection) const;

    // A slot name the generated code can declare: a C++ identifier.
    static bool IsSlotName(const QString& text);

public slots:
    void SignalChanged(int);
    void SlotChanged(const QString&);

private:
    void UpdateWidgets();
    void ChooseNoSignal();
};
