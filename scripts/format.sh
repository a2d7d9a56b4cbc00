#!/usr/bin/env bash
# Formats every C++ source and header of the repository with clang-format 14
# and .clang-format; with --check it changes nothing and fails, naming the
# files, when any of them is not formatted. Installs clang-format when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
PANEFORGE_EXTRA_PACKAGES="clang-format" bash scripts/setup.sh --packages-only
if ! clang-format --version | grep -q "version 14\."; then
  echo "format.sh: needs clang-format 14, found: $(clang-format --version)" >&2
  exit 1
fi
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  unformatted=()
  for source in "${sources[@]}"; do
    clang-format --dry-run --Werror "$source" >/dev/null 2>&1 || unformatted+=("$source")
  done
  if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (run bash scripts/format.sh):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
  fi
  echo "All ${#sources[@]} sources are formatted."
else
  clang-format -i "${sources[@]}"
fi
