#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Oddsmith 97 needs.
# Idempotent: packages already installed are skipped.
set -euo pipefail
pkgs=(cmake g++ make pkg-config qt6-base-dev libxkbcommon-dev libgtest-dev libgmock-dev
      libbenchmark-dev libsodium-dev fonts-liberation fontconfig xvfb xauth x11-apps imagemagick
      poppler-utils librsvg2-bin dpkg-dev file desktop-file-utils appstream
      lintian devscripts man-db lld
      # the screen-reader test: a D-Bus session, the AT-SPI bus and its Python client, key presses
      dbus at-spi2-core python3-pyatspi xdotool
      # the pool's web server and the QR code of its address
      libmicrohttpd-dev libqrencode-dev
      # the web server's HTTPS test makes its certificate with it
      openssl
      # the browser tests of the pool's pages: Debian's chromium, driven from node
      chromium nodejs npm
      # the browser test of a replayed season moves the program's real date with its library
      faketime)
missing=()
for p in "${pkgs[@]}"; do
  # A node from elsewhere (NodeSource's nodejs) brings its own npm, which Debian's npm conflicts with.
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser tests' npm packages (puppeteer-core, axe-core), at the versions of the
# package-lock, into tests/web/browser/node_modules; skipped when they are there already.
browser_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/web/browser"
if ! cmp -s "$browser_dir/package-lock.json" "$browser_dir/node_modules/.o97-installed-lock" 2>/dev/null; then
  (cd "$browser_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error &&
   cp package-lock.json node_modules/.o97-installed-lock)
fi
