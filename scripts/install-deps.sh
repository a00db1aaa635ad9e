#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Oddsmith 97 needs.
# Idempotent: packages already installed are skipped. Run as root it installs with apt-get;
# run as another user it installs through sudo, and without sudo it stops, naming the
# packages it would install.
set -euo pipefail
pkgs=(
  # the build
  cmake g++ make pkg-config lld
  # the libraries the programs and tests link
  qt6-base-dev libxkbcommon-dev libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev
  # the fonts every text is drawn in: Liberation for the layouts' faces, DejaVu for Qt's own
  # default face (the menu bar), which a minimal system lacks
  fonts-liberation fonts-dejavu-core fontconfig
  # a display for the tests and screenshots
  xvfb xauth x11-apps imagemagick
  # reading back printed pages and pictures
  poppler-utils librsvg2-bin
  # the Debian package and its checks
  dpkg-dev file desktop-file-utils appstream lintian devscripts man-db
  # the screen-reader test: a D-Bus session, the AT-SPI bus and its Python client, key presses
  dbus at-spi2-core python3-pyatspi xdotool
  # the pool's web server and the QR code of its address
  libmicrohttpd-dev libqrencode-dev
  # the web server's HTTPS test makes its certificate with it
  openssl
  # the browser tests of the pool's pages: Debian's chromium, driven from node
  chromium nodejs npm
  # the browser test of a replayed season moves the program's real date with its library
  faketime
)
missing=()
for p in "${pkgs[@]}"; do
  # A node from elsewhere (NodeSource's nodejs) brings its own npm, which Debian's npm conflicts with.
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    {
      echo "install-deps.sh: installing the packages Oddsmith 97 needs takes root or sudo;"
      echo "this user is not root and there is no sudo. As root, run:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser tests' npm packages (puppeteer-core, axe-core), at the versions of the
# package-lock, into tests/web/browser/node_modules; skipped when they are there already.
browser_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/web/browser"
if ! cmp -s "$browser_dir/package-lock.json" "$browser_dir/node_modules/.o97-installed-lock" 2>/dev/null; then
  (cd "$browser_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error &&
   cp package-lock.json node_modules/.o97-installed-lock)
fi
