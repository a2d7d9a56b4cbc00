/*
 * Converts colours, palettes, fonts, alignments and widget settings between the plain integer
 * codes of dialog documents and Qt's own types. Colours pass through packed integers, colour
 * groups build palettes, and palettes and fonts exchange whole objects with QPalette and QFont.
 * The remaining functions map one code at a time through small constant tables or switches, keep
 * no state and can be called in any order. Towards Qt, an unknown code falls back to a default;
 * from Qt, several values can share one code, so a trip that starts on the Qt side may come back
 * changed.
 */
#include "documents/dlgvalues.h"

#include <algorithm>
#include <iterator>

// Red goes in the low byte, the reverse of QRgb, so the channels are moved one by one. Orange
// (255, 128, 0) becomes 255 + 128 * 256 = 33023. Alpha is dropped.
uint PackColor(const QColor& color)
{
    const QRgb rgb = color.rgb();
    return uint(qRed(rgb)) | (uint(qGreen(rgb)) << 8) | (uint(qBlue(rgb)) << 16);
}

// Each channel is masked to 0..255, so bits above the low 24 are ignored and the colour is always
// opaque.
QColor UnpackColor(uint packed)
{
    return QColor(int(packed & 0xff), int((packed >> 8) & 0xff), int((packed >> 16) & 0xff));
}

// ---------------------------------------------------------------------------

DlgColorGroup::DlgColorGroup()
{
    std::fill(std::begin(colors), std::end(colors), QColor(Qt::black));
}

// The colours fill the array in argument order. All seven have the same type, so a swapped pair
// compiles without complaint.
DlgColorGroup::DlgColorGroup(const QColor& foreground, const QColor& background, const QColor& light,
                             const QColor& dark, const QColor& mid, const QColor& text, const QColor& base)
    : colors{foreground, background, light, dark, mid, text, base}
{
}

// Two colours that differ only in alpha count as equal, since packing drops it.
bool DlgColorGroup::operator==(const DlgColorGroup& other) const
{
    // Compared as the file stores them: by packed RGB.
    for (int i = 0; i < RoleCount; ++i)
        if (PackColor(colors[i]) != PackColor(other.colors[i]))
            return false;
    return true;
}

// ---------------------------------------------------------------------------

DlgPalette::DlgPalette()
{
    *this = standard();
}

DlgPalette::DlgPalette(const DlgColorGroup& normal, const DlgColorGroup& disabled,
                       const DlgColorGroup& active)
    : groups{normal, disabled, active}
{
}

DlgPalette DlgPalette::standard()
{
    const QColor lightGray(192, 192, 192);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // darker(150) divides the brightness by 1.5, so 192 gives 128.
    const QColor dark(lightGray.darker(150));
    const QColor gray(160, 160, 164);
    const QColor darkGray(128, 128, 128);
    const DlgColorGroup normal(black, lightGray, white, dark, gray, black, white);
    const DlgColorGroup disabled(darkGray, lightGray, white, dark, gray, darkGray, lightGray);
    // The active group is a copy of the normal one.
    return DlgPalette(normal, disabled, normal);
}

// Derives a whole palette from one colour: text contrasts with the background, while the edge
// shades are the background made lighter or darker.
DlgPalette DlgPalette::fromBackground(const QColor& background)
{
    // value() is the HSV value, the largest of the three channels, not perceived brightness: pure
    // blue counts as light and gets black text. Exactly 128 counts as dark.
    const bool lightBackground = background.value() > 128;
    const QColor foreground = lightBackground ? QColor(Qt::black) : QColor(Qt::white);
    const QColor base = lightBackground ? QColor(Qt::white) : QColor(Qt::black);
    const QColor disabledForeground(128, 128, 128);
    // For a grey background of 200, light stops at 255, dark is 100 and mid is 133. A black
    // background stays black in all three.
    const QColor light = background.lighter(150);
    const QColor dark = background.darker(200);
    const QColor mid = background.darker(150);
    const DlgColorGroup normal(foreground, background, light, dark, mid, foreground, base);
    const DlgColorGroup disabled(disabledForeground, background, light, dark, mid, disabledForeground, base);
    return DlgPalette(normal, disabled, normal);
}

namespace {

// Spreads seven colours over more Qt roles: foreground and background each serve two, and the
// roles the group has no colour for are computed or fixed below.
void applyGroup(QPalette& palette, QPalette::ColorGroup target, const DlgColorGroup& g)
{
    palette.setColor(target, QPalette::WindowText, g.foreground());
    palette.setColor(target, QPalette::ButtonText, g.foreground());
    palette.setColor(target, QPalette::Window, g.background());
    palette.setColor(target, QPalette::Button, g.background());
    palette.setColor(target, QPalette::Light, g.light());
    palette.setColor(target, QPalette::Dark, g.dark());
    palette.setColor(target, QPalette::Mid, g.mid());
    palette.setColor(target, QPalette::Text, g.text());
    palette.setColor(target, QPalette::Base, g.base());
    const QColor& bg = g.background();
    const QColor& li = g.light();
    // Midlight is the channel-wise average of background and light, rounded down: 192 and 255 give
    // 223.
    palette.setColor(
        target, QPalette::Midlight,
        QColor((bg.red() + li.red()) / 2, (bg.green() + li.green()) / 2, (bg.blue() + li.blue()) / 2));
    palette.setColor(target, QPalette::Shadow, QColor(Qt::black));
}

// Reads back one role per colour. The background comes from Button, so a Window colour that
// differs from it is lost.
DlgColorGroup readGroup(const QPalette& palette, QPalette::ColorGroup source)
{
    return DlgColorGroup(palette.color(source, QPalette::WindowText), palette.color(source, QPalette::Button),
                         palette.color(source, QPalette::Light), palette.color(source, QPalette::Dark),
                         palette.color(source, QPalette::Mid), palette.color(source, QPalette::Text),
                         palette.color(source, QPalette::Base));
}

} // namespace

QPalette DlgPalette::toQPalette() const
{
    QPalette palette;
    applyGroup(palette, QPalette::Active, normal());
    // Inactive windows look like active ones: both take the normal group.
    applyGroup(palette, QPalette::Inactive, normal());
    applyGroup(palette, QPalette::Disabled, disabled());
    return palette;
}

// The Inactive group of the QPalette is not read; Active supplies both the normal and the active
// group.
DlgPalette DlgPalette::fromQPalette(const QPalette& palette)
{
    return DlgPalette(readGroup(palette, QPalette::Active), readGroup(palette, QPalette::Disabled),
                      readGroup(palette, QPalette::Active));
}

bool DlgPalette::operator==(const DlgPalette& other) const
{
    for (int i = 0; i < GroupCount; ++i)
        if (groups[i] != other.groups[i])
            return false;
    return true;
}

// ---------------------------------------------------------------------------

namespace {

// One point where both weight scales are known. The table must rise in both columns, because the
// two converters take the first anchor not below the weight as the end of its segment.
struct WeightAnchor
{
    int oldWeight;
    int qtWeight;
};

// The old named weights and the Qt 6 weights of the same names.
const WeightAnchor weightAnchors[] = {{0, 100},  {12, 200}, {25, 300}, {50, 400}, {57, 500},
                                      {63, 600}, {75, 700}, {81, 800}, {87, 900}, {99, 1000}};

// Maps x from x0..x1 onto y0..y1. Doubling the numerator and adding the width rounds to nearest in
// integers: old weight 5 between (0, 100) and (12, 200) gives 100 + 1012 / 24 = 142. Equal ends
// return y0 instead of dividing by zero.
int interpolate(int x, int x0, int x1, int y0, int y1)
{
    if (x1 == x0)
        return y0;
    // Rounded to nearest, for non-negative offsets.
    return y0 + ((x - x0) * (y1 - y0) * 2 + (x1 - x0)) / ((x1 - x0) * 2);
}

} // namespace

// Out-of-range weights are clamped first, so -5 gives 100 and 150 gives 1000. A weight on an
// anchor gives exactly that anchor's Qt weight.
int WeightToQt(int oldWeight)
{
    const int w = std::clamp(oldWeight, 0, 99);
    for (size_t i = 1; i < std::size(weightAnchors); ++i) {
        const WeightAnchor& a = weightAnchors[i - 1];
        const WeightAnchor& b = weightAnchors[i];
        if (w <= b.oldWeight)
            return interpolate(w, a.oldWeight, b.oldWeight, a.qtWeight, b.qtWeight);
    }
    return 1000;
}

// Inverse of WeightToQt. Every old weight from 0 to 99 survives the trip to Qt and back, as one
// old step spans at least 4 Qt units. The reverse does not hold: 450 becomes 54, which returns as
// 457.
int WeightFromQt(int qtWeight)
{
    const int w = std::clamp(qtWeight, 100, 1000);
    for (size_t i = 1; i < std::size(weightAnchors); ++i) {
        const WeightAnchor& a = weightAnchors[i - 1];
        const WeightAnchor& b = weightAnchors[i];
        if (w <= b.qtWeight)
            return interpolate(w, a.qtWeight, b.qtWeight, a.oldWeight, b.oldWeight);
    }
    return 99;
}

// Unknown hints become Helvetica.
QFont::StyleHint StyleHintToQt(int hint)
{
    switch (hint) {
    case DlgFont::Times:
        return QFont::Times;
    case DlgFont::Courier:
        return QFont::Courier;
    case DlgFont::OldEnglish:
        return QFont::OldEnglish;
    case DlgFont::System:
        return QFont::System;
    case DlgFont::AnyStyle:
        return QFont::AnyStyle;
    default:
        return QFont::Helvetica;
    }
}

// Qt has more hints than the old set, so Monospace folds into Courier, and Cursive and Fantasy
// into OldEnglish.
int StyleHintFromQt(QFont::StyleHint hint)
{
    switch (hint) {
    case QFont::Times:
        return DlgFont::Times;
    case QFont::Courier:
        return DlgFont::Courier;
    case QFont::Monospace:
        return DlgFont::Courier;
    case QFont::OldEnglish:
        return DlgFont::OldEnglish;
    case QFont::Cursive:
        return DlgFont::OldEnglish;
    case QFont::Fantasy:
        return DlgFont::OldEnglish;
    case QFont::System:
        return DlgFont::System;
    case QFont::AnyStyle:
        return DlgFont::AnyStyle;
    default:
        return DlgFont::Helvetica;
    }
}

DlgFont::DlgFont(const QString& family, int pointSize, int weight, bool italic)
    : family(family), pointSize(pointSize), weight(weight), italic(italic)
{
}

QFont DlgFont::toQFont() const
{
    QFont font;
    font.setFamily(family);
    // QFont accepts only positive point sizes; otherwise the default font's size stays.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setWeight(QFont::Weight(WeightToQt(weight)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setFixedPitch(fixedPitch);
    font.setStyleHint(StyleHintToQt(styleHint));
    return font;
}

DlgFont DlgFont::fromQFont(const QFont& font)
{
    // QFont reports a point size of -1 when the size was set in pixels; 12 is used then.
    DlgFont f(font.family(), font.pointSize() > 0 ? font.pointSize() : 12, WeightFromQt(font.weight()),
              font.italic());
    f.underline = font.underline();
    f.strikeOut = font.strikeOut();
    f.fixedPitch = font.fixedPitch();
    f.styleHint = StyleHintFromQt(font.styleHint());
    return f;
}

// charSet counts here although neither QFont conversion carries it, so a font that went through
// QFont can compare unequal.
bool DlgFont::operator==(const DlgFont& other) const
{
    return family == other.family && pointSize == other.pointSize && weight == other.weight &&
           italic == other.italic && underline == other.underline && strikeOut == other.strikeOut &&
           fixedPitch == other.fixedPitch && styleHint == other.styleHint && charSet == other.charSet;
}

// ---------------------------------------------------------------------------

namespace {

// Pairs one old alignment bit with its Qt flag; both directions walk the same table.
struct AlignBit
{
    int oldBit;
    Qt::AlignmentFlag qtFlag;
};

const AlignBit alignBits[] = {{DlgAlign::Left, Qt::AlignLeft},       {DlgAlign::Right, Qt::AlignRight},
                              {DlgAlign::HCenter, Qt::AlignHCenter}, {DlgAlign::Top, Qt::AlignTop},
                              {DlgAlign::Bottom, Qt::AlignBottom},   {DlgAlign::VCenter, Qt::AlignVCenter}};

} // namespace

// Bits without a table entry, such as WordBreak, are skipped, and 0 gives empty flags.
// AlignmentWordWrap reads the wrap bit separately.
Qt::Alignment AlignmentToQt(int oldAlignment)
{
    Qt::Alignment result;
    for (const AlignBit& bit : alignBits)
        if (oldAlignment & bit.oldBit)
            result |= bit.qtFlag;
    return result;
}

bool AlignmentWordWrap(int oldAlignment)
{
    return (oldAlignment & DlgAlign::WordBreak) != 0;
}

// Flags outside the table, such as Qt::AlignJustify, are dropped. Word wrap is passed in because
// Qt::Alignment has no bit for it.
int AlignmentFromQt(Qt::Alignment alignment, bool wordWrap)
{
    int result = 0;
    for (const AlignBit& bit : alignBits)
        if (alignment & bit.qtFlag)
            result |= bit.oldBit;
    if (wordWrap)
        result |= DlgAlign::WordBreak;
    return result;
}

// A cast would not do: Qt::StrongFocus has further bits set and is not 3.
Qt::FocusPolicy FocusPolicyToQt(int oldPolicy)
{
    switch (oldPolicy) {
    case 1:
        return Qt::TabFocus;
    case 2:
        return Qt::ClickFocus;
    case 3:
        return Qt::StrongFocus;
    default:
        return Qt::NoFocus;
    }
}

int FocusPolicyFromQt(Qt::FocusPolicy policy)
{
    switch (policy) {
    case Qt::TabFocus:
        return 1;
    case Qt::ClickFocus:
        return 2;
    case Qt::StrongFocus:
        return 3;
    // The old codes have no wheel focus, so the nearest, strong focus, stands for it.
    case Qt::WheelFocus:
        return 3;
    default:
        return 0;
    }
}

QTabBar::Shape TabShapeToQt(int oldShape)
{
    switch (oldShape) {
    case 1:
        return QTabBar::RoundedSouth;
    case 2:
        return QTabBar::TriangularNorth;
    case 3:
        return QTabBar::TriangularSouth;
    default:
        return QTabBar::RoundedNorth;
    }
}

// West and east tabs lose their side but keep their style: triangular ones become 2, rounded ones
// fall to 0.
int TabShapeFromQt(QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedSouth:
        return 1;
    case QTabBar::TriangularNorth:
        return 2;
    case QTabBar::TriangularWest:
        return 2;
    case QTabBar::TriangularEast:
        return 2;
    case QTabBar::TriangularSouth:
        return 3;
    default:
        return 0;
    }
}

QSlider::TickPosition TickSettingToQt(int oldTicks)
{
    switch (oldTicks) {
    case 1:
        return QSlider::TicksAbove;
    case 2:
        return QSlider::TicksBelow;
    case 3:
        return QSlider::TicksBothSides;
    default:
        return QSlider::NoTicks;
    }
}

// TicksLeft and TicksRight equal TicksAbove and TicksBelow in Qt, so vertical sliders need no
// cases of their own.
int TickSettingFromQt(QSlider::TickPosition ticks)
{
    switch (ticks) {
    case QSlider::TicksAbove:
        return 1;
    case QSlider::TicksBelow:
        return 2;
    case QSlider::TicksBothSides:
        return 3;
    default:
        return 0;
    }
}

Qt::ScrollBarPolicy ScrollBarModeToQt(int oldMode)
{
    switch (oldMode) {
    case 1:
        return Qt::ScrollBarAlwaysOff;
    case 2:
        return Qt::ScrollBarAlwaysOn;
    default:
        return Qt::ScrollBarAsNeeded;
    }
}

int ScrollBarModeFromQt(Qt::ScrollBarPolicy policy)
{
    switch (policy) {
    case Qt::ScrollBarAlwaysOff:
        return 1;
    case Qt::ScrollBarAlwaysOn:
        return 2;
    default:
        return 0;
    }
}

// Codes other than 1 and 2 show the text as typed.
QLineEdit::EchoMode EchoModeToQt(int oldMode)
{
    switch (oldMode) {
    case 1:
        return QLineEdit::NoEcho;
    case 2:
        return QLineEdit::Password;
    default:
        return QLineEdit::Normal;
    }
}

QLCDNumber::SegmentStyle SegmentStyleToQt(int oldStyle)
{
    switch (oldStyle) {
    case 1:
        return QLCDNumber::Filled;
    case 2:
        return QLCDNumber::Flat;
    default:
        return QLCDNumber::Outline;
    }
}

// Limits a value to the signed 16-bit range by saturating, not wrapping: 40000 becomes 32767. The
// 64-bit parameter lets a caller pass a large result before it is narrowed, and after the clamp
// the cast to int loses nothing.
int ClampToOldCoord(qint64 value)
{
    return int(std::clamp<qint64>(value, -32768, 32767));
}
