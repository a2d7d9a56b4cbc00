#pragma once

#include "selectors/signalselectdialogdata.h"

#include <QStringList>

#include <functional>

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

    // Why the generated code of the widget's dialog could not take the
    // connection's slot ("is the variable of the widget X"); empty when it can.
    using SlotCheck = std::function<QString(const SignalConnection& connection)>;
    void SetSlotCheck(SlotCheck check) { slotCheck = std::move(check); }

    // Ok takes the slot only when the generated code can use its name;
    // otherwise it says why, and the dialog stays open.
    void accept() override;
    // Why the slot typed could not be taken, as a message; empty when it can.
    // A slot may be typed as the signal list shows signatures, with the
    // signal's arguments or none: it is taken by its name.
    QString SlotRefusal() const;

public slots:
    void SignalChanged(int);
    void SlotChanged(const QString&);

private:
    void UpdateWidgets();
    void ChooseNoSignal();
    // The slot's name in the typed text: the text without an argument list.
    QString TypedSlotName() const;

    SlotCheck slotCheck;
};
