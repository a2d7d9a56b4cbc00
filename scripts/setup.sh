#!/usr/bin/env bash
# Installs what building and testing need on Debian, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

packages="cmake g++ ninja-build qt6-base-dev qt6-base-dev-tools qmake6 libgl-dev fonts-dejavu-core"
missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
if [ -n "$missing" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing:$missing"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi

build_dir="${PANEFORGE_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${PANEFORGE_BUILD_TYPE:-Debug}"
cmake --build "$build_dir" -j "$(nproc)"
