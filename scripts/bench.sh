#!/usr/bin/env bash
# Benchmarks of batch generation, run side by side on this machine; without
# arguments all of them run, then the layout sweeps.
#
#   scripts/bench.sh [N...]        the tables below, against uic at the sizes
#                                  given (default: 1 500 2000 8000 32000)
#   scripts/bench.sh --layouts     the layout sweeps alone
#
# Tables (every figure the median of paired runs, A B A B ..., so that the
# ratios hold while the machine's speed drifts):
#  1. Twin forms without connections, the headline: a dialog file of N
#     widgets (every widget type, half of them with a member variable) and
#     the equivalent .ui form; `paneforge -g` against Qt's uic, time and peak
#     memory, with their ratios.
#  2. The same pair with a connection on every widget that has signals. uic
#     is quadratic in connections, so its times there measure that corner of
#     uic rather than generation; sizes up to 8000.
#  3. Start-up: `paneforge -g` on a dialog of one widget against a trivial
#     Qt Widgets program that makes its application object and exits (built
#     from scripts/bench/qtfloor.cpp).
#  4. Many files: 100 and 2,000 dialogs of 10 widgets, as one project (its
#     tmake project file present, so that tmake does not run) and named on the
#     command line; the cost per file and its ratio at 2,000 to that at 100.
#  5. Layouts: 8,000 widgets, half of them in boxes and grids nested in a
#     box, against the same widgets without layouts; time and memory. The
#     widgets of one type are alike (as the forms above); a second row gives
#     every widget a text of its own, the corner where batch generation
#     measures each text on a live widget of its own.
#
# Layout sweeps: layout item blocks must cost no more to read and generate
# than widget blocks of the same size. Three sweeps, one box holding ever
# more items (up to a million), boxes nested ever deeper (up to 1,000
# levels, the deepest a dialog may nest) and one box of ever more items that each hold a widget (up to
# 100,000, laid out by a live layout), each file timed against a file of
# widget blocks alone of the same size (median of LAYOUT_RUNS runs, default
# 3). The ratio at the largest size of each sweep must stay within 2, or the
# script fails.
#
# RUNS sets the runs per figure (default 5, and 3 from 32000 widgets on).
# Builds an optimised paneforge in build-release first (PANEFORGE_BENCH_BUILD
# names another directory).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

PANEFORGE_EXTRA_PACKAGES="python3 time" bash scripts/setup.sh --packages-only

build="${PANEFORGE_BENCH_BUILD:-build-release}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 8 --target paneforge qtfloor >/dev/null
paneforge="$root/$build/paneforge"
qtfloor="$root/$build/qtfloor"
uic=/usr/lib/qt6/libexec/uic
forms="$root/scripts/benchforms.py"
run_tables=yes
run_layouts=yes
if [ "${1:-}" = "--layouts" ]; then
  run_tables=no
  shift
elif [ $# -gt 0 ]; then
  run_layouts=no
fi
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 500 2000 8000 32000)
export QT_QPA_PLATFORM=offscreen

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs a command once in the current directory; prints "seconds
# peak-kilobytes" (the wall time to the microsecond, as time(1) gives only
# hundredths).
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
  sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Runs A and B in turn, RUNS times each after one run of each not counted,
# in directory DIR; prints "timeA timeB memA memB ratio" (medians, the time
# ratio the median of the pairs' ratios, memories in MiB).
paired() {
  local dir="$1" runs="$2" a="$3" b="$4"
  : >"$work/a"
  : >"$work/b"
  (cd "$dir" && measure $a >/dev/null && measure $b >/dev/null)
  for ((run = 0; run < runs; run++)); do
    (cd "$dir" && measure $a) >>"$work/a"
    (cd "$dir" && measure $b) >>"$work/b"
  done
  local ta tb ma mb ratio
  ta=$(cut -d' ' -f1 "$work/a" | median)
  tb=$(cut -d' ' -f1 "$work/b" | median)
  ma=$(cut -d' ' -f2 "$work/a" | median)
  mb=$(cut -d' ' -f2 "$work/b" | median)
  ratio=$(paste -d' ' <(cut -d' ' -f1 "$work/a") <(cut -d' ' -f1 "$work/b") |
    awk '{ printf "%.6f\n", ($2 > 0 ? $1 / $2 : 0) }' | median)
  echo "$ta $tb $(awk -v k="$ma" 'BEGIN { printf "%.1f", k / 1024 }') $(awk -v k="$mb" 'BEGIN { printf "%.1f", k / 1024 }') $ratio"
}

# The machine's load averages, printed with every table: the machines are
# shared, and the ratios are read against them.
load() {
  cut -d' ' -f1-3 /proc/loadavg
}

runs_for() {
  echo "${RUNS:-$([ "$1" -ge 32000 ] && echo 3 || echo 5)}"
}

# One table against uic: its title, "connections" or "none", the sizes.
uic_table() {
  local title="$1" kind="$2"
  shift 2
  echo "$title (load: $(load))"
  printf "| %7s | %12s | %9s | %6s | %13s | %8s | %10s |\n" widgets "paneforge -g" uic ratio "paneforge MiB" "uic MiB" "MiB ratio"
  printf "|%s|\n" "--------:|-------------:|----------:|-------:|--------------:|---------:|-----------:"
  for n in "$@"; do
    local dir="$work/$kind$n"
    mkdir -p "$dir"
    (cd "$dir" && python3 "$forms" twin "$n" $([ "$kind" = connections ] && echo connections))
    read -r ta tb ma mb ratio < <(paired "$dir" "$(runs_for "$n")" "$paneforge -g bench.dlg" \
      "$uic bench.ui -o ui_bench.h")
    [ -n "$ratio" ] || exit 1
    awk -v n="$n" -v ta="$ta" -v tb="$tb" -v ma="$ma" -v mb="$mb" -v r="$ratio" 'BEGIN {
      printf "| %7d | %9.0f ms | %6.0f ms | %5.2fx | %13.1f | %8.1f | %9.2fx |\n", n, ta * 1000, tb * 1000, r, ma, mb, ma / mb
    }'
    rm -rf "$dir"
  done
  echo
}

startup_table() {
  local dir="$work/startup"
  mkdir -p "$dir"
  (cd "$dir" && python3 "$forms" twin 1)
  read -r ta tb ma mb ratio < <(paired "$dir" "${RUNS:-11}" "$paneforge -g bench.dlg" "$qtfloor")
  [ -n "$ratio" ] || exit 1
  echo "Start-up: paneforge -g on a dialog of one widget against a Qt Widgets program that only starts (load: $(load))"
  printf "| %12s | %15s | %6s | %13s | %14s |\n" "paneforge -g" "Qt Widgets floor" ratio "paneforge MiB" "floor MiB"
  printf "|%s|\n" "-------------:|-----------------:|-------:|--------------:|---------------:"
  awk -v ta="$ta" -v tb="$tb" -v ma="$ma" -v mb="$mb" -v r="$ratio" 'BEGIN {
    printf "| %9.1f ms | %13.1f ms | %5.2fx | %13.1f | %14.1f |\n", ta * 1000, tb * 1000, r, ma, mb
  }'
  echo
  rm -rf "$dir"
}

files_table() {
  echo "Many files: dialogs of 10 widgets, as one project (no tmake step) and on the command line (load: $(load))"
  printf "| %5s | %12s | %9s | %12s | %9s |\n" files "project" "per file" "command line" "per file"
  printf "|%s|\n" "------:|-------------:|----------:|-------------:|----------:"
  local per_project=() per_line=()
  for count in 100 2000; do
    local dir="$work/files$count"
    mkdir -p "$dir"
    (cd "$dir" && python3 "$forms" files "$count" 10 && : >p.pro)
    local names
    names=$(cd "$dir" && ls m*.dlg | tr '\n' ' ')
    read -r ta tb ma mb ratio < <(paired "$dir" "${RUNS:-3}" "$paneforge -g p.prj" "$paneforge -g $names")
    [ -n "$ratio" ] || exit 1
    per_project+=("$(awk -v t="$ta" -v n="$count" 'BEGIN { printf "%.6f", t / n }')")
    per_line+=("$(awk -v t="$tb" -v n="$count" 'BEGIN { printf "%.6f", t / n }')")
    awk -v n="$count" -v ta="$ta" -v tb="$tb" 'BEGIN {
      printf "| %5d | %10.2f s | %6.2f ms | %10.2f s | %6.2f ms |\n", n, ta, ta / n * 1000, tb, tb / n * 1000
    }'
    rm -rf "$dir"
  done
  awk -v a="${per_project[0]}" -v b="${per_project[1]}" -v c="${per_line[0]}" -v d="${per_line[1]}" 'BEGIN {
    printf "cost per file at 2000 files / at 100 files: project %.2fx, command line %.2fx\n", b / a, d / c
  }'
  echo
}

layouts_table() {
  local dir="$work/layouts"
  mkdir -p "$dir"
  echo "Layouts: 8,000 widgets, half of them in nested boxes and grids, against the same widgets without layouts (load: $(load))"
  printf "| %-29s | %9s | %12s | %6s | %11s | %14s | %9s |\n" widgets layouts "no layouts" ratio "layouts MiB" "no layouts MiB" "MiB ratio"
  printf "|%s|\n" ":------------------------------|----------:|-------------:|-------:|------------:|---------------:|----------:"
  local variant title
  for variant in same texts; do
    if [ "$variant" = same ]; then
      title="of each type alike"
      (cd "$dir" && python3 "$forms" layouts 8000)
    else
      title="every text its own (a corner)"
      (cd "$dir" && python3 "$forms" layouts 8000 texts)
    fi
    read -r ta tb ma mb ratio < <(paired "$dir" "${RUNS:-5}" "$paneforge -g layouts.dlg" "$paneforge -g plain.dlg")
    [ -n "$ratio" ] || exit 1
    awk -v t="$title" -v ta="$ta" -v tb="$tb" -v ma="$ma" -v mb="$mb" -v r="$ratio" 'BEGIN {
      printf "| %-29s | %6.0f ms | %9.0f ms | %5.2fx | %11.1f | %14.1f | %8.2fx |\n", t, ta * 1000, tb * 1000, r, ma, mb, ma / mb
    }'
  done
  echo
  rm -rf "$dir"
}

# One sweep: its kind, its title, then the counts; the ratio at the last
# count must stay within 2.
layout_sweep() {
  local kind="$1" what="$2"
  shift 2
  local runs="${LAYOUT_RUNS:-3}" ratio=""
  printf "%s (load: %s)\n" "$what" "$(load)"
  printf "%10s %10s %12s %12s %7s %12s\n" count "file MB" "layout s" "widgets s" ratio "layout MB"
  for count in "$@"; do
    local dir="$work/$kind$count"
    mkdir -p "$dir"
    local file_sizes
    file_sizes=$(cd "$dir" && python3 "$forms" sweep "$kind" "$count")
    : >"$dir/layout"
    : >"$dir/widgets"
    for ((run = 0; run < runs; run++)); do
      (cd "$dir" && measure "$paneforge" -g layout.dlg) >>"$dir/layout"
      (cd "$dir" && measure "$paneforge" -g widgets.dlg) >>"$dir/widgets"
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
  if awk -v r="$ratio" 'BEGIN { exit !(r > 2) }'; then
    echo "FAILED: $what: ${ratio}x the time of widget blocks of the same size (bound: 2x)"
    layout_failures=$((layout_failures + 1))
  fi
  echo
}

echo "Load average at the start: $(load)"
echo
layout_failures=0
if [ "$run_tables" = yes ]; then
  uic_table "Twin forms without connections: paneforge -g against uic" none "${sizes[@]}"
  connection_sizes=()
  for n in "${sizes[@]}"; do
    [ "$n" -ge 500 ] && [ "$n" -le 8000 ] && connection_sizes+=("$n")
  done
  if [ ${#connection_sizes[@]} -gt 0 ]; then
    uic_table "Twin forms with a connection on every widget that has signals (uic is quadratic in connections)" \
      connections "${connection_sizes[@]}"
  fi
  startup_table
  files_table
  layouts_table
fi
if [ "$run_layouts" = yes ]; then
  echo "Layout sweeps"
  layout_sweep box "Items in one box" 10000 100000 1000000
  layout_sweep nested "Boxes nested in boxes" 100 300 1000
  layout_sweep widgets "Items holding widgets in one box" 10000 30000 100000
  [ "$layout_failures" -eq 0 ] || exit 1
fi
echo "Load average at the end: $(load)"
