/*
 * Builds the text of a dialog file from a seeded random generator. make() creates a short-lived
 * object whose dialogText() shuffles the widget types, writes a block for each widget from
 * ownKeys() and commonKeys(), and then passes the finished list to layouts(), which refers to the
 * widgets by name. The random helpers share one generator, so a draw that is added, removed or
 * moved changes what later draws give for the same seed. Values go into the file unescaped, so no
 * helper may produce a closing brace.
 */
#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>

// Dialog files made from a seed: every one of the 22 widget types at least
// once, with random properties, texts, bitmaps, connections and layouts,
// each property in the value form its widget block gives it. The same seed
// gives the same file.
class RandomDialog
{
public:
    // The file of dialog number index; bitmapFile is a readable image the
    // widgets may load or build from data.
    static QByteArray make(quint32 seed, int index, const QString& bitmapFile)
    {
        // The index shifts the seed, so dialogs of one run differ. Seed 5 with index 2 and seed 6
        // with index 1 both start the generator at 7, but their file and class names still differ.
        RandomDialog d(seed + quint32(index), index, bitmapFile);
        return d.dialogText().toUtf8();
    }

private:
    RandomDialog(quint32 seed, int index, const QString& bitmapFile)
        : random(seed), index(index), bitmapFile(bitmapFile)
    {
    }

    // dialogText() fills this by position, so the order type, name, body must stay.
    struct Widget
    {
        QString type;
        QString name;
        QString body;
    };

    // Both ends are included: bounded() leaves out its upper limit, hence the + 1. number(0, 3)
    // gives 0, 1, 2 or 3. low must not exceed high.
    int number(int low, int high) { return int(random.bounded(low, high + 1)); }
    // number() gives 1 to 100, so chance(25) is true for 25 of the 100 values.
    bool chance(int percent) { return number(1, 100) <= percent; }
    // The list must not be empty, or number() would be asked for the range 0 to -1.
    QString pick(const QStringList& list) { return list.at(number(0, int(list.size()) - 1)); }
    QString boolean() { return chance(50) ? "TRUE" : "FALSE"; }
    QString integer(int low, int high) { return QString::number(number(low, high)); }

    // Texts a user may type, with what a literal must escape: quotes,
    // backslashes, every trigraph, non-ASCII letters. A value cannot hold
    // "}" (the file has no escape), and its line ends read back as blanks.
    QString randomText()
    {
        // The \? keeps a compiler from replacing the trigraph in this source; the string itself
        // holds two plain question marks. Pieces that end in a backslash are there to meet
        // whatever follows them.
        static const QStringList pieces = {"OK",        "Cancel",     "Gr\u00f6\u00dfe",
                                           "caf\u00e9", "say \"hi\"", "C:\\dir\\",
                                           "a\\",       "?\?/",       "?\?=",
                                           "?\?(",      "?\?)",       "?\?<",
                                           "?\?>",      "?\?'",       "?\?!",
                                           "?\?-",      "???",        "why?",
                                           "50% off",   "tab\there",  " ",
                                           "{",         "1",          "\\0",
                                           "/* no */"};
        QString result;
        // Zero pieces give an empty text. Pieces are joined without a separator, so new sequences
        // arise at the seams: "\0" followed by "1" reads as a longer octal escape if the backslash
        // is left unescaped.
        const int count = number(0, 3);
        for (int i = 0; i < count; ++i)
            result += pick(pieces);
        return result;
    }

    // Writes one key per line, as in "Margin {3}" after two tabs. The value is inserted as it
    // stands.
    QString line(const QString& key, const QString& value) { return "\t\t" + key + " {" + value + "}\n"; }

    QString frameKeys()
    {
        // Adds a QFrame shape, 0 to 5, to a shadow in the next four bits: 3 + 16 * 2 = 35 is
        // WinPanel with Raised.
        return line("Style", QString::number(number(0, 5) + 16 * number(0, 3))) +
               line("LineWidth", integer(0, 4)) + line("MidLineWidth", integer(0, 3)) +
               line("FrameMargin", integer(0, 5));
    }

    QString buttonKeys()
    {
        return line("Text", randomText()) + line("AutoRepeat", boolean()) + line("AutoResize", boolean());
    }

    QString texts(const QString& key, int most)
    {
        QString result;
        // The key is repeated once per text and may be missing altogether, which covers the empty
        // list.
        const int count = number(0, most);
        for (int i = 0; i < count; ++i)
            result += line(key, randomText());
        return result;
    }

    QString rangeKeys()
    {
        // Drawn first because the maximum is built on it: low + 0 to 200 can equal the minimum but
        // not fall below it. Initial is drawn on its own and may lie outside, for example -50 with
        // a low of 10.
        const int low = number(-50, 50);
        return line("Orientation", pick({"Horizontal", "Vertical"})) +
               line("MinValue", QString::number(low)) +
               line("MaxValue", QString::number(low + number(0, 200))) + line("Initial", integer(-50, 250)) +
               line("LineStep", integer(1, 10)) + line("PageStep", integer(1, 50)) +
               line("Tracking", boolean());
    }

    QString scrollViewKeys()
    {
        const QStringList modes = {"Auto", "AlwaysOff", "AlwaysOn"};
        return line("ResizePolicy", pick({"Default", "Manual", "AutoOne"})) +
               line("VScrollBarMode", pick(modes)) + line("HScrollBarMode", pick(modes));
    }

    // The keys a type writes before the common keys, in its block's order.
    QString ownKeys(const QString& type, int widget)
    {
        // The branches return at once, so each type gets one set of keys. The type strings must
        // match the list in dialogText().
        if (type == "Button")
            return buttonKeys();
        if (type == "CheckBox" || type == "RadioButton")
            return line("Checked", boolean()) + buttonKeys();
        if (type == "PushButton")
            return line("ToggleButton", boolean()) + line("Default", boolean()) +
                   line("AutoDefault", boolean()) + line("IsMenuButton", boolean()) + buttonKeys();
        if (type == "Frame" || type == "MenuBar")
            return frameKeys();
        // Built for every type that gets this far, not just the two that use it, so its draws
        // advance the generator for the others too. Moving it would change the files for a given
        // seed.
        const QString groupKeys =
            line("Title", randomText()) + line("Alignment", pick({"Left", "Right", "Center"}));
        if (type == "GroupBox")
            return groupKeys + frameKeys();
        if (type == "ButtonGroup")
            return line("Exclusive", boolean()) + groupKeys + frameKeys();
        // The alignments are sums of the qwindowdefs.h flags: 33 is AlignLeft + AlignVCenter, 289
        // adds ExpandTabs, and 1316 is WordBreak + ExpandTabs + AlignCenter (1024 + 256 + 36).
        if (type == "Label")
            return line("Text", randomText()) +
                   line("Alignment", pick({"1", "2", "4", "33", "289", "1316"})) +
                   line("AutoResize", boolean()) + line("Margin", integer(-1, 5)) + frameKeys();
        if (type == "LCDNumber")
            return line("Digits", integer(1, 10)) + line("SmallDecimalPoint", boolean()) +
                   line("Mode", pick({"Hex", "Dec", "Oct", "Bin"})) +
                   line("SegmentStyle", pick({"Outline", "Filled", "Flat"})) + frameKeys();
        // The two numbers are independent, so Progress can exceed TotalSteps.
        if (type == "ProgressBar")
            return line("TotalSteps", integer(1, 1000)) + line("Progress", integer(0, 1000)) + frameKeys();
        if (type == "LineEdit")
            return line("Text", randomText()) + line("EchoMode", pick({"Normal", "NoEcho", "Password"})) +
                   line("MaxLength", integer(0, 32767)) + line("FrameShown", boolean());
        // MaxCount follows up to four items and can be as low as 1, so it may be smaller than the
        // number of items written.
        if (type == "ComboBox")
            return line("Style", pick({"ReadOnly", "ReadWrite", "Motif1x"})) +
                   line("SizeLimit", integer(1, 20)) +
                   line("Policy", pick({"NoInsertion", "AtTop", "AtCurrent", "AtBottom", "AfterCurrent",
                                        "BeforeCurrent"})) +
                   line("AutoResize", boolean()) + texts("Item", 4) + line("MaxCount", integer(1, 100)) +
                   line("AutoCompletion", boolean());
        if (type == "MultiLineEdit")
            return texts("Line", 4) + line("ReadOnly", boolean()) + line("OverwriteMode", boolean()) +
                   line("AutoUpdate", boolean()) + frameKeys();
        if (type == "ListBox") {
            // The items come before the flags, and each flag name doubles as its key.
            QString keys = texts("Item", 4);
            for (const char* flag :
                 {"DragSelect", "AutoScroll", "ScrollBar", "AutoScrollBar", "BottomScrollBar",
                  "AutoBottomScrollBar", "SmoothScrolling", "MultiSelection", "AutoUpdate"})
                keys += line(flag, boolean());
            return keys + frameKeys();
        }
        if (type == "ScrollView")
            return scrollViewKeys() + frameKeys();
        if (type == "ListView") {
            QString keys;
            // At least one column is written. A header holds width, width mode, alignment and
            // title; the title is last, so blanks inside it don't shift the other fields.
            const int columns = number(1, 3);
            for (int i = 0; i < columns; ++i)
                keys += line("Header", integer(10, 200) + " " + pick({"Manual", "Maximum"}) + " " +
                                           pick({"1", "2", "4"}) + " " + randomText());
            return keys + line("TreeStepSize", integer(0, 40)) + line("MultiSelection", boolean()) +
                   line("AllColumnsShowFocus", boolean()) + line("ItemMargin", integer(0, 5)) +
                   line("RootIsDecorated", boolean()) + scrollViewKeys() + frameKeys();
        }
        if (type == "ScrollBar")
            return rangeKeys();
        if (type == "Slider")
            return rangeKeys() +
                   line("Tickmarks", pick({"NoMarks", "Above", "Below", "Left", "Right", "Both"})) +
                   line("TickInterval", integer(0, 20));
        // The ranges don't overlap, so the minimum is below the maximum.
        if (type == "SpinBox")
            return line("MinValue", integer(-50, 0)) + line("MaxValue", integer(1, 100)) +
                   line("Step", integer(1, 5)) + line("Prefix", randomText()) + line("Suffix", randomText()) +
                   line("SpecialValue", randomText()) + line("Wrapping", boolean()) + frameKeys();
        if (type == "TabBar")
            return texts("Tab", 3) + line("Shape", pick({"RoundedAbove", "RoundedBelow", "TriangularAbove",
                                                         "TriangularBelow"}));
        // Dialog and widget number together keep the names apart: widget 5 of dialog 2 gives
        // user2_5.h and UserWidget2_5.
        if (type == "User")
            return line("UserClassHeader", QString("user%1_%2.h").arg(index).arg(widget)) +
                   line("UserClassName", QString("UserWidget%1_%2").arg(index).arg(widget));
        // The 22 types in dialogText() all return earlier. A new type without a branch would land
        // here and get the common keys alone, without any error.
        return QString();
    }

    // Draws nothing. The signatures repeat the signals declared in the toolkit headers, with no
    // blanks after commas, and commonKeys() cuts them at the bracket, so each needs the form
    // name(arguments).
    static QStringList signalsOf(const QString& type)
    {
        if (type == "Button" || type == "CheckBox" || type == "PushButton" || type == "RadioButton")
            return {"pressed()", "released()", "clicked()", "toggled(bool)"};
        if (type == "ButtonGroup")
            return {"pressed(int)", "released(int)", "clicked(int)"};
        if (type == "ComboBox")
            return {"activated(int)", "activated(const char*)", "highlighted(int)",
                    "highlighted(const char*)"};
        if (type == "LCDNumber")
            return {"overflow()"};
        if (type == "LineEdit")
            return {"textChanged(const char*)", "returnPressed()"};
        if (type == "ListBox")
            return {"highlighted(int)", "highlighted(const char*)", "selected(int)", "selected(const char*)",
                    "selectionChanged()"};
        if (type == "ScrollView")
            return {"contentsMoving(int,int)"};
        // contentsMoving comes from the QScrollView base, the rest from QListView itself.
        if (type == "ListView")
            return {"contentsMoving(int,int)",
                    "selectionChanged()",
                    "selectionChanged(QListViewItem*)",
                    "currentChanged(QListViewItem*)",
                    "doubleClicked(QListViewItem*)",
                    "returnPressed(QListViewItem*)",
                    "rightButtonClicked(QListViewItem*,const QPoint&,int)",
                    "rightButtonPressed(QListViewItem*,const QPoint&,int)"};
        if (type == "MenuBar")
            return {"activated(int)", "highlighted(int)"};
        if (type == "MultiLineEdit")
            return {"textChanged()", "returnPressed()"};
        if (type == "ScrollBar")
            return {"valueChanged(int)", "sliderPressed()", "sliderMoved(int)", "sliderReleased()",
                    "nextLine()",        "prevLine()",      "nextPage()",       "prevPage()"};
        if (type == "Slider")
            return {"valueChanged(int)", "sliderPressed()", "sliderMoved(int)", "sliderReleased()"};
        if (type == "SpinBox")
            return {"valueChanged(int)", "valueChanged(const char*)"};
        if (type == "TabBar")
            return {"selected(int)"};
        // Frame, GroupBox, Label, ProgressBar and User end up here, and commonKeys() then writes
        // no Signal line for them.
        return {};
    }

    QString colorGroup()
    {
        // Seven numbers from 0 to 16777215, one for each colour that QColorGroup's constructor
        // takes.
        QStringList colors;
        for (int i = 0; i < 7; ++i)
            colors << QString::number(random.bounded(0x1000000u));
        return colors.join(' ');
    }

    // Writes the keys that every widget type has. Each += is a statement of its own, so the keys
    // keep this order in the file.
    QString commonKeys(const QString& type, const QString& name, int widget)
    {
        // Kept in variables because the size limits further down are derived from them.
        const int width = number(10, 150), height = number(10, 80);
        QString keys = line(
            "Rect", QString("%1 %2 %3 %4").arg(number(0, 300)).arg(number(0, 200)).arg(width).arg(height));
        keys += line("Name", name);
        // About half the widgets go without a variable name; widget 7 would get m7.
        if (chance(50))
            keys += line("Variable", QString("m%1").arg(widget));
        if (chance(25))
            keys += line("Palette", colorGroup() + " " + colorGroup() + " " + colorGroup());
        // The family is quoted because it may contain blanks. Weight 40 isn't one of QFont's named
        // weights, so a reader has to cope with a bare number. The last two ranges, 0 to 5 and 0
        // to 10, equal the value ranges of QFont's StyleHint and CharSet.
        if (chance(25))
            keys += line(
                "Font", "\"" + pick({"helvetica", "new century schoolbook", "Gr\u00f6\u00dfe", "Times?\?/"}) +
                            "\" " + integer(6, 30) + " " + pick({"25", "50", "63", "75", "87", "40"}) + " " +
                            integer(0, 1) + " " + integer(0, 1) + " " + integer(0, 1) + " " + integer(0, 1) +
                            " " + integer(0, 5) + " " + integer(0, 10));
        const QStringList offered = signalsOf(type);
        // The test for an empty list keeps pick() from being called with nothing to choose from.
        const int connections = offered.isEmpty() ? 0 : number(0, 3);
        for (int i = 0; i < connections; ++i) {
            // Signals aren't removed once picked, so one widget can connect the same signal more
            // than once.
            const QString signature = pick(offered);
            // For "activated(int)" this is 9: left(9) gives "activated", and mid(10) without its
            // last character gives "int". The line then reads like "[Public]  activated -->
            // slotAlpha  (int)".
            const int open = signature.indexOf('(');
            const QString access = pick({"BaseClass", "Protected", "Public"});
            // accept, reject and show are offered for BaseClass access alone; otherwise one of the
            // four made-up slot names is used. chance() is not drawn for the other two kinds of
            // access.
            const QString slot = access == "BaseClass" && chance(50)
                                     ? pick({"accept", "reject", "show"})
                                     : pick({"slotAlpha", "slotBeta", "slotGamma", "slotDelta"});
            keys += line("Signal", "[" + access + "]  " + signature.left(open) + " --> " + slot + "  (" +
                                       signature.mid(open + 1).chopped(1) + ")");
        }
        // One draw decides both limits, so they fit the size: 100 by 40 gives a minimum of 50 20
        // and a maximum of 200 80. Halves round down. Without limits the pair is 0 0 and 32767
        // 32767.
        const bool limited = chance(20);
        keys += line("MinimumSize", limited ? QString("%1 %2").arg(width / 2).arg(height / 2) : "0 0");
        keys +=
            line("MaximumSize", limited ? QString("%1 %2").arg(width * 2).arg(height * 2) : "32767 32767");
        // One draw governs the next four keys. Without a bitmap the path is empty and the three
        // flags are FALSE, so no flag refers to an image that isn't there.
        const bool bitmap = chance(25);
        keys += line("BackgroundPixmap", bitmap ? bitmapFile : QString());
        keys += line("UseBackgroundPixmap", bitmap ? "TRUE" : "FALSE");
        keys += line("AdjustSize", bitmap ? boolean() : "FALSE");
        keys += line("ReadPixmapFromData", bitmap ? boolean() : "FALSE");
        // Written with or without a bitmap; the widget number keeps the data names of one dialog
        // apart.
        keys += line("DataVarName", QString("bitmap%1_data").arg(widget));
        keys += line("DataLenName", QString("bitmap%1_len").arg(widget));
        keys += line("FocusPolicy", pick({"NoFocus", "TabFocus", "ClickFocus", "StrongFocus"}));
        keys += line("BackgroundMode", pick({"FixedColor", "FixedPixmap", "NoBackground", "PaletteForeground",
                                             "PaletteBackground", "PaletteLight", "PaletteMidlight",
                                             "PaletteDark", "PaletteMid", "PaletteText", "PaletteBase"}));
        keys += line("FontPropagation", pick({"NoChildren", "AllChildren", "SameFont"}));
        // SameFont and SamePalette have the same value in QWidget, and both spellings are written
        // here.
        keys += line("PalettePropagation", pick({"NoChildren", "AllChildren", "SameFont", "SamePalette"}));
        return keys;
    }

    // Layout item blocks: a box or a grid on the dialog holding some of the
    // widgets, spacings, stretches, spacers, nested layouts and a layout
    // that a container widget carries.
    QString layouts(const QList<Widget>& widgets)
    {
        // The names not yet placed. widgetItem() takes them from the front and doesn't put them
        // back.
        QStringList free;
        QString menu;
        for (const Widget& w : widgets) {
            free << w.name;
            // Remembers the first menu bar in list order, which the outermost box may name in its
            // Menu key.
            if (w.type == "MenuBar" && menu.isEmpty())
                menu = w.name;
        }
        // Shuffled, so that each widget is placed at most once.
        for (int i = int(free.size()) - 1; i > 0; --i)
            free.swapItemsAt(i, number(0, i));
        QString blocks;
        // One value in four writes no layout, two write a box and one writes a grid.
        const int kind = number(0, 3);
        if (kind == 0)
            return blocks;
        // The dotted path gives the place in the tree: "Grid_Row-1.2.1{" is the first child of the
        // second child of block 1.
        auto header = [](const QString& type, const QString& path) { return type + "-" + path + "{\n"; };
        // Returns a closed block; children aren't nested in its text but follow as blocks with
        // longer paths. Nested calls pass false for top, so they don't write a Menu key.
        auto box = [&](const QString& path, bool top) {
            QString b = header("Box_Layout", path) + "\tDirection {" +
                        pick({"LeftToRight", "RightToLeft", "TopToBottom", "BottomToTop"}) + "}\n" +
                        "\tBorder {" + integer(0, 8) + "}\n\tAutoBorder {" + integer(0, 8) + "}\n" +
                        "\tName {" + (chance(30) ? randomText() : QString()) + "}\n\tStrut {" +
                        integer(0, 20) + "}\n\tStretch {" + integer(0, 3) + "}\n";
            if (top && !menu.isEmpty() && chance(50))
                b += "\tMenu {" + menu + "}\n";
            return b + "}\n";
        };
        // Writes one ColumnInfo per column, so a count of 0 gives a grid block without any.
        auto grid = [&](const QString& path, int columns) {
            QString b = header("Grid_Layout", path) + "\tBorder {" + integer(0, 8) + "}\n\tAutoBorder {" +
                        integer(0, 8) + "}\n\tName {" + (chance(30) ? randomText() : QString()) + "}\n";
            for (int c = 0; c < columns; ++c)
                b += "\tColumnInfo {" + integer(0, 10) + " " + integer(0, 3) + "}\n";
            return b + "\tBoxStretch {" + integer(0, 3) + "}\n}\n";
        };
        // A std::function because the lambda has to call itself by name. It captures by reference
        // and must not outlive this call of layouts().
        std::function<QString(const QString&)> widgetItem = [&](const QString& path) {
            QString b = header("Layout_Widget", path);
            // Filled with the blocks of a carried layout and added after this item's own closing
            // brace.
            QString carried;
            // With no names left, the block is still written, but without a Widget key.
            if (!free.isEmpty()) {
                const QString name = free.takeFirst();
                b += "\tWidget {" + name + "}\n";
                // A container carries a layout with another widget in it.
                if ((name.startsWith("GroupBox") || name.startsWith("ButtonGroup") ||
                     name.startsWith("Frame")) &&
                    !free.isEmpty() && chance(60))
                    carried = box(path + ".1", false) + widgetItem(path + ".1.1");
            }
            return b + "\tBoxStretch {" + integer(0, 3) + "}\n\tAlignment {" + pick({"0", "1", "36", "40"}) +
                   "}\n}\n" + carried;
        };
        if (kind < 3) {
            blocks += box("1", true);
            const int entries = number(0, 8);
            // Children count from 1, so the first entry has path 1.1.
            for (int e = 1; e <= entries; ++e) {
                const QString path = "1." + QString::number(e);
                // Values 3 and 4 both lead to a widget item, so widgets are picked twice as often
                // as each other kind. Value 2 nests a grid with one row and one item: entry 1.2
                // holds row 1.2.1 and item 1.2.1.1.
                const int what = number(0, 4);
                if (what == 0)
                    blocks += header("Box_Spacing", path) + "\tSpacing {" + integer(0, 20) + "}\n}\n";
                else if (what == 1)
                    blocks += header("Box_Stretch", path) + "\tStretch {" + integer(0, 3) + "}\n}\n";
                else if (what == 2)
                    blocks += grid(path, number(0, 2)) + header("Grid_Row", path + ".1") +
                              "\tStretch {1}\n\tSpacing {0}\n}\n" + widgetItem(path + ".1.1");
                else
                    blocks += widgetItem(path);
            }
        } else {
            // Without rows the column count is 0 and isn't drawn; otherwise there is at least one
            // column.
            const int rows = number(0, 3), columns = rows == 0 ? 0 : number(1, 3);
            blocks += grid("1", columns);
            for (int r = 1; r <= rows; ++r) {
                const QString rowPath = "1." + QString::number(r);
                blocks += header("Grid_Row", rowPath) + "\tStretch {" + integer(0, 3) + "}\n\tSpacing {" +
                          integer(0, 10) + "}\n}\n";
                // Fills every cell of the row. The second chance applies to what the first leaves
                // over, so about 25% are spacers, 11% empty boxes (0.75 * 0.15) and 64% widget
                // items.
                for (int c = 1; c <= columns; ++c) {
                    const QString path = rowPath + "." + QString::number(c);
                    if (chance(25))
                        blocks += header("Grid_Spacer", path) + "}\n";
                    else if (chance(15))
                        blocks += box(path, false);
                    else
                        blocks += widgetItem(path);
                }
            }
        }
        return blocks;
    }

    QString dialogText()
    {
        static const QStringList types = {
            "Button",        "ButtonGroup", "CheckBox",   "ComboBox",    "Frame",     "GroupBox",
            "LCDNumber",     "Label",       "LineEdit",   "ListBox",     "ListView",  "MenuBar",
            "MultiLineEdit", "ProgressBar", "PushButton", "RadioButton", "ScrollBar", "ScrollView",
            "Slider",        "SpinBox",     "TabBar",     "User"};
        // Starts from a full copy, so each type occurs at least once; up to six repeats bring the
        // count to between 22 and 28.
        QStringList order = types;
        const int extra = number(0, 6);
        for (int i = 0; i < extra; ++i)
            order << pick(types);
        // Shuffles from the back. The range includes i itself, so an entry may stay where it is.
        for (int i = int(order.size()) - 1; i > 0; --i)
            order.swapItemsAt(i, number(0, i));

        QList<Widget> widgets;
        for (int i = 0; i < order.size(); ++i) {
            const QString& type = order.at(i);
            // The number is the place in the shuffled order, so repeated types still get unique
            // names. A Slider in third place is Slider_3, and the same 3 goes into its variable,
            // data and class names.
            const QString name = type + "_" + QString::number(i + 1);
            // The type's own keys come before the common ones inside the block.
            widgets.append(
                {type, name, type + " {\n" + ownKeys(type, i + 1) + commonKeys(type, name, i + 1) + "}\n"});
        }

        const QString base = pick({"QDialog", "QTabDialog", "QWidget", "QFrame", "Custom"});
        // The file and class names all derive from the index, so dialogs with different indexes
        // don't overwrite each other: index 3 gives random3.h, random3.cpp and random3data.h.
        const QString stem = QString("random%1").arg(index);
        const QString className = QString("Random%1").arg(index);
        QString file = "Wendlet:v1.2:Dialog:\nDialog {\n";
        file += "\tClassHeader {" + stem + ".h}\n\tClassSource {" + stem + ".cpp}\n\tClassName {" +
                className + "}\n\tDataHeader {" + stem + "data.h}\n\tDataSource {" + stem +
                "data.cpp}\n\tDataName {" + className + "Data}\n\tWindowBaseClass {" + base + "}\n";
        // The modal flag is written for the two dialog bases, whose constructors have a modal
        // parameter.
        if (base == "QDialog" || base == "QTabDialog")
            file += "\tIsModal {" + boolean() + "}\n";
        // A custom base needs its own class name and header, for example Random3Base in
        // random3base.h.
        if (base == "Custom")
            file += "\tCustomBase {" + className + "Base}\n\tCustomBaseHeader {" + stem + "base.h}\n";
        file +=
            "\tWindowCaption {" + randomText() + "}\n\tWindowFlags {" + pick({"0", "1", "4096"}) + "}\n}\n";
        file += "WidgetLayout {\nInitialPos {" + pick({"-1 -1", "0 0", "40 30"}) + "}\nSize {" +
                integer(100, 500) + " " + integer(100, 400) +
                "}\nMinSize {0 0}\nMaxSize {32767 32767}\nGrid {10}\n\n";
        // The widget blocks come before the layout blocks that refer to them by name. The brace
        // after the layouts closes WidgetLayout.
        for (const Widget& w : widgets)
            file += w.body;
        file += "\n" + layouts(widgets) + "}\n";
        return file;
    }

    // Seeded once in the constructor and advanced by each draw, which is why the helpers that use
    // it aren't const.
    QRandomGenerator random;
    int index;
    QString bitmapFile;
};
