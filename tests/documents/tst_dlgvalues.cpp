/*
 * Checks the conversions between the integers, fonts and palettes of the dialog documents and
 * their Qt 6 counterparts. Most conversions are run forward against an expected Qt value and then
 * back to the old one, so a mapping that loses or merges values shows up in the second step. The
 * alignment, focus and weight tests are data-driven: Qt Test runs the slot once for each row of
 * the matching _data function. The remaining tests hold their values inline, including
 * out-of-range input, which has to end in a defined fallback.
 */
#include "documents/dlgvalues.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

// Qt Test stores a column's values by their meta-type, so the flags type must be known to that
// system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Qt::Alignment)

class TestDlgValues : public QObject
{
    Q_OBJECT

private slots:
    // The first six rows test one bit at a time, so a wrong bit is named by its row; the later
    // rows combine bits. The old integer carries alignment and word wrap together, while the
    // conversion delivers them as two results, hence two expected columns.
    void alignmentToQt_data()
    {
        QTest::addColumn<int>("old");
        QTest::addColumn<Qt::Alignment>("qt");
        QTest::addColumn<bool>("wrap");
        QTest::newRow("left") << 1 << Qt::Alignment(Qt::AlignLeft) << false;
        QTest::newRow("right") << 2 << Qt::Alignment(Qt::AlignRight) << false;
        QTest::newRow("hcenter") << 4 << Qt::Alignment(Qt::AlignHCenter) << false;
        QTest::newRow("top") << 8 << Qt::Alignment(Qt::AlignTop) << false;
        QTest::newRow("bottom") << 16 << Qt::Alignment(Qt::AlignBottom) << false;
        QTest::newRow("vcenter") << 32 << Qt::Alignment(Qt::AlignVCenter) << false;
        QTest::newRow("center 0x24") << 0x24 << Qt::Alignment(Qt::AlignCenter) << false;
        // 0x121 is 1 (left) + 32 (vcenter) + 0x100. The last bit shows in neither expected column,
        // so the way back yields only 0x21.
        QTest::newRow("label default 0x121") << 0x121 << (Qt::AlignLeft | Qt::AlignVCenter) << false;
        // 0x521 is the previous value plus 1024, the bit that switches wrap on; the alignment part
        // must come out unchanged.
        QTest::newRow("wrapped 0x521") << 0x521 << (Qt::AlignLeft | Qt::AlignVCenter) << true;
        QTest::newRow("right bottom wordbreak")
            << (2 | 16 | 1024) << (Qt::AlignRight | Qt::AlignBottom) << true;
    }

    void alignmentToQt()
    {
        QFETCH(int, old);
        QFETCH(Qt::Alignment, qt);
        QFETCH(bool, wrap);
        // One old value is split by two functions, and AlignmentFromQt needs both halves to
        // rebuild it.
        QCOMPARE(AlignmentToQt(old), qt);
        QCOMPARE(AlignmentWordWrap(old), wrap);
        // Back again: everything but the bits Qt 6 cannot hold (ExpandTabs).
        QCOMPARE(AlignmentFromQt(qt, wrap), old & ~DlgAlign::ExpandTabs);
    }

    void focusPolicy_data()
    {
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("qt");
        QTest::newRow("NoFocus") << 0 << int(Qt::NoFocus);
        QTest::newRow("TabFocus") << 1 << int(Qt::TabFocus);
        QTest::newRow("ClickFocus") << 2 << int(Qt::ClickFocus);
        // The old value is 3 but Qt::StrongFocus is 11 in Qt, because it has a bit besides tab and
        // click. A plain cast between the two would therefore be wrong.
        QTest::newRow("StrongFocus") << 3 << int(Qt::StrongFocus);
    }

    void focusPolicy()
    {
        QFETCH(int, old);
        QFETCH(int, qt);
        QCOMPARE(int(FocusPolicyToQt(old)), qt);
        QCOMPARE(FocusPolicyFromQt(Qt::FocusPolicy(qt)), old);
    }

    // Numbers outside 0 to 3 fall back to NoFocus instead of being cast to a policy. In the other
    // direction Qt::WheelFocus has no old counterpart and is lowered to 3, the old StrongFocus.
    void focusPolicyOutsideRange()
    {
        QCOMPARE(FocusPolicyToQt(7), Qt::NoFocus);
        QCOMPARE(FocusPolicyToQt(-1), Qt::NoFocus);
        QCOMPARE(FocusPolicyFromQt(Qt::WheelFocus), 3);
    }

    void otherEnumerations()
    {
        QCOMPARE(TabShapeToQt(0), QTabBar::RoundedNorth);
        QCOMPARE(TabShapeToQt(1), QTabBar::RoundedSouth);
        // The numbering differs here: old shape 2 is Qt's value 4, since Qt places the west and
        // east shapes in between.
        QCOMPARE(TabShapeToQt(2), QTabBar::TriangularNorth);
        QCOMPARE(TabShapeToQt(3), QTabBar::TriangularSouth);
        QCOMPARE(TabShapeToQt(9), QTabBar::RoundedNorth);
        // Going there and back over the whole old range shows that no two shapes share a Qt value.
        for (int shape = 0; shape < 4; ++shape)
            QCOMPARE(TabShapeFromQt(TabShapeToQt(shape)), shape);
        QCOMPARE(TickSettingToQt(0), QSlider::NoTicks);
        QCOMPARE(TickSettingToQt(1), QSlider::TicksAbove);
        QCOMPARE(TickSettingToQt(2), QSlider::TicksBelow);
        QCOMPARE(TickSettingToQt(3), QSlider::TicksBothSides);
        for (int t = 0; t < 4; ++t)
            QCOMPARE(TickSettingFromQt(TickSettingToQt(t)), t);
        QCOMPARE(ScrollBarModeToQt(0), Qt::ScrollBarAsNeeded);
        QCOMPARE(ScrollBarModeToQt(1), Qt::ScrollBarAlwaysOff);
        QCOMPARE(ScrollBarModeToQt(2), Qt::ScrollBarAlwaysOn);
        for (int m = 0; m < 3; ++m)
            QCOMPARE(ScrollBarModeFromQt(ScrollBarModeToQt(m)), m);
        // Echo modes and segment styles are checked in the forward direction only. The unknown
        // values 5 and -3 must give the default style of each, Normal and Outline.
        QCOMPARE(EchoModeToQt(1), QLineEdit::NoEcho);
        QCOMPARE(EchoModeToQt(2), QLineEdit::Password);
        QCOMPARE(EchoModeToQt(5), QLineEdit::Normal);
        QCOMPARE(SegmentStyleToQt(1), QLCDNumber::Filled);
        QCOMPARE(SegmentStyleToQt(2), QLCDNumber::Flat);
        QCOMPARE(SegmentStyleToQt(-3), QLCDNumber::Outline);
    }

    // The old weights run from 0 to 99, Qt 6 weights from 1 to 1000. The named weights must meet
    // exactly, for example 63 and 600 for DemiBold, and the old 0 lands on Thin, which is 100.
    void weights_data()
    {
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("qt");
        QTest::newRow("Light") << 25 << int(QFont::Light);
        QTest::newRow("Normal") << 50 << int(QFont::Normal);
        QTest::newRow("DemiBold") << 63 << int(QFont::DemiBold);
        QTest::newRow("Bold") << 75 << int(QFont::Bold);
        QTest::newRow("Black") << 87 << int(QFont::Black);
        QTest::newRow("0") << 0 << int(QFont::Thin);
    }

    void weights()
    {
        QFETCH(int, old);
        QFETCH(int, qt);
        QCOMPARE(WeightToQt(old), qt);
        QCOMPARE(WeightFromQt(qt), old);
    }

    // Walks the old scale from 0 to 99. Strictly rising results mean that no two old weights share
    // a Qt weight, which is what lets WeightFromQt return the exact number, even for weights
    // without a name such as 51.
    void weightScaleIsMonotonicAndReversible()
    {
        int previous = 0;
        for (int w = 0; w <= 99; ++w) {
            const int qt = WeightToQt(w);
            QVERIFY2(qt > previous, qPrintable(QString::number(w)));
            QVERIFY(qt >= 1 && qt <= 1000);
            QCOMPARE(WeightFromQt(qt), w);
            previous = qt;
        }
        // Input beyond the scale is clamped: 500 gives Qt's maximum, and -4 gives 100, the same as
        // weight 0.
        QCOMPARE(WeightToQt(500), 1000);
        QCOMPARE(WeightToQt(-4), 100);
    }

    // Sends a font with most attributes set through QFont and back, then pins the defaults. The
    // weight 75 is on the old scale and must arrive as QFont::Bold.
    void fontToQt()
    {
        DlgFont font("courier", 14, 75, true);
        font.underline = true;
        font.fixedPitch = true;
        font.styleHint = DlgFont::Courier;
        font.charSet = DlgFont::Latin2;
        const QFont qt = font.toQFont();
        QCOMPARE(qt.family(), QString("courier"));
        QCOMPARE(qt.pointSize(), 14);
        QCOMPARE(qt.weight(), QFont::Bold);
        QVERIFY(qt.italic());
        QVERIFY(qt.underline());
        QVERIFY(!qt.strikeOut());
        QVERIFY(qt.fixedPitch());
        QCOMPARE(qt.styleHint(), QFont::Courier);
        DlgFont back = DlgFont::fromQFont(qt);
        back.charSet = font.charSet; // Qt 6 has no character sets
        QCOMPARE(back, font);
        // Defaults are the old toolkit's: helvetica, 12 points, normal, Latin1.
        const DlgFont standard;
        QCOMPARE(standard.family, QString("helvetica"));
        QCOMPARE(standard.pointSize, 12);
        QCOMPARE(standard.weight, 50);
        QCOMPARE(standard.charSet, 0);
        QCOMPARE(standard.styleHint, 0);
        QVERIFY(!standard.italic && !standard.underline && !standard.strikeOut && !standard.fixedPitch);
        QCOMPARE(standard, DlgFont("helvetica", 12, DlgFont::Normal, false));
        // A size of 0 from a malformed file does not reach Qt.
        DlgFont zero("x", 0);
        // Asks only for some positive size, because QFont does not accept a point size of zero.
        QVERIFY(zero.toQFont().pointSize() > 0);
    }

    void paletteToQt()
    {
        // The seven colours are, in order, foreground, background, light, dark, mid, text and
        // base. They all differ, so a swapped role cannot pass unnoticed.
        const DlgColorGroup normal(QColor(1, 2, 3), QColor(200, 200, 200), QColor(250, 250, 250),
                                   QColor(100, 100, 100), QColor(150, 150, 150), QColor(4, 5, 6),
                                   QColor(7, 8, 9));
        const DlgColorGroup disabled(QColor(11, 12, 13), QColor(14, 15, 16), QColor(17, 18, 19),
                                     QColor(20, 21, 22), QColor(23, 24, 25), QColor(26, 27, 28),
                                     QColor(29, 30, 31));
        // The third group is the active one; passing normal again makes Active and Inactive
        // comparable in one loop below.
        const DlgPalette palette(normal, disabled, normal);
        const QPalette qt = palette.toQPalette();
        // Seven colours fill nine Qt roles: the foreground serves WindowText and ButtonText, the
        // background serves Button and Window.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(qt.color(g, QPalette::WindowText), QColor(1, 2, 3));
            QCOMPARE(qt.color(g, QPalette::ButtonText), QColor(1, 2, 3));
            QCOMPARE(qt.color(g, QPalette::Button), QColor(200, 200, 200));
            QCOMPARE(qt.color(g, QPalette::Window), QColor(200, 200, 200));
            QCOMPARE(qt.color(g, QPalette::Light), QColor(250, 250, 250));
            QCOMPARE(qt.color(g, QPalette::Dark), QColor(100, 100, 100));
            QCOMPARE(qt.color(g, QPalette::Mid), QColor(150, 150, 150));
            QCOMPARE(qt.color(g, QPalette::Text), QColor(4, 5, 6));
            QCOMPARE(qt.color(g, QPalette::Base), QColor(7, 8, 9));
        }
        QCOMPARE(qt.color(QPalette::Disabled, QPalette::WindowText), QColor(11, 12, 13));
        QCOMPARE(qt.color(QPalette::Disabled, QPalette::Base), QColor(29, 30, 31));
        const DlgPalette back = DlgPalette::fromQPalette(qt);
        QCOMPARE(back.normal(), normal);
        QCOMPARE(back.disabled(), disabled);
        // A live label shows it.
        QLabel label;
        label.setPalette(qt);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(1, 2, 3));
    }

    // The background's brightness picks the contrast: 200,200,200 gets black text on a white base,
    // 10,10,40 gets white text on a black base. A default-constructed palette equals the standard
    // one, whose background is 192,192,192.
    void paletteFromBackground()
    {
        const DlgPalette light = DlgPalette::fromBackground(QColor(200, 200, 200));
        QCOMPARE(light.normal().background(), QColor(200, 200, 200));
        QCOMPARE(light.normal().foreground(), QColor(Qt::black));
        QCOMPARE(light.normal().base(), QColor(Qt::white));
        QCOMPARE(light.active(), light.normal());
        const DlgPalette dark = DlgPalette::fromBackground(QColor(10, 10, 40));
        QCOMPARE(dark.normal().foreground(), QColor(Qt::white));
        QCOMPARE(dark.normal().base(), QColor(Qt::black));
        QVERIFY(DlgPalette() == DlgPalette::standard());
        QCOMPARE(DlgPalette::standard().normal().background(), QColor(192, 192, 192));
    }
};

QTEST_MAIN(TestDlgValues)
#include "tst_dlgvalues.moc"
