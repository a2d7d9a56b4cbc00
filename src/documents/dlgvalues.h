#pragma once

// The old toolkit's values that the dialog model keeps as its truth (saved,
// restored and generated as they are), and the one place that maps them onto
// Qt 6 for the live widgets, the selectors and the pages.

#include <QColor>
#include <QFont>
#include <QLCDNumber>
#include <QLineEdit>
#include <QPalette>
#include <QSlider>
#include <QString>
#include <QTabBar>
#include <Qt>

// Colour numbers of the dialog file and of the generated "QRgb(...)" calls:
// the generated code's toolkit packs red in the low byte (0x00bbggrr).
uint PackColor(const QColor& color);
QColor UnpackColor(uint packed);

// Seven colours in the file's fixed order.
class DlgColorGroup
{
public:
    enum Role { Foreground, Background, Light, Dark, Mid, Text, Base, RoleCount };

    DlgColorGroup(); // all black
    DlgColorGroup(const QColor& foreground, const QColor& background, const QColor& light, const QColor& dark,
                  const QColor& mid, const QColor& text, const QColor& base);

    const QColor& color(int role) const { return colors[role]; }
    void setColor(int role, const QColor& color) { colors[role] = color; }

    const QColor& foreground() const { return colors[Foreground]; }
    const QColor& background() const { return colors[Background]; }
    const QColor& light() const { return colors[Light]; }
    const QColor& dark() const { return colors[Dark]; }
    const QColor& mid() const { return colors[Mid]; }
    const QColor& text() const { return colors[Text]; }
    const QColor& base() const { return colors[Base]; }

    bool operator==(const DlgColorGroup& other) const;
    bool operator!=(const DlgColorGroup& other) const { return !(*this == other); }

private:
    QColor colors[RoleCount];
};

// Three colour groups: normal, disabled, active.
class DlgPalette
{
public:
    enum Group { Normal, Disabled, Active, GroupCount };

    DlgPalette(); // the standard palette
    DlgPalette(const DlgColorGroup& normal, const DlgColorGroup& disabled, const DlgColorGroup& active);

    // The old toolkit's default application palette (light grey).
    static DlgPalette standard();
    // The palette the old toolkit derives from one background colour.
    static DlgPalette fromBackground(const QColor& background);

    const DlgColorGroup& group(int group) const { return groups[group]; }
    void setGroup(int group, const DlgColorGroup& colors) { groups[group] = colors; }
    const DlgColorGroup& normal() const { return groups[Normal]; }
    const DlgColorGroup& disabled() const { return groups[Disabled]; }
    const DlgColorGroup& active() const { return groups[Active]; }
    void setNormal(const DlgColorGroup& g) { groups[Normal] = g; }
    void setDisabled(const DlgColorGroup& g) { groups[Disabled] = g; }
    void setActive(const DlgColorGroup& g) { groups[Active] = g; }

    // Qt 6: the normal group shows in the active and inactive groups (the
    // old "active" group was meant for a focused widget and has no place).
    QPalette toQPalette() const;
    static DlgPalette fromQPalette(const QPalette& palette);

    bool operator==(const DlgPalette& other) const;
    bool operator!=(const DlgPalette& other) const { return !(*this == other); }

private:
    DlgColorGroup groups[GroupCount];
};

// A font with the old 0-99 weight scale and a character set.
class DlgFont
{
public:
    enum StyleHint { Helvetica, Times, Courier, OldEnglish, System, AnyStyle };
    enum Weight { Light = 25, Normal = 50, DemiBold = 63, Bold = 75, Black = 87 };
    enum CharSet {
        Latin1,
        AnyCharSet,
        Latin2,
        Latin3,
        Latin4,
        Latin5,
        Latin6,
        Latin7,
        Latin8,
        Latin9,
        KOI8R
    };

    DlgFont() = default; // helvetica, 12 points, normal
    DlgFont(const QString& family, int pointSize = 12, int weight = Normal, bool italic = false);

    QString family = QStringLiteral("helvetica");
    int pointSize = 12;
    int weight = Normal;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool fixedPitch = false;
    int styleHint = Helvetica;
    int charSet = Latin1;

    // Qt 6 has no character sets; the model keeps it for files and code.
    QFont toQFont() const;
    static DlgFont fromQFont(const QFont& font);

    bool operator==(const DlgFont& other) const;
    bool operator!=(const DlgFont& other) const { return !(*this == other); }
};

// Old weight (0-99) to Qt 6 weight (1-1000) and back; the named weights map
// onto each other exactly.
int WeightToQt(int oldWeight);
int WeightFromQt(int qtWeight);
QFont::StyleHint StyleHintToQt(int hint);
int StyleHintFromQt(QFont::StyleHint hint);

// Old alignment bits.
namespace DlgAlign {
enum : int {
    Left = 0x0001,
    Right = 0x0002,
    HCenter = 0x0004,
    Top = 0x0008,
    Bottom = 0x0010,
    VCenter = 0x0020,
    Center = VCenter | HCenter,
    SingleLine = 0x0040,
    DontClip = 0x0080,
    ExpandTabs = 0x0100,
    ShowPrefix = 0x0200,
    WordBreak = 0x0400,
    HorizontalMask = Left | Right | HCenter,
    VerticalMask = Top | Bottom | VCenter
};
}

// The alignment part of old bits; word wrap is WordBreak (QLabel::setWordWrap).
Qt::Alignment AlignmentToQt(int oldAlignment);
bool AlignmentWordWrap(int oldAlignment);
int AlignmentFromQt(Qt::Alignment alignment, bool wordWrap = false);

// Old focus policies 0-3 (NoFocus, TabFocus, ClickFocus, StrongFocus).
Qt::FocusPolicy FocusPolicyToQt(int oldPolicy);
int FocusPolicyFromQt(Qt::FocusPolicy policy);

// Tab shapes 0-3 (RoundedAbove, RoundedBelow, TriangularAbove, TriangularBelow).
QTabBar::Shape TabShapeToQt(int oldShape);
int TabShapeFromQt(QTabBar::Shape shape);

// Slider tick settings 0-3 (NoMarks, Above/Left, Below/Right, Both).
QSlider::TickPosition TickSettingToQt(int oldTicks);
int TickSettingFromQt(QSlider::TickPosition ticks);

// Scroll-bar modes 0-2 (Auto, AlwaysOff, AlwaysOn).
Qt::ScrollBarPolicy ScrollBarModeToQt(int oldMode);
int ScrollBarModeFromQt(Qt::ScrollBarPolicy policy);

// Echo modes 0-2 (Normal, NoEcho, Password) and LCD segment styles 0-2
// (Outline, Filled, Flat); other values show as the first.
QLineEdit::EchoMode EchoModeToQt(int oldMode);
QLCDNumber::SegmentStyle SegmentStyleToQt(int oldStyle);

// Old sizes are 16-bit; Qt 6 reports "no maximum" as 16777215.
constexpr int OldMaximumSize = 32767;
int ClampToOldCoord(qint64 value);
