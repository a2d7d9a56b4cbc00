/*
 * Checks the functions that turn the enumeration values of dialog documents into names and back,
 * together with small helpers for lists, trees and widgets. A table of writer and reader pairs,
 * looked up by a short key, lets the data rows name the function they test. One test covers the
 * writers, one the readers, and a third runs over the table to check that written names read back
 * to the same value. Unknown input matters as much as known names, since the fallback differs from
 * one enumeration to the next.
 */
#include "documents/enumnames.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

using Writer = std::function<QString(int)>;
using Reader = std::function<int(const QString&)>;

// Pairs the two directions of one enumeration. The reader may be empty, so check it before calling
// it.
struct EnumTable
{
    Writer write;
    Reader read;
};

// Built on the first call and shared afterwards. QHash has no fixed order, so nothing may depend
// on the sequence of its keys.
const QHash<QString, EnumTable>& tables()
{
    static const QHash<QString, EnumTable> t = {
        {"focus", {FocusPolicyToString, StringToFocusPolicy}},
        {"background", {BackgroundModeToString, StringToBackgroundMode}},
        {"propagation", {PropagationModeToString, StringToPropagationMode}},
        {"stylehint", {StyleHintToString, StringToStyleHint}},
        {"weight", {WeightToString, nullptr}},
        {"charset", {CharSetToString, StringToCharSet}},
        {"segment", {SegmentStyleToString, StringToSegmentStyle}},
        {"echo", {EchoModeToString, StringToEchoMode}},
        {"tickH", {[](int v) { return TickSettingToString(0, v); }, StringToTickSetting}},
        {"tickV", {[](int v) { return TickSettingToString(1, v); }, StringToTickSetting}},
        {"tick2", {[](int v) { return TickSettingToString(2, v); }, StringToTickSetting}},
        {"tabshape", {TabShapeToString, StringToTabShape}},
        {"resize", {ResizePolicyToString, StringToResizePolicy}},
        {"scrollbar", {ScrollBarModeToString, StringToScrollBarMode}},
        {"widthmode", {WidthModeToString, StringToWidthMode}},
    };
    return t;
}

} // namespace

class TestEnumNames : public QObject
{
    Q_OBJECT

private slots:
    void writers_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        // Puts table and value into the row's tag, so a failure names the case, such as "focus 4".
        auto row = [](const char* table, int value, const char* name) {
            QTest::addRow("%s %d", table, value) << QString(table) << value << QString(name);
        };
        row("focus", 0, "NoFocus");
        row("focus", 1, "TabFocus");
        row("focus", 2, "ClickFocus");
        row("focus", 3, "StrongFocus");
        // Values outside the enumeration give an empty name here, with no default put in their
        // place.
        row("focus", 4, "");
        row("focus", -1, "");
        // The position in the array is the value: PaletteBackground stands at index 4, so 4 must
        // write that name.
        const char* modes[] = {"FixedColor",        "FixedPixmap",  "NoBackground",    "PaletteForeground",
                               "PaletteBackground", "PaletteLight", "PaletteMidlight", "PaletteDark",
                               "PaletteMid",        "PaletteText",  "PaletteBase"};
        for (int i = 0; i < 11; ++i)
            row("background", i, modes[i]);
        row("background", 11, "");
        row("propagation", 0, "NoChildren");
        row("propagation", 1, "AllChildren");
        row("propagation", 2, "SameFont");
        row("propagation", 3, "");
        row("stylehint", 0, "Helvetica");
        row("stylehint", 1, "Times");
        row("stylehint", 2, "Courier");
        row("stylehint", 3, "Old English");
        row("stylehint", 4, "System");
        row("stylehint", 5, "Any Style");
        // Unlike focus or background, an unknown style hint is written as the name of value 0.
        row("stylehint", 6, "Helvetica");
        row("stylehint", -2, "Helvetica");
        row("weight", 25, "Light");
        row("weight", 50, "Normal");
        row("weight", 63, "DemiBold");
        row("weight", 75, "Bold");
        row("weight", 87, "Black");
        // Weights between the named ones are written as plain numbers, so none is rounded to a
        // neighbour: 51 stays "51" and does not become "Normal".
        row("weight", 40, "40");
        row("weight", 51, "51");
        row("weight", 0, "0");
        row("charset", 0, "Latin1");
        row("charset", 1, "Any Char Set");
        // From 2 to 9 the number in the name equals the value. Outside that run it does not: 0 is
        // Latin1 and 10 is KOI8R.
        for (int n = 2; n <= 9; ++n)
            QTest::addRow("charset %d", n) << QString("charset") << n << QString("Latin%1").arg(n);
        row("charset", 10, "KOI8R");
        row("charset", 11, "");
        row("segment", 0, "Outline");
        row("segment", 1, "Filled");
        row("segment", 2, "Flat");
        row("segment", 3, "Outline");
        row("segment", -1, "Outline");
        row("echo", 0, "Normal");
        row("echo", 1, "NoEcho");
        row("echo", 2, "Password");
        row("echo", 3, "Normal");
        row("tickH", 0, "NoMarks");
        row("tickH", 1, "Above");
        row("tickH", 2, "Below");
        row("tickH", 3, "Both");
        row("tickH", 4, "NoMarks");
        // The first argument of TickSettingToString selects the wording: with 0, the value 1 is
        // "Above"; with 1, it is "Left".
        row("tickV", 0, "NoMarks");
        row("tickV", 1, "Left");
        row("tickV", 2, "Right");
        row("tickV", 3, "Both");
        // With 2 as the first argument the one-sided settings have no name and fall back to
        // NoMarks; only 3 keeps a name of its own.
        row("tick2", 1, "NoMarks");
        row("tick2", 2, "NoMarks");
        row("tick2", 3, "Both");
        row("tabshape", 0, "RoundedAbove");
        row("tabshape", 1, "RoundedBelow");
        row("tabshape", 2, "TriangularAbove");
        row("tabshape", 3, "TriangularBelow");
        row("tabshape", 4, "");
        row("resize", 0, "Default");
        row("resize", 1, "Manual");
        row("resize", 2, "AutoOne");
        row("resize", 3, "");
        row("scrollbar", 0, "Auto");
        row("scrollbar", 1, "AlwaysOff");
        row("scrollbar", 2, "AlwaysOn");
        row("scrollbar", 3, "");
        row("widthmode", 0, "Manual");
        row("widthmode", 1, "Maximum");
        row("widthmode", 2, "");
    }

    void writers()
    {
        QFETCH(QString, table);
        QFETCH(int, value);
        QFETCH(QString, name);
        // A key missing from the table would yield an empty std::function, and calling that
        // throws, so the keys in the rows must match those in tables().
        QCOMPARE(tables().value(table).write(value), name);
    }

    void readers_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        auto row = [](const char* table, const char* name, int value) {
            QTest::addRow("%s '%s'", table, name) << QString(table) << QString(name) << value;
        };
        row("focus", "NoFocus", 0);
        row("focus", "TabFocus", 1);
        row("focus", "ClickFocus", 2);
        row("focus", "StrongFocus", 3);
        // Names are matched case-sensitively; a different spelling counts as unknown and gives 0.
        row("focus", "strongfocus", 0);
        row("focus", "", 0);
        row("background", "FixedColor", 0);
        row("background", "FixedPixmap", 1);
        row("background", "NoBackground", 2);
        row("background", "PaletteMidlight", 6);
        row("background", "PaletteBase", 10);
        // The fallback for backgrounds is 4, PaletteBackground, and not the first value.
        row("background", "Unknown", 4);
        row("background", "", 4);
        row("propagation", "NoChildren", 0);
        row("propagation", "AllChildren", 1);
        row("propagation", "SameFont", 2);
        // SamePalette reads as the same value as SameFont, though the writer only ever produces
        // SameFont for 2.
        row("propagation", "SamePalette", 2);
        row("propagation", "samefont", 0);
        row("stylehint", "Helvetica", 0);
        // Style hints accept a second name, here "Sans Serif" for Helvetica. "AnyStyle" without
        // the space is not among them and falls back to 0.
        row("stylehint", "Sans Serif", 0);
        row("stylehint", "Times", 1);
        row("stylehint", "Serif", 1);
        row("stylehint", "Courier", 2);
        row("stylehint", "Type Writer", 2);
        row("stylehint", "Old English", 3);
        row("stylehint", "Decorative", 3);
        row("stylehint", "System", 4);
        row("stylehint", "Any Style", 5);
        row("stylehint", "AnyStyle", 0);
        row("stylehint", "", 0);
        row("charset", "Latin1", 0);
        row("charset", "ISO_8859_1", 0);
        row("charset", "Any Char Set", 1);
        row("charset", "KOI8R", 10);
        // Value 10 belongs to KOI8R, so Latin10 must not be turned into a number by its digits; it
        // is unknown and gives Latin1.
        row("charset", "Latin10", 0);
        row("charset", "latin2", 0);
        row("segment", "Outline", 0);
        row("segment", "Filled", 1);
        row("segment", "Flat", 2);
        row("segment", "flat", 0);
        row("echo", "Normal", 0);
        row("echo", "NoEcho", 1);
        row("echo", "Password", 2);
        row("echo", "password", 0);
        row("tickH", "NoMarks", 0);
        row("tickH", "Above", 1);
        // Both orientations share one reader, so "Left" and "Above" both give 1 whatever the
        // slider's direction.
        row("tickH", "Left", 1);
        row("tickH", "Below", 2);
        row("tickH", "Right", 2);
        row("tickH", "Both", 3);
        row("tickH", "Neither", 0);
        row("tabshape", "RoundedAbove", 0);
        row("tabshape", "RoundedBelow", 1);
        row("tabshape", "TriangularAbove", 2);
        row("tabshape", "TriangularBelow", 3);
        row("tabshape", "Round", 0);
        row("resize", "Default", 0);
        row("resize", "Manual", 1);
        row("resize", "AutoOne", 2);
        // Only the full name counts: "Auto" is no shorthand for AutoOne and reads as Default.
        row("resize", "Auto", 0);
        row("scrollbar", "Auto", 0);
        row("scrollbar", "AlwaysOff", 1);
        row("scrollbar", "AlwaysOn", 2);
        row("scrollbar", "Never", 0);
        row("widthmode", "Manual", 0);
        row("widthmode", "Maximum", 1);
        // Width modes fall back to 1, Maximum, even for an empty name.
        row("widthmode", "Unknown", 1);
        row("widthmode", "", 1);
    }

    void readers()
    {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(int, value);
        QCOMPARE(tables().value(table).read(name), value);
    }

    // The ISO_8859_n spelling is accepted for reading beside Latinn, and both must give n. The
    // writers produce only the Latin form.
    void charSetAliases()
    {
        for (int n = 2; n <= 9; ++n) {
            QCOMPARE(StringToCharSet(QString("Latin%1").arg(n)), n);
            QCOMPARE(StringToCharSet(QString("ISO_8859_%1").arg(n)), n);
        }
    }

    void everyWrittenNameReadsBack()
    {
        // Writers and readers agree for every value that has a name.
        for (const QString& key : tables().keys()) {
            // value() returns a copy; binding it to a const reference keeps that copy alive until
            // the end of the loop body.
            const EnumTable& t = tables().value(key);
            // The weight table has no reader and is passed over.
            if (!t.read)
                continue;
            // -99 lies outside the enumerations, so this is the text an unknown value gets: empty
            // for some tables, a default name for others.
            const QString fallback = t.write(-99);
            // The longest list of names runs from 0 to 10, so 11 takes in at least one value
            // beyond each enumeration.
            for (int v = 0; v <= 11; ++v) {
                // For stylehint the value 6 writes "Helvetica", which reads back as 0, so it has
                // to be skipped. Value 0 writes the same text but owns it, which is why the
                // fallback comparison leaves 0 out.
                const QString name = t.write(v);
                // Values without a name of their own give the fallback text.
                if (name.isEmpty() || key == "tick2" || (v != 0 && name == fallback))
                    continue;
                QCOMPARE(t.read(name), v);
            }
        }
    }

    // The function hands out a reference to one shared list. Calling it repeatedly must neither
    // create another list nor append the three slots again.
    void dialogSlotList()
    {
        QStringList& first = DialogSlotList();
        QCOMPARE(first, QStringList({"done(int)", "accept()", "reject()"}));
        QStringList& again = DialogSlotList();
        DialogSlotList();
        QCOMPARE(&first, &again);
        QCOMPARE(again.size(), 3);
    }

    void appendStrList()
    {
        QStringList list{"a()"};
        AppendStrList(list, {"b()", "c(int)"});
        QCOMPARE(list, QStringList({"a()", "b()", "c(int)"}));
        // Source and destination are the same list here: the three entries must be appended once,
        // giving six, while the list grows under its own source.
        AppendStrList(list, list);
        QCOMPARE(list.size(), 6);
        AppendStrList(list, {});
        QCOMPARE(list.size(), 6);
    }

    // The copies replace the destination's content instead of adding to it; "old" is gone after
    // the first one.
    void listCopies()
    {
        QListWidget source, destination;
        source.addItems({"one", "two", "three"});
        destination.addItems({"old"});
        CopyListBoxItems(&source, &destination);
        QCOMPARE(destination.count(), 3);
        QCOMPARE(destination.item(2)->text(), QString("three"));

        QComboBox combo;
        combo.addItems({"x", "y"});
        CopyComboItemsToList(&combo, &destination);
        QCOMPARE(destination.count(), 2);
        QCOMPARE(destination.item(0)->text(), QString("x"));

        // The argument order is reversed here: the combo box comes first and is the destination,
        // whereas the two calls above take the source first.
        CopyListToComboItems(&combo, &source);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(1), QString("two"));

        QListWidget empty;
        // Copying from an empty list empties the destination, here the list that served as the
        // source before.
        CopyListBoxItems(&empty, &source);
        QCOMPARE(source.count(), 0);
    }

    // The count covers the given item and the siblings after it, without descending into children.
    // From a it is 3 (a, b, c), although b has two children; from b it is 2. A null item counts as
    // 0.
    void countListNodes()
    {
        QCOMPARE(CountListNodes(nullptr), 0);
        QTreeWidget tree;
        auto* a = new QTreeWidgetItem(&tree, {"a"});
        auto* b = new QTreeWidgetItem(&tree, {"b"});
        // The tree takes ownership of items created with it as parent, so they need no deleting.
        new QTreeWidgetItem(&tree, {"c"});
        auto* child = new QTreeWidgetItem(b, {"b1"});
        new QTreeWidgetItem(b, {"b2"});
        QCOMPARE(CountListNodes(a), 3);
        QCOMPARE(CountListNodes(b), 2);
        QCOMPARE(CountListNodes(child), 2);
    }

    void widgetHelpers()
    {
        QWidget top;
        top.setGeometry(50, 60, 300, 200);
        QWidget* child = new QWidget(&top);
        child->setGeometry(10, 20, 30, 40);
        top.show();
        SetWidgetVisible(child, false);
        // isHidden reports the widget's own state, whereas isVisible would also depend on whether
        // the parent is on screen.
        QVERIFY(child->isHidden());
        SetWidgetVisible(child, true);
        QVERIFY(!child->isHidden());
        const QRect r = WidgetRect(child);
        QCOMPARE(r.size(), QSize(30, 40));
        QCOMPARE(r.topLeft(), child->mapToGlobal(QPoint(0, 0)));
        // The rectangle is in screen coordinates. Subtracting the parent's origin leaves the
        // child's offset of 10,20, wherever the window system has put the window.
        QCOMPARE(r.topLeft() - top.mapToGlobal(QPoint(0, 0)), QPoint(10, 20));
    }
};

QTEST_MAIN(TestEnumNames)
#include "tst_enumnames.moc"
