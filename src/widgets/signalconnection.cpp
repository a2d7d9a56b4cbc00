/*
 * Stores one signal-to-slot connection and converts it to and from a single line of text. The
 * signal and slot names are kept bare and share one argument list, which GetSignal and GetSlot put
 * back in parentheses. ToText and FromText must agree on the layout, since one reads what the
 * other writes.
 */
#include "widgets/signalconnection.h"

SignalConnection::SignalConnection(int access, const QString& signal, const QString& slot,
                                   const QString& args)
    : access(access), signal(signal), slot(slot), args(args)
{
}

QString SignalConnection::GetSignal() const
{
    return signal + "(" + args + ")";
}

QString SignalConnection::GetSlot() const
{
    return slot + "(" + args + ")";
}

// For "toggled(bool)" the parentheses are at 7 and 12, so args becomes "bool" and signal
// "toggled". Since args is shared, this also changes what GetSlot returns.
void SignalConnection::SetSignal(const QString& signature)
{
    const int open = signature.indexOf('(');
    const int close = signature.lastIndexOf(')');
    if (open >= 0 && close > open) {
        args = signature.mid(open + 1, close - open - 1);
        signal = signature.left(open) + signature.mid(close + 1);
    } else {
        signal = signature;
        args.clear();
    }
}

QString SignalConnection::AccessWord(int access)
{
    switch (access) {
    case BaseClass:
        return QStringLiteral("BaseClass");
    case Protected:
        return QStringLiteral("Protected");
    case Public:
        return QStringLiteral("Public");
    default:
        return QString();
    }
}

QString SignalConnection::ToText() const
{
    return "[" + AccessWord(access) + "]  " + signal + " --> " + slot + "  (" + args + ")";
}

void SignalConnection::FromText(const QString& text)
{
    // An unknown or empty access word leaves this default standing.
    access = Protected;
    signal.clear();
    slot.clear();

    if (!text.startsWith('['))
        return;
    const int bracket = text.lastIndexOf(']');
    if (bracket < 0)
        return;
    const QString word = text.mid(1, bracket - 1);
    if (word == "Protected")
        access = Protected;
    else if (word == "Public")
        access = Public;
    else if (word == "BaseClass")
        access = BaseClass;

    const int arrow = text.lastIndexOf("-->");
    if (arrow <= bracket)
        return;
    // In "[Public]  valueChanged --> SetValue  (int)" the bracket is at 7 and the arrow at 23, so
    // the 15 characters between them are trimmed to "valueChanged".
    signal = text.mid(bracket + 1, arrow - bracket - 1).trimmed();

    const int open = text.lastIndexOf('(');
    // A parenthesis before the end of the arrow cannot open the argument list that follows the
    // slot.
    if (open < arrow + 3)
        return;
    slot = text.mid(arrow + 3, open - arrow - 3).trimmed();

    const int close = text.lastIndexOf(')');
    if (close <= open)
        return;
    args = text.mid(open + 1, close - open - 1).trimmed();
}
