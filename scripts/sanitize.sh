#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, in build-asan/, with the fuzz targets) and runs every test with
# leak detection on. Installs clang and its sanitizer runtimes when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
PANEFORGE_EXTRA_PACKAGES="clang libclang-rt-14-dev llvm" bash scripts/setup.sh --packages-only

build_dir="${PANEFORGE_ASAN_BUILD_DIR:-build-asan}"
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANEFORGE_SANITIZE=ON \
  -DPANEFORGE_WERROR="${PANEFORGE_WERROR:-OFF}"
cmake --build "$build_dir" -j "$(nproc)"
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300
