#!/usr/bin/env bash
# Builds Paneforge (installing missing packages) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec "./${PANEFORGE_BUILD_DIR:-build}/paneforge" "$@"
