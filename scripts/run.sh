#!/usr/bin/env bash
# Builds Paneforge (installing missing packages) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
# Running needs the program alone; the test command builds the tests.
bash scripts/setup.sh paneforge
build_dir="${PANEFORGE_BUILD_DIR:-build}"
case "$build_dir" in
  /*) ;;
  *) build_dir="./$build_dir" ;;
esac
exec "$build_dir/paneforge" "$@"
