# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: install missing Debian packages, configure and build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"

PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
          qt6-qpa-plugins libgl-dev libbenchmark-dev poppler-utils fonts-dejavu-core
          qt6-svg-dev libqt6svg6 rapidjson-dev fonts-liberation2
          xvfb openbox xdotool locales)

# Installs those of the given Debian packages that are missing.
install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# What the program and its tests need.
install_missing() {
  install_packages "${PACKAGES[@]}"
}

# configure: the build folder for a Release build; QORVIK_WERROR=ON in the environment makes
# warnings errors (CI does so).
configure() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQORVIK_WERROR="${QORVIK_WERROR:-OFF}" >/dev/null
}

# build [TARGET...]: everything, or only the targets named.
build() {
  configure
  local ziele=()
  for t in "$@"; do ziele+=(--target "$t"); done
  cmake --build "$BUILD" -j "$(nproc)" "${ziele[@]}"
}
