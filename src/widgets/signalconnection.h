#pragma once

#include <QString>

// Where the slot of a connection is declared in the generated Data class.
enum ConnectionAccess {
    BaseClass = 0, // the base class already has the slot: nothing is declared
    Protected = 1,
    Public = 2
};

// One connection of a placed widget's signal to a slot of the generated dialog class.
// Its text form is the value of the "Signal" key and the line shown on the mapping page:
// "[Public]  valueChanged --> SetValue  (int)".
struct SignalConnection
{
    SignalConnection() = default;
    SignalConnection(int access, const QString& signal, const QString& slot, const QString& args);

    int access = Protected;
    QString signal; // name without arguments
    QString slot;   // name without arguments
    QString args;   // shared argument list, without parentheses

    QString GetSignal() const;
    QString GetSlot() const;
    // Splits a signature such as "toggled(bool)" into name and arguments.
    void SetSignal(const QString& signature);

    QString ToText() const;
    // Fills the record from a text form; never fails, a malformed line keeps what parsed.
    void FromText(const QString& text);

    static QString AccessWord(int access);
};
