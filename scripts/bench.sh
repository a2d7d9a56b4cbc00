#!/usr/bin/env bash
# Two benchmarks of batch generation; without arguments both run.
#
#   scripts/bench.sh [N...]        paneforge against Qt's uic (default sizes:
#                                  500 2000 8000 32000 64000)
#   scripts/bench.sh --layouts     the layout sweeps alone
#
# Against uic: for each N it writes a dialog file of N widgets (every widget
# type, half of them with a member variable, connections on every widget that
# has signals) and the equivalent .ui form, runs `paneforge -g` and uic on them
# RUNS times each (alternating; default 5, and 3 from 32000 widgets on, where
# uic alone takes minutes), and prints the median wall times, their ratio and
# both peak memories, then how paneforge's time grows from each N to the next.
#
# Layout sweeps: layout item blocks must cost no more to read and generate
# than widget blocks of the same size. Two sweeps, one box holding ever more
# items (up to a million) and boxes nested ever deeper (up to 3,000 levels),
# each file timed against a file of widget blocks alone of the same size
# (median of LAYOUT_RUNS runs, default 3). The ratio at the largest size of
# each sweep must stay within 2, or the script fails. A third sweep, a box of
# items that each hold a widget, is reported without that bound: a dialog
# whose layouts hold widgets is read a second time onto live widgets.
#
# Builds an optimised paneforge in build-release first (PANEFORGE_BENCH_BUILD
# names another directory).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

PANEFORGE_EXTRA_PACKAGES="python3 time" bash scripts/setup.sh --packages-only

build="${PANEFORGE_BENCH_BUILD:-build-release}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 8 --target paneforge >/dev/null
paneforge="$root/$build/paneforge"
uic=/usr/lib/qt6/libexec/uic
run_uic=yes
run_layouts=yes
if [ "${1:-}" = "--layouts" ]; then
  run_uic=no
  shift
elif [ $# -gt 0 ]; then
  run_layouts=no
fi
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(500 2000 8000 32000 64000)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Writes bench.dlg and bench.ui of N widgets into the current directory; the
# widget blocks start from the 22-type fixture, with their own names, places
# and connections.
write_forms() {
  python3 - "$1" "$root/tests/fixtures/widgets/alltypes.blocks" <<'EOF'
import sys
from xml.sax.saxutils import escape

count = int(sys.argv[1])
blocks = []
current = None
for line in open(sys.argv[2], encoding="utf-8"):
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

# Signal, its arguments and the Qt 6 class of the .ui form, per type.
types = {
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

dlg = ["Wendlet:v1.2:Dialog:", "Dialog {", "\tClassHeader {bench.h}", "\tClassSource {bench.cpp}",
       "\tClassName {Bench}", "\tDataHeader {benchdata.h}", "\tDataSource {benchdata.cpp}",
       "\tDataName {BenchData}", "\tWindowBaseClass {QDialog}", "\tIsModal {TRUE}",
       "\tWindowCaption {Bench}", "\tWindowFlags {0}", "}", "WidgetLayout {", "InitialPos {-1 -1}",
       "Size {10000 20000}", "MinSize {0 0}", "MaxSize {32767 32767}", "Grid {10}", ""]
ui = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">', " <class>Bench</class>",
      ' <widget class="QDialog" name="Bench">',
      '  <property name="geometry"><rect><x>0</x><y>0</y><width>10000</width><height>20000</height></rect></property>',
      '  <property name="windowTitle"><string>Bench</string></property>']
connections = []
slots = []
for i in range(count):
    kind, lines = blocks[i % len(blocks)]
    signal, args, qtclass = types[kind]
    name = "%s_%d" % (kind, i + 1)
    x, y = 10 + (i % 100) * 100, 10 + (i // 100) * 30
    w, h = 90, 25
    block = [kind + " {"] + lines
    common = next(k for k, l in enumerate(block) if l.startswith("\t\tMinimumSize {"))
    extra = ["\t\tRect {%d %d %d %d}" % (x, y, w, h), "\t\tName {%s}" % name]
    if i % 2 == 0:
        extra.append("\t\tVariable {member%d}" % i)
    if signal:
        slot = "On%d" % i
        extra.append("\t\tSignal {[Protected]  %s --> %s  (%s)}" % (signal, slot, args))
        connections.append("  <connection><sender>%s</sender><signal>%s(%s)</signal>"
                           "<receiver>Bench</receiver><slot>%s(%s)</slot></connection>"
                           % (name, signal, args, slot, args))
        slots.append("  <slot>%s(%s)</slot>" % (slot, args))
    dlg += block[:common] + extra + block[common:] + ["}"]
    text = next((l.split("{", 1)[1][:-1] for l in lines if l.strip().startswith(("Text {", "Title {"))), None)
    ui.append('  <widget class="%s" name="%s">' % (qtclass, name))
    ui.append('   <property name="geometry"><rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height></rect></property>' % (x, y, w, h))
    ui.append('   <property name="minimumSize"><size><width>0</width><height>0</height></size></property>')
    ui.append('   <property name="maximumSize"><size><width>32767</width><height>32767</height></size></property>')
    ui.append('   <property name="focusPolicy"><enum>Qt::StrongFocus</enum></property>')
    if text is not None:
        prop = "title" if qtclass == "QGroupBox" else "text"
        if qtclass not in ("QComboBox", "QListWidget", "QTreeWidget", "QMenuBar", "QProgressBar", "QScrollBar",
                           "QSlider", "QSpinBox", "QTabBar", "QFrame", "QScrollArea", "QWidget", "QLCDNumber"):
            ui.append('   <property name="%s"><string>%s</string></property>' % (prop, escape(text)))
    if qtclass in ("QComboBox", "QListWidget"):
        for item in ("one", "two words"):
            ui.append('   <item><property name="text"><string>%s</string></property></item>' % item)
    ui.append("  </widget>")
dlg.append("}")
ui.append(" </widget>")
ui.append(" <resources/>")
ui.append(" <connections>")
ui += connections
ui.append(" </connections>")
ui.append(" <slots>")
ui += slots
ui.append(" </slots>")
ui.append("</ui>")
open("bench.dlg", "w", encoding="utf-8").write("\n".join(dlg) + "\n")
open("bench.ui", "w", encoding="utf-8").write("\n".join(ui) + "\n")
EOF
}

# Runs a command once; prints "seconds peak-kilobytes" (the wall time to the
# microsecond, as time(1) gives only hundredths).
measure() {
  local start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || {
    echo "failed: $*" >&2
    cat "$work/stderr" >&2
    exit 1
  }
  local end=$EPOCHREALTIME
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }') $(cat "$work/time")"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

uic_comparison() {
  printf "%8s %12s %12s %7s %13s %13s\n" widgets "paneforge s" "uic s" ratio "paneforge MB" "uic MB"
  growth=""
  previous_n=""
  previous_time=""
  for n in "${sizes[@]}"; do
    runs="${RUNS:-$([ "$n" -ge 32000 ] && echo 3 || echo 5)}"
    dir="$work/n$n"
    mkdir -p "$dir"
    (cd "$dir" && write_forms "$n")
    : >"$dir/pf"
    : >"$dir/uic"
    for ((run = 0; run < runs; run++)); do
      (cd "$dir" && measure env QT_QPA_PLATFORM=offscreen "$paneforge" -g bench.dlg) >>"$dir/pf"
      (cd "$dir" && measure "$uic" bench.ui -o ui_bench.h) >>"$dir/uic"
    done
    pf_time=$(cut -d' ' -f1 "$dir/pf" | median)
    uic_time=$(cut -d' ' -f1 "$dir/uic" | median)
    pf_mem=$(cut -d' ' -f2 "$dir/pf" | median)
    uic_mem=$(cut -d' ' -f2 "$dir/uic" | median)
    awk -v n="$n" -v pt="$pf_time" -v ut="$uic_time" -v pm="$pf_mem" -v um="$uic_mem" 'BEGIN {
      ratio = ut > 0 ? pt / ut : 0
      printf "%8d %12.3f %12.3f %6.2fx %13.1f %13.1f\n", n, pt, ut, ratio, pm / 1024, um / 1024
    }'
    if [ -n "$previous_n" ]; then
      growth="$growth$(awk -v a="$previous_n" -v b="$n" -v ta="$previous_time" -v tb="$pf_time" \
        'BEGIN { printf "paneforge %d -> %d widgets: %.2fx the time\n", a, b, tb / ta }')"$'\n'
    fi
    previous_n="$n"
    previous_time="$pf_time"
  done
  printf "%s" "$growth"
}

# Writes layout.dlg for one sweep point into the current directory and
# widgets.dlg, of widget blocks alone, at least as large; prints both sizes.
write_layout_forms() {
  python3 - "$1" "$2" <<'EOF'
import sys

kind, count = sys.argv[1], int(sys.argv[2])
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
EOF
}

# One sweep: its kind, its title, "bounded" when the ratio at its last count
# must stay within 2, then the counts.
layout_sweep() {
  local kind="$1" what="$2" bound="$3"
  shift 3
  local runs="${LAYOUT_RUNS:-3}" ratio=""
  printf "%s\n" "$what"
  printf "%10s %10s %12s %12s %7s %12s\n" count "file MB" "layout s" "widgets s" ratio "layout MB"
  for count in "$@"; do
    local dir="$work/$kind$count"
    mkdir -p "$dir"
    local file_sizes
    file_sizes=$(cd "$dir" && write_layout_forms "$kind" "$count")
    : >"$dir/layout"
    : >"$dir/widgets"
    for ((run = 0; run < runs; run++)); do
      (cd "$dir" && measure env QT_QPA_PLATFORM=offscreen "$paneforge" -g layout.dlg) >>"$dir/layout"
      (cd "$dir" && measure env QT_QPA_PLATFORM=offscreen "$paneforge" -g widgets.dlg) >>"$dir/widgets"
    done
    local layout_time widgets_time layout_mem
    layout_time=$(cut -d' ' -f1 "$dir/layout" | median)
    widgets_time=$(cut -d' ' -f1 "$dir/widgets" | median)
    layout_mem=$(cut -d' ' -f2 "$dir/layout" | median)
    ratio=$(awk -v a="$layout_time" -v b="$widgets_time" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
    awk -v n="$count" -v s="${file_sizes%% *}" -v lt="$layout_time" -v wt="$widgets_time" -v r="$ratio" \
      -v m="$layout_mem" 'BEGIN { printf "%10d %10.1f %12.3f %12.3f %6.2fx %12.1f\n", n, s / 1e6, lt, wt, r, m / 1024 }'
    rm -rf "$dir"
  done
  if [ "$bound" = bounded ] && awk -v r="$ratio" 'BEGIN { exit !(r > 2) }'; then
    echo "FAILED: $what: ${ratio}x the time of widget blocks of the same size (bound: 2x)"
    layout_failures=$((layout_failures + 1))
  fi
  echo
}

layout_failures=0
if [ "$run_uic" = yes ]; then
  uic_comparison
fi
if [ "$run_layouts" = yes ]; then
  [ "$run_uic" = no ] || echo
  echo "Layout sweeps (load average: $(uptime | sed 's/.*load average: //'))"
  layout_sweep box "Items in one box" bounded 10000 100000 1000000
  layout_sweep nested "Boxes nested in boxes" bounded 300 1000 3000
  layout_sweep widgets "Items holding widgets in one box (not bounded)" unbounded 10000 30000 100000
  [ "$layout_failures" -eq 0 ] || exit 1
fi
