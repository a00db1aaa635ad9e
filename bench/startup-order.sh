#!/usr/bin/env bash
# Writes the program's start-up order: the names of the program's own functions that run
# from its launch to its first frame (a season with a full pool of 128 players, under Xvfb,
# run once by valgrind's callgrind), sorted by name. The build lays these
# out side by side (mainwin/app/startup.order, given to the linker), so that the start
# maps few of the program's pages; a name that no longer exists is passed over, and a
# function missing from the list only lies elsewhere. Run again after the start-up changes:
#   bench/startup-order.sh [BUILD_DIR] > mainwin/app/startup.order
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi
command -v valgrind >/dev/null || { echo "startup-order.sh: needs valgrind (apt-get install valgrind)" >&2; exit 1; }
program=$build/mainwin/app/oddsmith97
. "$(dirname "$0")/startup-season.sh"
startup_season "$program"
export XDG_RUNTIME_DIR="$work"
O97_STARTUP_PROBE=1 valgrind -q --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
  --callgrind-out-file="$work/profile" "$program" "$work/season" >/dev/null
# A function's costs follow its "fn=" line; the object they belong to is the last "ob=".
awk -v exe="$program" '
  /^ob=/ { ob = substr($0, 4); next }
  /^fn=/ {
    fn = substr($0, 4); sub(/\047[0-9]+$/, "", fn)  # a recursion level is the same function
    if (ob == exe && fn ~ /^[A-Za-z_][A-Za-z0-9_.$]*$/) print fn
  }
' "$work/profile" | LC_ALL=C sort -u
