#!/usr/bin/env bash
# Runs each fuzz target of the sanitizer build (scripts/sanitize.sh builds
# it) over its seed corpus from tests/fixtures for a fixed number of runs:
#   bash scripts/fuzz.sh [RUNS]        (default 1000 per target)
# Inputs that fail are kept in build-asan/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${PANEFORGE_ASAN_BUILD_DIR:-build-asan}"
runs="${1:-1000}"
# A fixed seed makes a run repeatable; PANEFORGE_FUZZ_SEED=0 picks a new one each time.
seed="${PANEFORGE_FUZZ_SEED:-1}"
fuzz_dir="$(pwd)/$build_dir/fuzz"
mkdir -p "$fuzz_dir/artifacts"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"

run_target() {
  local target="$1"
  shift
  local corpus="$fuzz_dir/corpus-$target"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "$@" "$corpus/"
  # An empty HOME and TMPDIR of its own, made anew for each run: every
  # target links the program's configuration store, which reads the user's
  # file before main and rewrites it at exit.
  local folder="$fuzz_dir/home-$target"
  rm -rf "$folder"
  mkdir -p "$folder/home" "$folder/tmp"
  echo "Fuzzing $target ($runs runs)"
  if ! HOME="$folder/home" TMPDIR="$folder/tmp" XDG_CONFIG_HOME="$folder/home/.config" \
    XDG_CACHE_HOME="$folder/home/.cache" XDG_DATA_HOME="$folder/home/.local/share" \
    XDG_STATE_HOME="$folder/home/.local/state" "$fuzz_dir/$target" -runs="$runs" -seed="$seed" -close_fd_mask=1 -artifact_prefix="$fuzz_dir/artifacts/$target-" \
    "$corpus" > "$fuzz_dir/$target.log" 2>&1; then
    # The reader's lines about the fuzzed file (each after its name) are noise here.
    grep -v -e "Unknown key value Pair: <" -e "^Error in line" "$fuzz_dir/$target.log" | tail -60
    echo "$target failed; the input is in $fuzz_dir/artifacts/"
    return 1
  fi
  grep "^Done" "$fuzz_dir/$target.log"
}

status=0
run_target fuzz_dialog $(find tests/fixtures -name '*.dlg') || status=1
run_target fuzz_layouts $(find tests/fixtures -name '*.dlg') || status=1
run_target fuzz_project $(find tests/fixtures -name '*.prj') || status=1
run_target fuzz_config tests/fixtures/config/* || status=1
exit $status
