#!/usr/bin/env python3
"""Writes the input files of scripts/bench.sh into the current directory.

  benchforms.py twin N [connections]   bench.dlg and its twin bench.ui: N widgets
                                       of every type, half with a member
                                       variable; with "connections" a connection
                                       on every widget that has signals
  benchforms.py files COUNT WIDGETS    COUNT dialogs m1.dlg ... of WIDGETS widgets
                                       each, with their own class and file
                                       names, and the project p.prj of them all
  benchforms.py layouts N [texts]      layouts.dlg: N widgets, half of them in
                                       boxes and grids nested in a box, and
                                       plain.dlg: the same widgets without
                                       layouts; with "texts" every text and
                                       title of its own (widget N's ends in N)
  benchforms.py sweep KIND COUNT       layout.dlg for one point of a layout sweep
                                       (box, nested, widgets) and widgets.dlg, of
                                       widget blocks alone, at least as large;
                                       prints both sizes
"""
import os
import re
import sys
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BLOCKS = os.path.join(ROOT, "tests", "fixtures", "widgets", "alltypes.blocks")

# Signal, its arguments and the Qt 6 class of the .ui form, per type.
TYPES = {
    "Button": ("clicked", "", "QPushButton"),
    "ButtonGroup": ("clicked", "int", "QGroupBox"),
    "CheckBox": ("toggled", "bool", "QCheckBox"),
    "ComboBox": ("activated", "int", "QComboBox"),
    "Frame": (None, None, "QFrame"),
    "GroupBox": (None, None, "QGroupBox"),
    "LCDNumber": ("overflow", "", "QLCDNumber"),
    "Label": (None, None, "QLabel"),
    "LineEdit": ("returnPressed", "", "QLineEdit"),
    "ListBox": ("highlighted", "int", "QListWidget"),
    "ListView": ("selectionChanged", "", "QTreeWidget"),
    "MenuBar": ("activated", "int", "QMenuBar"),
    "MultiLineEdit": ("textChanged", "", "QPlainTextEdit"),
    "ProgressBar": (None, None, "QProgressBar"),
    "PushButton": ("clicked", "", "QPushButton"),
    "RadioButton": ("clicked", "", "QRadioButton"),
    "ScrollBar": ("valueChanged", "int", "QScrollBar"),
    "ScrollView": (None, None, "QScrollArea"),
    "Slider": ("valueChanged", "int", "QSlider"),
    "SpinBox": ("valueChanged", "int", "QSpinBox"),
    "TabBar": ("selected", "int", "QTabBar"),
    "User": (None, None, "QWidget"),
}


def read_blocks():
    """The 22 widget blocks of the fixture, without their own places, names and connections."""
    blocks = []
    current = None
    for line in open(BLOCKS, encoding="utf-8"):
        line = line.rstrip("\n")
        if current is None:
            current = [line.split(" ")[0], []]
        elif line == "}":
            blocks.append(current)
            current = None
        else:
            key = line.strip().split(" ")[0]
            if key in ("Rect", "Name", "Variable", "Signal"):
                continue
            if key == "UseBackgroundPixmap":
                line = "\t\tUseBackgroundPixmap {FALSE}"
            current[1].append(line)
    return blocks


def dialog_head(name, size="10000 20000"):
    lower = name.lower()
    return ["Wendlet:v1.2:Dialog:", "Dialog {", "\tClassHeader {%s.h}" % lower,
            "\tClassSource {%s.cpp}" % lower, "\tClassName {%s}" % name,
            "\tDataHeader {%sdata.h}" % lower, "\tDataSource {%sdata.cpp}" % lower,
            "\tDataName {%sData}" % name, "\tWindowBaseClass {QDialog}", "\tIsModal {TRUE}",
            "\tWindowCaption {%s}" % name, "\tWindowFlags {0}", "}", "WidgetLayout {", "InitialPos {-1 -1}",
            "Size {%s}" % size, "MinSize {0 0}", "MaxSize {32767 32767}", "Grid {10}", ""]


def widget_block(blocks, i, connections=None, slots=None):
    """The block of widget i (its type cycles through the 22), and its type."""
    kind, lines = blocks[i % len(blocks)]
    name = "%s_%d" % (kind, i + 1)
    x, y = 10 + (i % 100) * 100, 10 + (i // 100) * 30
    block = [kind + " {"] + lines
    common = next(k for k, l in enumerate(block) if l.startswith("\t\tMinimumSize {"))
    extra = ["\t\tRect {%d %d %d %d}" % (x, y, 90, 25), "\t\tName {%s}" % name]
    if i % 2 == 0:
        extra.append("\t\tVariable {member%d}" % i)
    signal, args, _ = TYPES[kind]
    if signal and connections is not None:
        slot = "On%d" % i
        extra.append("\t\tSignal {[Protected]  %s --> %s  (%s)}" % (signal, slot, args))
        connections.append("  <connection><sender>%s</sender><signal>%s(%s)</signal>"
                           "<receiver>Bench</receiver><slot>%s(%s)</slot></connection>"
                           % (name, signal, args, slot, args))
        slots.append("  <slot>%s(%s)</slot>" % (slot, args))
    return block[:common] + extra + block[common:] + ["}"], kind, name


def ui_widget(kind, name, i, lines):
    qtclass = TYPES[kind][2]
    x, y = 10 + (i % 100) * 100, 10 + (i // 100) * 30
    ui = ['  <widget class="%s" name="%s">' % (qtclass, name),
          '   <property name="geometry"><rect><x>%d</x><y>%d</y><width>90</width><height>25</height></rect></property>' % (x, y),
          '   <property name="minimumSize"><size><width>0</width><height>0</height></size></property>',
          '   <property name="maximumSize"><size><width>32767</width><height>32767</height></size></property>',
          '   <property name="focusPolicy"><enum>Qt::StrongFocus</enum></property>']
    text = next((l.split("{", 1)[1][:-1] for l in lines if l.strip().startswith(("Text {", "Title {"))), None)
    if text is not None:
        prop = "title" if qtclass == "QGroupBox" else "text"
        if qtclass not in ("QComboBox", "QListWidget", "QTreeWidget", "QMenuBar", "QProgressBar", "QScrollBar",
                           "QSlider", "QSpinBox", "QTabBar", "QFrame", "QScrollArea", "QWidget", "QLCDNumber"):
            ui.append('   <property name="%s"><string>%s</string></property>' % (prop, escape(text)))
    if qtclass in ("QComboBox", "QListWidget"):
        for item in ("one", "two words"):
            ui.append('   <item><property name="text"><string>%s</string></property></item>' % item)
    ui.append("  </widget>")
    return ui


def twin(count, with_connections):
    blocks = read_blocks()
    dlg = dialog_head("Bench")
    ui = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">', " <class>Bench</class>",
          ' <widget class="QDialog" name="Bench">',
          '  <property name="geometry"><rect><x>0</x><y>0</y><width>10000</width><height>20000</height></rect></property>',
          '  <property name="windowTitle"><string>Bench</string></property>']
    connections = [] if with_connections else None
    slots = [] if with_connections else None
    for i in range(count):
        block, kind, name = widget_block(blocks, i, connections, slots)
        dlg += block
        ui += ui_widget(kind, name, i, blocks[i % len(blocks)][1])
    dlg.append("}")
    ui += [" </widget>", " <resources/>"]
    if with_connections:
        ui += [" <connections>"] + connections + [" </connections>", " <slots>"] + slots + [" </slots>"]
    ui.append("</ui>")
    open("bench.dlg", "w", encoding="utf-8").write("\n".join(dlg) + "\n")
    open("bench.ui", "w", encoding="utf-8").write("\n".join(ui) + "\n")


def files(count, widgets):
    blocks = read_blocks()
    project = ["Wendlet:v1.2:Project:", "Project {", "Name {p}"]
    for f in range(count):
        name = "M%d" % (f + 1)
        dlg = dialog_head(name, "1000 400")
        for i in range(widgets):
            dlg += widget_block(blocks, f * widgets + i)[0]
        dlg.append("}")
        open(name.lower() + ".dlg", "w", encoding="utf-8").write("\n".join(dlg) + "\n")
        project.append("Dialog {%s.dlg}" % name.lower())
    project.append("}")
    open("p.prj", "w", encoding="utf-8").write("\n".join(project) + "\n")


def layouts(count, own_texts=False):
    """Every other widget but menu bars goes into the layouts: a top box of
    rows, each row a box of two widgets, a grid of two rows of four and a box
    of two."""
    blocks = read_blocks()
    widgets = []
    placed = []
    for i in range(count):
        block, kind, name = widget_block(blocks, i)
        if own_texts:
            block = [re.sub(r"^(\t\t(?:Text|Title) \{[^}]*)\}$", r"\1 %d}" % (i + 1), line) for line in block]
        widgets += block
        if i % 2 == 0 and kind != "MenuBar":
            placed.append(name)
    box = "Box_Layout-%s{\n\tDirection {%s}\n\tBorder {5}\n\tAutoBorder {5}\n\tName {}\n\tStrut {0}\n\tStretch {1}\n}"
    cell = "Layout_Widget-%s{\n\tWidget {%s}\n\tBoxStretch {1}\n\tAlignment {36}\n}"
    items = [box % ("1", "TopToBottom")]
    names = iter(placed)
    row = 0
    while True:
        chunk = [n for n in (next(names, None) for _ in range(12)) if n]
        if not chunk:
            break
        row += 1
        p = "1.%d" % row
        items.append(box % (p, "LeftToRight"))
        for k, n in enumerate(chunk[:2]):
            items.append(cell % ("%s.%d" % (p, k + 1), n))
        if len(chunk) > 2:
            items.append("Grid_Layout-%s.3{\n\tBorder {5}\n\tAutoBorder {5}\n\tName {}\n%s\tBoxStretch {1}\n}"
                         % (p, "\tColumnInfo {5 1}\n" * 4))
            grid = chunk[2:10]
            for r in range(0, len(grid), 4):
                items.append("Grid_Row-%s.3.%d{\n\tStretch {1}\n\tSpacing {0}\n}" % (p, r // 4 + 1))
                for c, n in enumerate(grid[r:r + 4]):
                    items.append(cell % ("%s.3.%d.%d" % (p, r // 4 + 1, c + 1), n))
        if len(chunk) > 10:
            items.append(box % (p + ".4", "TopToBottom"))
            for k, n in enumerate(chunk[10:]):
                items.append(cell % ("%s.4.%d" % (p, k + 1), n))
    head = dialog_head("Bench")
    open("layouts.dlg", "w", encoding="utf-8").write("\n".join(head + widgets + [""] + items + ["}"]) + "\n")
    open("plain.dlg", "w", encoding="utf-8").write("\n".join(head + widgets + ["}"]) + "\n")


def sweep(kind, count):
    head = ("Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {bench.h}\n\tClassSource {bench.cpp}\n"
            "\tClassName {Bench}\n\tDataHeader {benchdata.h}\n\tDataSource {benchdata.cpp}\n"
            "\tDataName {BenchData}\n\tWindowBaseClass {QDialog}\n\tIsModal {TRUE}\n\tWindowFlags {0}\n}\n"
            "WidgetLayout {\nInitialPos {-1 -1}\nSize {400 300}\nMinSize {0 0}\nMaxSize {32767 32767}\n"
            "Grid {10}\n\n")
    box = ("Box_Layout-%s{\n\tDirection {%s}\n\tBorder {5}\n\tAutoBorder {5}\n\tName {}\n\tStrut {0}\n"
           "\tStretch {1}\n}\n")

    def label(number):
        return "Label {\n\t\tRect {10 10 100 30}\n\t\tName {Label_%d}\n\t\tText {Label}\n}\n" % number

    parts = [head]
    if kind == "box":
        parts.append(box % ("1", "TopToBottom"))
        parts += ["Box_Spacing-1.%d{\n\tSpacing {%d}\n}\n" % (i + 1, i % 20) for i in range(count)]
    elif kind == "nested":
        path = "1"
        for level in range(count):
            parts.append(box % (path, "LeftToRight" if level % 2 else "TopToBottom"))
            path += ".1"
    elif kind == "widgets":
        parts += [label(i + 1) for i in range(count)]
        parts.append(box % ("1", "TopToBottom"))
        parts += ["Layout_Widget-1.%d{\n\tWidget {Label_%d}\n\tBoxStretch {1}\n\tAlignment {36}\n}\n"
                  % (i + 1, i + 1) for i in range(count)]
    parts.append("}\n")
    layout = "".join(parts)
    open("layout.dlg", "w").write(layout)

    widgets = [head]
    size = len(head) + 2
    number = 0
    while size < len(layout):
        number += 1
        widgets.append(label(number))
        size += len(widgets[-1])
    widgets.append("}\n")
    widgets = "".join(widgets)
    open("widgets.dlg", "w").write(widgets)
    print(len(layout), len(widgets))


def main(argv):
    if len(argv) >= 2 and argv[0] == "twin":
        twin(int(argv[1]), len(argv) > 2 and argv[2] == "connections")
    elif len(argv) == 3 and argv[0] == "files":
        files(int(argv[1]), int(argv[2]))
    elif len(argv) in (2, 3) and argv[0] == "layouts":
        layouts(int(argv[1]), len(argv) == 3 and argv[2] == "texts")
    elif len(argv) == 3 and argv[0] == "sweep":
        sweep(argv[1], int(argv[2]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
