/*
 * Checks the text that values take inside a dialog file, in both directions: a value is streamed
 * out and compared with literal text, then literal text is streamed in and compared with the
 * value. The small write and read templates carry the geometry, colour, palette and font cases,
 * while booleans go through ReadBool and WriteBool. The later tests move up a level: one sends a
 * font through a whole dialog load and save, another checks the guards that refuse text a braced
 * value cannot hold. A slot ending in _data fills a table, and Qt Test runs the slot of the same
 * name once for each row.
 */
#include "documents/dialog.h"
#include "documents/dlgvalues.h"
#include "documents/propertyforms.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Uses whatever operator<< the type has. The flush before the return makes sure that text holds
// everything streamed into it.
template <typename T> QString write(const T& value)
{
    QString text;
    QTextStream s(&text);
    s << value;
    s.flush();
    return text;
}

// The caller may pass a starting value, which shows whether operator>> really assigns when the
// text holds nothing usable.
template <typename T> T read(const QString& text, T value = T())
{
    // QTextStream wants a pointer to a string it could modify, so the const argument is copied.
    // The copy has to outlive the stream.
    QString copy = text;
    QTextStream s(&copy, QIODevice::ReadOnly);
    s >> value;
    return value;
}

// Gives all seven roles one colour. The group then writes as one number repeated seven times,
// which makes the groups of a palette easy to tell apart.
DlgColorGroup uniformGroup(const QColor& c)
{
    return DlgColorGroup(c, c, c, c, c, c, c);
}

} // namespace

class TestValueForms : public QObject
{
    Q_OBJECT

private slots:
    void geometryForms_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        // The two-point constructor of QRect includes both corners, so the width is 109 - 10 + 1 =
        // 100 and the height 49 - 20 + 1 = 30. The file form stores the size, not the second
        // corner.
        QTest::newRow("corners 10,20-109,49") << QRect(QPoint(10, 20), QPoint(109, 49)) << "10 20 100 30";
        QTest::newRow("negative origin") << QRect(-5, -7, 1, 1) << "-5 -7 1 1";
        QTest::newRow("empty") << QRect(0, 0, 0, 0) << "0 0 0 0";
    }

    void geometryForms()
    {
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QCOMPARE(write(rect), text);
        QCOMPARE(read<QRect>(text), rect);
    }

    void sizeAndPoint()
    {
        QCOMPARE(write(QSize(100, 30)), QString("100 30"));
        QCOMPARE(write(QPoint(5, -3)), QString("5 -3"));
        QCOMPARE(read<QSize>("100 30"), QSize(100, 30));
        QCOMPARE(read<QPoint>("5 -3"), QPoint(5, -3));
        // The upper limit itself passes through unchanged; clamping begins above it.
        QCOMPARE(read<QSize>("32767 32767"), QSize(32767, 32767));
        // Coordinates are 16-bit: larger numbers stop at the limits instead of wrapping.
        QCOMPARE(read<QSize>("100000 -100000"), QSize(32767, -32768));
    }

    void malformedNumbersAreTolerated()
    {
        // Only two numbers: accepted, the rest reads as 0.
        QCOMPARE(read<QRect>("10 20"), QRect(10, 20, 0, 0));
        // With no numbers at all the four fields read as 0, the same rule as for the two missing
        // ones above.
        QCOMPARE(read<QRect>(""), QRect(0, 0, 0, 0));
        // Starting from -1 -1 proves that unreadable text overwrites the old value with 0 instead
        // of leaving it alone.
        QCOMPARE(read<QSize>("abc", QSize(-1, -1)), QSize(0, 0));
        // Text after the last item is ignored.
        QCOMPARE(read<QPoint>("1 2 3 4"), QPoint(1, 2));
    }

    void colourPacking_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<uint>("packed");
        // Red sits in the low byte, blue in the third.
        QTest::newRow("white") << QColor(255, 255, 255) << 16777215u;
        QTest::newRow("black") << QColor(0, 0, 0) << 0u;
        QTest::newRow("red") << QColor(255, 0, 0) << 255u;
        QTest::newRow("green") << QColor(0, 255, 0) << 65280u;
        QTest::newRow("blue") << QColor(0, 0, 255) << 16711680u;
        // Three different bytes expose any swap of channels: 0x12 stays in the low byte, 0x34
        // moves up 8 bits and 0x56 moves up 16, which gives 0x563412. The number therefore reads
        // in the reverse order of the constructor's arguments.
        QTest::newRow("mixed") << QColor(0x12, 0x34, 0x56) << 0x563412u;
    }

    void colourPacking()
    {
        QFETCH(QColor, color);
        QFETCH(uint, packed);
        // Each row is checked both ways, so packing and unpacking have to be exact inverses for
        // these colours.
        QCOMPARE(PackColor(color), packed);
        QCOMPARE(UnpackColor(packed), color);
    }

    void colourGroupForm()
    {
        QCOMPARE(write(uniformGroup(Qt::white)),
                 QString("16777215 16777215 16777215 16777215 16777215 16777215 16777215"));
        QCOMPARE(write(uniformGroup(Qt::black)), QString("0 0 0 0 0 0 0"));
        // A colour with red n and nothing else packs to the number n. The seven values therefore
        // show the position of each role in the text, and the accessors below show that reading
        // puts each number back into the same role.
        const DlgColorGroup group(QColor(1, 0, 0), QColor(2, 0, 0), QColor(3, 0, 0), QColor(4, 0, 0),
                                  QColor(5, 0, 0), QColor(6, 0, 0), QColor(7, 0, 0));
        QCOMPARE(write(group), QString("1 2 3 4 5 6 7"));
        const DlgColorGroup back = read<DlgColorGroup>("1 2 3 4 5 6 7");
        QCOMPARE(back.foreground(), QColor(1, 0, 0));
        QCOMPARE(back.background(), QColor(2, 0, 0));
        QCOMPARE(back.light(), QColor(3, 0, 0));
        QCOMPARE(back.dark(), QColor(4, 0, 0));
        QCOMPARE(back.mid(), QColor(5, 0, 0));
        QCOMPARE(back.text(), QColor(6, 0, 0));
        QCOMPARE(back.base(), QColor(7, 0, 0));
        // The top eight bits of a number are not part of the colour.
        QCOMPARE(read<DlgColorGroup>("4278190335").foreground(), QColor(255, 0, 0));
    }

    void paletteForm()
    {
        // The groups are passed as normal, disabled and active, and are written in that order.
        // Seven numbers for each of three groups make the 21 checked below.
        const DlgPalette palette(uniformGroup(QColor(1, 0, 0)), uniformGroup(QColor(2, 0, 0)),
                                 uniformGroup(QColor(3, 0, 0)));
        const QString text = write(palette);
        QCOMPARE(text, QString("1 1 1 1 1 1 1 2 2 2 2 2 2 2 3 3 3 3 3 3 3"));
        QCOMPARE(text.split(' ').size(), 21);
        const DlgPalette back = read<DlgPalette>(text);
        QCOMPARE(back.normal(), uniformGroup(QColor(1, 0, 0)));
        QCOMPARE(back.disabled(), uniformGroup(QColor(2, 0, 0)));
        QCOMPARE(back.active(), uniformGroup(QColor(3, 0, 0)));
        QVERIFY(back == palette);
        // The standard palette is compared with itself after a round trip, so this test does not
        // depend on its actual colours.
        const DlgPalette standard = DlgPalette::standard();
        QCOMPARE(read<DlgPalette>(write(standard)), standard);
        QCOMPARE(write(standard).split(' ').size(), 21);
    }

    // The text form is the family in double quotes, then point size, weight, italic, underline,
    // strike-out, fixed pitch, style hint and character set. Flags are written as 1 or 0.
    void fontForm_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("strikeOut");
        QTest::addColumn<bool>("fixedPitch");
        QTest::addColumn<int>("styleHint");
        QTest::addColumn<int>("charSet");
        QTest::addColumn<QString>("text");
        QTest::newRow("courier") << "courier" << 14 << 75 << true << false << false << true << 2 << 0
                                 << "\"courier\" 14 75 1 0 0 1 2 0";
        QTest::newRow("three words") << "new century schoolbook" << 12 << 50 << false << true << true << false
                                     << 1 << 10 << "\"new century schoolbook\" 12 50 0 1 1 0 1 10";
        // An empty family still writes its pair of quotes. They hold its place, so that 10 is read
        // as the point size.
        QTest::newRow("empty family")
            << "" << 10 << 25 << false << false << false << false << 0 << 2 << "\"\" 10 25 0 0 0 0 0 2";
    }

    void fontForm()
    {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(bool, strikeOut);
        QFETCH(bool, fixedPitch);
        QFETCH(int, styleHint);
        QFETCH(int, charSet);
        QFETCH(QString, text);
        // The constructor takes four of the nine values; the other five are plain members set
        // afterwards.
        DlgFont font(family, pointSize, weight, italic);
        font.underline = underline;
        font.strikeOut = strikeOut;
        font.fixedPitch = fixedPitch;
        font.styleHint = styleHint;
        font.charSet = charSet;
        QCOMPARE(write(font), text);
        const DlgFont back = read<DlgFont>(text);
        // Comparing field by field first names the field that failed, and it would also notice a
        // field that operator== left out.
        QCOMPARE(back.family, family);
        QCOMPARE(back.pointSize, pointSize);
        QCOMPARE(back.weight, weight);
        QCOMPARE(back.italic, italic);
        QCOMPARE(back.underline, underline);
        QCOMPARE(back.strikeOut, strikeOut);
        QCOMPARE(back.fixedPitch, fixedPitch);
        QCOMPARE(back.styleHint, styleHint);
        QCOMPARE(back.charSet, charSet);
        QVERIFY(back == font);
    }

    void fontReaderEdges()
    {
        // Line ends and tabs come back as blanks; the family's words are joined by one blank.
        QCOMPARE(read<DlgFont>("\"new   century  schoolbook\" 12 50 0 0 0 0 0 0").family,
                 QString("new century schoolbook"));
        // Any non-zero flag is on.
        const DlgFont flags = read<DlgFont>("\"a\" 9 40 7 -1 0 2 3 4");
        // After size 9 and weight 40 the flags are 7, -1, 0 and 2, so strike-out is the one that
        // is off. Negative numbers count as on.
        QVERIFY(flags.italic && flags.underline && !flags.strikeOut && flags.fixedPitch);
        QCOMPARE(flags.weight, 40);
        // No closing quote: the family is what was there, nothing else is read.
        const DlgFont open = read<DlgFont>("\"times roman");
        QCOMPARE(open.family, QString("times roman"));
        QCOMPARE(open.pointSize, 0);
        QCOMPARE(read<DlgFont>("").family, QString());
    }

    // The match is exact, in upper case and over the whole word: "true", "1" and "TRUEX" all read
    // as false. Unknown words are not reported through the result, they simply come back as false.
    void booleans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("FALSE") << "FALSE" << false;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("TRUEX") << "TRUEX" << false;
    }

    void booleans()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QString copy = text;
        QTextStream s(&copy, QIODevice::ReadOnly);
        // Starting from the opposite of the expected value means that ReadBool has to assign in
        // each row, even for empty text.
        bool result = !value;
        ReadBool(s, result);
        QCOMPARE(result, value);
    }

    void writeBoolAndPropertyLine()
    {
        QString text;
        QTextStream s(&text);
        // WriteBool hands back the stream, so more output can be chained to it.
        WriteBool(s, true) << ' ';
        WriteBool(s, false);
        s << '\n' << PropertyIndent << "Rect {" << QRect(10, 20, 100, 30) << "}" << Qt::endl;
        // The expected text shows that PropertyIndent stands for two tabs. Qt::endl has already
        // flushed the stream, so text can be compared while the stream still exists.
        QCOMPARE(text, QString("TRUE FALSE\n\t\tRect {10 20 100 30}\n"));
    }

    // A family goes into the dialog file between double quotes, without an
    // escape: the families the form holds read back exactly, through the
    // file's scanner and the font reader, and again after a second save.
    void fontFamilies_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("storable");
        QTest::newRow("one word") << "helvetica" << true;
        QTest::newRow("three words") << "new century schoolbook" << true;
        QTest::newRow("empty") << QString() << true;
        // The closing quote stands alone as a word here, and joining it to "Fixed" with one blank
        // restores the trailing blank. A second blank would be lost in that join, which is why the
        // row with two of them is refused.
        QTest::newRow("trailing blank") << "Fixed " << true;
        QTest::newRow("quote at the end") << "ab\"" << true;
        QTest::newRow("quoted") << "\"quoted\"" << true;
        // A quote followed by more letters of the same word does not end the family.
        QTest::newRow("quote inside a word") << "a\"b c" << true;
        QTest::newRow("brace of a value") << "{x" << true;
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                                                   "e Sans")
                                              << true;
        QTest::newRow("closing brace and quote") << "Bad}Fam\"i ly" << false;
        QTest::newRow("closing brace") << "Bad}" << false;
        // Written out this is "ab" cd", where the quote after b ends a word and would pass for the
        // closing one, leaving cd where the point size belongs.
        QTest::newRow("quote before a blank") << "ab\" cd" << false;
        QTest::newRow("lone quote word") << "a \" b" << false;
        QTest::newRow("leading blank") << " lead" << false;
        QTest::newRow("only a blank") << " " << false;
        QTest::newRow("two blanks") << "two  blanks" << false;
        QTest::newRow("two trailing blanks") << "Fixed  " << false;
        QTest::newRow("tab") << "tab\tin" << false;
        QTest::newRow("line end") << "line\nend" << false;
        // Qt counts the no-break space as white space, so it would split the family into two words
        // and come back as an ordinary blank.
        QTest::newRow("no-break space") << QString("nb") + QChar(0xa0) + "sp" << false;
    }
    void fontFamilies()
    {
        QFETCH(QString, family);
        QFETCH(bool, storable);
        QCOMPARE(IsStorableFontFamily(family), storable);
        // For a refused family the verdict is all that is tested; no file is written with it.
        if (!storable)
            return;
        // Weight, italic, strike-out, style hint and character set are given values of their own,
        // so that the comparison of the whole font below covers more than the family.
        DlgFont font(family, 14, 75, true);
        font.strikeOut = true;
        font.styleHint = DlgFont::Courier;
        font.charSet = 3;
        QTemporaryDir dir;
        QByteArray text = "Wendlet:v1.2:Dialog:\nWidgetLayout {\nLabel {\n\t\tName {Label_1}\n\t\tFont {" +
                          write(font).toUtf8() + "}\n}\n}\n";
        // The first pass loads the hand-made text, the second loads what the dialog saved in the
        // first. A family that changed a little with each save would fail here.
        for (int pass = 0; pass < 2; ++pass) {
            const QString file = dir.filePath(QString("pass%1.dlg").arg(pass));
            QVERIFY(TestSupport::writeFile(file, text));
            ScriptedPrompt prompt;
            Dialog dialog(nullptr, QString());
            dialog.SetName(file, false);
            QVERIFY(dialog.Load());
            DlgWidget* label = dialog.GetWidgetSet()->FindWidget("Label_1");
            QVERIFY(label);
            QCOMPARE(label->GetFont().family, family);
            QVERIFY(label->GetFont() == font);
            QVERIFY(dialog.Save());
            // The saved file becomes the input of the next pass.
            text = TestSupport::readFile(file);
            QCOMPARE(prompt.requests.size(), 0);
        }
    }

    void storableValues()
    {
        // An opening brace is harmless inside a value, but a closing one would end it early and
        // leave the rest outside.
        QVERIFY(IsStorableValue("plain { text"));
        QVERIFY(IsStorableValue(""));
        QVERIFY(!IsStorableValue("a}b"));
        // A one-line value refuses line ends as well; other characters still pass.
        QVERIFY(IsStorableValue("a\tb", LineEnds));
        QVERIFY(!IsStorableValue("a\nb", LineEnds));
        QVERIFY(!IsStorableValue("a\rb", LineEnds));
        QVERIFY(!IsStorableValue("a}b", LineEnds));
        // The second argument names further characters to refuse, on top of the closing brace: the
        // tab that passed with LineEnds fails here.
        QVERIFY(!IsStorableValue("a\tb", u"\t"));
        // An include name may hold blanks and slashes, but neither a closing brace, a double quote
        // nor a line end.
        QVERIFY(IsStorableIncludeName("dir/my header.h"));
        QVERIFY(!IsStorableIncludeName("a}.h"));
        QVERIFY(!IsStorableIncludeName("a\".h"));
        QVERIFY(!IsStorableIncludeName("a\n.h"));
        ScriptedPrompt prompt;
        QVERIFY(CheckStorableValue(nullptr, "fine", "The caption"));
        QVERIFY(prompt.requests.isEmpty());
        // A refused value returns false and shows one message, which opens with the caller's name
        // for the value and quotes the character at fault. The accepted value before it must stay
        // silent, so the single request belongs to this call.
        QVERIFY(!CheckStorableValue(nullptr, "bad}", "The caption"));
        QCOMPARE(prompt.requests.size(), 1);
        QCOMPARE(prompt.requests.at(0).caption, QString("Error"));
        QVERIFY(prompt.requests.at(0).text.startsWith("The caption"));
        QVERIFY(prompt.requests.at(0).text.contains("\"}\""));
    }
};

// Q_OBJECT is used inside a .cpp file, so the moc output has to be included after the class.
QTEST_MAIN(TestValueForms)
#include "tst_valueforms.moc"
