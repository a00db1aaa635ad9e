#!/usr/bin/env bash
# Draws docs/mainwindow.png: the program as built, started on a new per-user data
# directory (the bundled 1997 season) under a virtual X server, its window as it opens.
#   scripts/window-picture.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath "${2:-docs/mainwindow.png}")
program="$build/mainwin/app/oddsmith97"
[ -x "$program" ] || { echo "window-picture.sh: no $program (build it first)" >&2; exit 1; }
if [ -z "${O97_PICTURE_X:-}" ]; then
  exec env O97_PICTURE_X=1 xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$build" "$out"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
title='  Oddsmith 97 '  # the main window's title, as the program sets it
unset QT_QPA_PLATFORM
XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" HOME="$home" LANG=C.UTF-8 \
  "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
for _ in $(seq 100); do
  xwd -silent -name "$title" >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 2  # the first frames drawn
xwd -silent -name "$title" | convert xwd:- -strip "$out"
echo "wrote $out"
