#!/usr/bin/env bash
# Installs what building and testing need on Debian, then configures and builds
# an optimised program with debug information (RelWithDebInfo) in build/.
#   PANEFORGE_BUILD_TYPE=Debug   a Debug build instead
#   PANEFORGE_BUILD_DIR=dir      another build directory
#   --packages-only              install the packages and stop
#   PANEFORGE_EXTRA_PACKAGES     more packages to install (the sanitizer build's)
#   PANEFORGE_WERROR=ON          warnings fail the build (CI's builds)
#   TARGET...                    build only these targets (the run command's
#                                program), not the tests
set -euo pipefail
cd "$(dirname "$0")/.."

packages="cmake g++ ninja-build qt6-base-dev qt6-base-dev-tools qmake6 libgl-dev fonts-dejavu-core ${PANEFORGE_EXTRA_PACKAGES:-}"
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
[ "${1:-}" = "--packages-only" ] && exit 0

build_dir="${PANEFORGE_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${PANEFORGE_BUILD_TYPE:-RelWithDebInfo}" \
  -DPANEFORGE_WERROR="${PANEFORGE_WERROR:-OFF}"
if [ $# -gt 0 ]; then
  cmake --build "$build_dir" -j "$(nproc)" --target "$@"
else
  cmake --build "$build_dir" -j "$(nproc)"
fi
