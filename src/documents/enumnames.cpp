/*
 * Converts numbers of the old enumerations to names and back, and adds small helpers for string
 * lists, list widgets and widget geometry. Writing goes through nameOf and reading through
 * valueOf, both of which search a constant table given by the caller. Writing stops at a value's
 * first entry while reading accepts any entry, so the order inside a table decides which text is
 * written. The one thing kept changeable between calls is the list behind DialogSlotList.
 */
#include "documents/enumnames.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWidget>

#include <initializer_list>

namespace {

struct EnumName
{
    int value;
    const char* name;
};

using Table = std::initializer_list<EnumName>;

// Passing a Table by value copies only a view of its entries; the tables below have static
// lifetime, so their entries stay alive. With styleHints, value 1 gives "Times" and never the
// later "Serif".
QString nameOf(Table table, int value, const char* fallback = "")
{
    for (const EnumName& entry : table)
        if (entry.value == value)
            return QString::fromLatin1(entry.name);
    return QString::fromLatin1(fallback);
}

// Tables list every name the reader accepts; a writer takes the first entry of a value.
int valueOf(Table table, const QString& name, int unknown = 0)
{
    for (const EnumName& entry : table)
        if (name == QLatin1String(entry.name))
            return entry.value;
    return unknown;
}

// The numbers are the old focus policies that FocusPolicyToQt takes, so they must stay in step
// with it.
const Table focusPolicies = {{0, "NoFocus"}, {1, "TabFocus"}, {2, "ClickFocus"}, {3, "StrongFocus"}};

const Table backgroundModes = {{0, "FixedColor"},        {1, "FixedPixmap"},       {2, "NoBackground"},
                               {3, "PaletteForeground"}, {4, "PaletteBackground"}, {5, "PaletteLight"},
                               {6, "PaletteMidlight"},   {7, "PaletteDark"},       {8, "PaletteMid"},
                               {9, "PaletteText"},       {10, "PaletteBase"}};

// Both names of 2 are read, and 2 is written as "SameFont", its first entry.
const Table propagationModes = {{0, "NoChildren"}, {1, "AllChildren"}, {2, "SameFont"}, {2, "SamePalette"}};

// "Any Style" both ways, so that the font selector's list finds the name it
// shows; "AnyStyle" stays unknown.
const Table styleHints = {{0, "Helvetica"},   {1, "Times"},     {2, "Courier"},    {3, "Old English"},
                          {4, "System"},      {5, "Any Style"}, {0, "Sans Serif"}, {1, "Serif"},
                          {2, "Type Writer"}, {3, "Decorative"}};

// The numbers equal DlgFont::Weight; weights between them have no name here.
const Table weights = {{25, "Light"}, {50, "Normal"}, {63, "DemiBold"}, {75, "Bold"}, {87, "Black"}};

// The ISO names are aliases for reading and must stay behind the Latin names: "ISO_8859_5" reads
// as 5, which is written as "Latin5".
const Table charSets = {{0, "Latin1"},     {1, "Any Char Set"}, {2, "Latin2"},     {3, "Latin3"},
                        {4, "Latin4"},     {5, "Latin5"},       {6, "Latin6"},     {7, "Latin7"},
                        {8, "Latin8"},     {9, "Latin9"},       {10, "KOI8R"},     {0, "ISO_8859_1"},
                        {2, "ISO_8859_2"}, {3, "ISO_8859_3"},   {4, "ISO_8859_4"}, {5, "ISO_8859_5"},
                        {6, "ISO_8859_6"}, {7, "ISO_8859_7"},   {8, "ISO_8859_8"}, {9, "ISO_8859_9"}};

const Table segmentStyles = {{0, "Outline"}, {1, "Filled"}, {2, "Flat"}};
const Table echoModes = {{0, "Normal"}, {1, "NoEcho"}, {2, "Password"}};
const Table horizontalTicks = {{0, "NoMarks"}, {1, "Above"}, {2, "Below"}, {3, "Both"}};
const Table verticalTicks = {{0, "NoMarks"}, {1, "Left"}, {2, "Right"}, {3, "Both"}};
// For reading only, where the orientation isn't known: "Above" and "Left" both give 1. "NoMarks"
// needs no entry, since an unknown name already gives 0.
const Table tickNames = {{1, "Above"}, {1, "Left"}, {2, "Below"}, {2, "Right"}, {3, "Both"}};
const Table tabShapes = {
    {0, "RoundedAbove"}, {1, "RoundedBelow"}, {2, "TriangularAbove"}, {3, "TriangularBelow"}};
const Table resizePolicies = {{0, "Default"}, {1, "Manual"}, {2, "AutoOne"}};
const Table scrollBarModes = {{0, "Auto"}, {1, "AlwaysOff"}, {2, "AlwaysOn"}};
const Table widthModes = {{0, "Manual"}, {1, "Maximum"}};

} // namespace

QString FocusPolicyToString(int policy)
{
    return nameOf(focusPolicies, policy);
}
int StringToFocusPolicy(const QString& name)
{
    return valueOf(focusPolicies, name);
}

QString BackgroundModeToString(int mode)
{
    // A number outside 0 to 10 gives an empty text, which StringToBackgroundMode turns into 4, not
    // 0.
    return nameOf(backgroundModes, mode);
}
int StringToBackgroundMode(const QString& name)
{
    return valueOf(backgroundModes, name, 4);
}

QString PropagationModeToString(int mode)
{
    return nameOf(propagationModes, mode);
}
int StringToPropagationMode(const QString& name)
{
    return valueOf(propagationModes, name);
}

QString StyleHintToString(int hint)
{
    // An unlisted hint is written as "Helvetica" and so reads back as 0.
    return nameOf(styleHints, hint, "Helvetica");
}
int StringToStyleHint(const QString& name)
{
    return valueOf(styleHints, name);
}

QString WeightToString(int weight)
{
    // No table entry has an empty name, so an empty result means the weight is unnamed and its
    // number is written instead: 75 gives "Bold", 60 gives "60".
    const QString name = nameOf(weights, weight);
    return name.isEmpty() ? QString::number(weight) : name;
}

QString CharSetToString(int charSet)
{
    return nameOf(charSets, charSet);
}
int StringToCharSet(const QString& name)
{
    return valueOf(charSets, name);
}

QString SegmentStyleToString(int style)
{
    return nameOf(segmentStyles, style, "Outline");
}
int StringToSegmentStyle(const QString& name)
{
    return valueOf(segmentStyles, name);
}

QString EchoModeToString(int mode)
{
    return nameOf(echoModes, mode, "Normal");
}
int StringToEchoMode(const QString& name)
{
    return valueOf(echoModes, name);
}

QString TickSettingToString(int orientation, int ticks)
{
    // Only 1 and 2 are named by orientation: 1 is "Above" for orientation 0 and "Left" for
    // orientation 1. Any other orientation gives "NoMarks".
    if (ticks == 1 || ticks == 2) {
        if (orientation == 0)
            return nameOf(horizontalTicks, ticks);
        if (orientation == 1)
            return nameOf(verticalTicks, ticks);
        return QStringLiteral("NoMarks");
    }
    // 0 and 3 have the same names in both tables, so the horizontal one serves either orientation;
    // other numbers fall back to "NoMarks".
    return nameOf(horizontalTicks, ticks, "NoMarks");
}

int StringToTickSetting(const QString& name)
{
    return valueOf(tickNames, name);
}

QString TabShapeToString(int shape)
{
    return nameOf(tabShapes, shape);
}
int StringToTabShape(const QString& name)
{
    return valueOf(tabShapes, name);
}

QString ResizePolicyToString(int policy)
{
    return nameOf(resizePolicies, policy);
}
int StringToResizePolicy(const QString& name)
{
    return valueOf(resizePolicies, name);
}

QString ScrollBarModeToString(int mode)
{
    return nameOf(scrollBarModes, mode);
}
int StringToScrollBarMode(const QString& name)
{
    return valueOf(scrollBarModes, name);
}

QString WidthModeToString(int mode)
{
    // A mode other than 0 or 1 gives an empty text, which StringToWidthMode reads as 1.
    return nameOf(widthModes, mode);
}
int StringToWidthMode(const QString& name)
{
    return valueOf(widthModes, name, 1);
}

// Callers get the shared list itself, so what one adds or removes is seen by the next. The three
// standard slots are filled in whenever the list is found empty, which also means that clearing it
// lasts only until the next call.
QStringList& DialogSlotList()
{
    static QStringList names;
    if (names.isEmpty())
        names << QStringLiteral("done(int)") << QStringLiteral("accept()") << QStringLiteral("reject()");
    return names;
}

void AppendStrList(QStringList& destination, const QStringList& source)
{
    // A copy first: the source may be the destination itself.
    const QStringList items = source;
    destination.append(items);
}

// Copies texts only, not icons or other item data. A null source counts as an empty one and leaves
// the destination cleared.
void CopyListBoxItems(const QListWidget* source, QListWidget* destination)
{
    if (!destination)
        return;
    // The texts are gathered before the clear, so passing the same widget as source and
    // destination doesn't lose them.
    QStringList texts;
    for (int i = 0; source && i < source->count(); ++i)
        texts << source->item(i)->text();
    destination->clear();
    destination->addItems(texts);
}

void CopyComboItemsToList(const QComboBox* source, QListWidget* destination)
{
    if (!destination)
        return;
    QStringList texts;
    for (int i = 0; source && i < source->count(); ++i)
        texts << source->itemText(i);
    // Cleared only now, also when the source is null and there is nothing to add.
    destination->clear();
    destination->addItems(texts);
}

void CopyListToComboItems(QComboBox* destination, const QListWidget* source)
{
    if (!destination)
        return;
    // Same scheme as the two copies above: a null source empties the combo box, a null destination
    // does nothing.
    QStringList texts;
    for (int i = 0; source && i < source->count(); ++i)
        texts << source->item(i)->text();
    destination->clear();
    destination->addItems(texts);
}

int CountListNodes(const QTreeWidgetItem* item)
{
    if (!item)
        return 0;
    // The siblings from the item on are the total less its index: the third of five children has
    // index 2 and gives 5 - 2 = 3. The const_cast is there because indexOfChild takes a non-const
    // pointer; the item isn't changed.
    if (const QTreeWidgetItem* parent = item->parent())
        return parent->childCount() - parent->indexOfChild(const_cast<QTreeWidgetItem*>(item));
    // An item without a parent is counted among the top-level items of its tree in the same way.
    if (const QTreeWidget* tree = item->treeWidget())
        return tree->topLevelItemCount() - tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    // An item with neither parent nor tree has no siblings, so it counts itself alone.
    return 1;
}

void SetWidgetVisible(QWidget* widget, bool visible)
{
    if (!widget)
        return;
    if (visible)
        widget->show();
    else
        widget->hide();
}

QRect WidgetRect(const QWidget* widget)
{
    if (!widget)
        return QRect();
    // The origin is the widget's own top left corner mapped to the screen, so a window's frame
    // isn't included. A null widget gives a null rectangle.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
