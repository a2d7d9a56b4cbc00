/*
 * Checks how a signal connection is turned into one line of text, "[Access]  signal --> slot
 * (args)", and parsed back. The access numbers 2, 1 and 0 stand for the words Public, Protected
 * and BaseClass. Writing and parsing are tested apart with data rows and then together in a round
 * trip. The remaining tests cover the "name(args)" form, which SetSignal splits and the two
 * getters put together. Parsing works from left to right and keeps what it has read when a later
 * part is malformed, so many rows expect half-filled records.
 */
#include "widgets/signalconnection.h"

#include <QtTest>

// Qt Test runs a slot once for each row of the slot with the same name plus "_data".
class TestSignalConnection : public QObject
{
    Q_OBJECT

private slots:
    void toText_data();
    void toText();
    void fromText_data();
    void fromText();
    void roundTrip();
    void setSignal_data();
    void setSignal();
    void signatures();
};

void TestSignalConnection::toText_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("text");

    QTest::newRow("public with args") << 2 << "valueChanged"
                                      << "SetValue"
                                      << "int"
                                      << "[Public]  valueChanged --> SetValue  (int)";
    QTest::newRow("protected without args") << 1 << "clicked"
                                            << "OnOK"
                                            << ""
                                            << "[Protected]  clicked --> OnOK  ()";
    QTest::newRow("base class") << 0 << "clicked"
                                << "accept"
                                << ""
                                << "[BaseClass]  clicked --> accept  ()";
    // Access 7 has no word, so the brackets stay empty and the rest is written as usual.
    QTest::newRow("unknown access") << 7 << "clicked"
                                    << "x"
                                    << ""
                                    << "[]  clicked --> x  ()";
    // Empty fields keep their separators: two blanks and the arrow's own blank make three on
    // either side of the arrow.
    QTest::newRow("empty record") << 1 << ""
                                  << ""
                                  << ""
                                  << "[Protected]   -->   ()";
}

void TestSignalConnection::toText()
{
    QFETCH(int, access);
    QFETCH(QString, signal);
    QFETCH(QString, slot);
    QFETCH(QString, args);
    QFETCH(QString, text);
    QCOMPARE(SignalConnection(access, signal, slot, args).ToText(), text);
}

void TestSignalConnection::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("access");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("args");

    QTest::newRow("full form") << "[Public]  valueChanged --> SetValue  (int)" << 2 << "valueChanged"
                               << "SetValue"
                               << "int";
    // The blanks around the parts are optional when reading, though ToText writes them.
    QTest::newRow("without blanks") << "[BaseClass]clicked-->accept()" << 0 << "clicked"
                                    << "accept"
                                    << "";
    // The access word is matched without regard to case.
    QTest::newRow("lower-case access word") << "[protected]  clicked --> OnOK  ()" << 1 << "clicked"
                                            << "OnOK"
                                            << "";
    // An unknown word leaves access at its default 1 and does not stop the parsing.
    QTest::newRow("unknown word, rest parsed") << "[Private]  a --> b  (bool)" << 1 << "a"
                                               << "b"
                                               << "bool";
    QTest::newRow("bracket only") << "[Public]" << 2 << ""
                                  << ""
                                  << "";
    // Without the opening bracket nothing is read, although the rest of the line is well formed.
    QTest::newRow("no bracket") << "clicked --> OnOK  ()" << 1 << ""
                                << ""
                                << "";
    // The word counts only once its closing bracket is found, so access stays 1 and not 2.
    QTest::newRow("no closing bracket") << "[Public clicked --> OnOK  ()" << 1 << ""
                                        << ""
                                        << "";
    // The signal's name ends at the arrow; without one only the access is taken.
    QTest::newRow("no arrow") << "[Public]  clicked OnOK  ()" << 2 << ""
                              << ""
                              << "";
    // The arrow was found, so the signal is kept, but a slot name needs the parenthesis that ends
    // it.
    QTest::newRow("no opening parenthesis") << "[Public]  clicked --> OnOK" << 2 << "clicked"
                                            << ""
                                            << "";
    // The slot is complete at the opening parenthesis; arguments that are never closed are
    // dropped.
    QTest::newRow("no closing parenthesis") << "[Public]  toggled --> OnToggle  (bool" << 2 << "toggled"
                                            << "OnToggle"
                                            << "";
    // The split is made at the last opening and the last closing parenthesis. The slot therefore
    // takes in "(a" and the arguments become "b), c".
    QTest::newRow("parenthesised arguments") << "[Public]  s --> t  (a(b), c)" << 2 << "s"
                                             << "t  (a"
                                             << "b), c";
    QTest::newRow("empty") << "" << 1 << ""
                           << ""
                           << "";
}

void TestSignalConnection::fromText()
{
    QFETCH(QString, text);
    // Starts from a default record, so the fields that parsing does not reach show their defaults:
    // access 1 and empty strings.
    SignalConnection connection;
    connection.FromText(text);
    QTEST(connection.access, "access");
    QTEST(connection.signal, "signal");
    QTEST(connection.slot, "slot");
    QTEST(connection.args, "args");
}

// Only lines with the exact spacing of ToText can survive unchanged;
// "[BaseClass]clicked-->accept()" would come back with blanks added.
void TestSignalConnection::roundTrip()
{
    const QString lines[] = {"[Public]  valueChanged --> SetValue  (int)",
                             "[Protected]  clicked --> OnOK  ()",
                             "[BaseClass]  rightButtonClicked --> popup  (QListViewItem*,const QPoint&,int)"};
    for (const QString& line : lines) {
        SignalConnection connection;
        connection.FromText(line);
        QCOMPARE(connection.ToText(), line);
    }
}

void TestSignalConnection::setSignal_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("args");

    QTest::newRow("one argument") << "toggled(bool)"
                                  << "toggled"
                                  << "bool";
    QTest::newRow("no arguments") << "clicked()"
                                  << "clicked"
                                  << "";
    // Without parentheses the whole text is the name and the arguments are cleared.
    QTest::newRow("no parentheses") << "clicked"
                                    << "clicked"
                                    << "";
    QTest::newRow("several") << "rightButtonClicked(QListViewItem*,const QPoint&,int)"
                             << "rightButtonClicked"
                             << "QListViewItem*,const QPoint&,int";
}

void TestSignalConnection::setSignal()
{
    QFETCH(QString, signature);
    // The old values make leftovers visible: for "clicked" the arguments must become empty and not
    // stay "old args". The slot must not change.
    SignalConnection connection(2, "old", "slot", "old args");
    connection.SetSignal(signature);
    QTEST(connection.signal, "signal");
    QTEST(connection.args, "args");
    QCOMPARE(connection.slot, QString("slot"));
}

// Both signatures use the same argument list, the signal's. The default access checked last is the
// one the fromText rows rely on.
void TestSignalConnection::signatures()
{
    const SignalConnection connection(2, "valueChanged", "SetValue", "int");
    QCOMPARE(connection.GetSignal(), QString("valueChanged(int)"));
    QCOMPARE(connection.GetSlot(), QString("SetValue(int)"));
    QCOMPARE(SignalConnection().access, 1);
}

QTEST_MAIN(TestSignalConnection)
#include "tst_signalconnection.moc"
