#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Oddsmith 97 needs.
# Idempotent: packages already installed are skipped.
set -euo pipefail
pkgs=(cmake g++ make pkg-config qt6-base-dev libxkbcommon-dev libgtest-dev libgmock-dev
      libbenchmark-dev libsodium-dev fonts-liberation fontconfig xvfb xauth x11-apps imagemagick
      poppler-utils librsvg2-bin dpkg-dev file desktop-file-utils appstream
      lintian devscripts man-db lld
      # the screen-reader test: a D-Bus session, the AT-SPI bus and its Python client, key presses
      dbus at-spi2-core python3-pyatspi xdotool)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
