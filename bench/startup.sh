#!/usr/bin/env bash
# Start-up against the floor: under Xvfb, starts the program on a season with a full pool
# (128 players) RUNS times, and a bare Qt window of the same size as many times, each as a
# whole process until its window has painted itself (O97_STARTUP_PROBE); prints the
# medians of the time from launch to shown and of the peak memory, and the ratios. The same
# window with only the program's menu bar runs alongside as a second reference: the floor
# of any window that draws text (the window system's font set-up, which the bare window
# never needs); the program's ratios to it are printed too.
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi
program=$build/mainwin/app/oddsmith97
bare=$build/bench/o97_bare_window
menu=$build/bench/o97_menu_window
. "$(dirname "$0")/startup-season.sh"
startup_season "$program" "$bare" "$menu"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"
export O97_STARTUP_PROBE=1

# One launch: prints "<ms to shown> <peak KB> <width> <height>".
launch() {
  local t0 out kb
  t0=$(date +%s%N)
  out=$(/usr/bin/time -f "%M" -o "$work/rss" "$@" 2>/dev/null | grep '^shown ' || true)
  [ -n "$out" ] || { echo "startup.sh: $1 showed no window" >&2; exit 1; }
  kb=$(tail -n 1 "$work/rss")
  set -- $out
  echo "$(( ($2 - t0) / 1000 )) $kb ${3%x*} ${3#*x}"
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The program's window size, for the bare window.
read -r _ _ width height < <(launch "$program" "$work/season")
: > "$work/prog"
: > "$work/bare"
: > "$work/menu"
for _ in $(seq "$runs"); do  # alternating, so that all see the same machine
  launch "$program" "$work/season" >> "$work/prog"
  launch "$bare" "$width" "$height" >> "$work/bare"
  launch "$menu" "$width" "$height" >> "$work/menu"
done
pt=$(cut -d' ' -f1 "$work/prog" | median); pm=$(cut -d' ' -f2 "$work/prog" | median)
bt=$(cut -d' ' -f1 "$work/bare" | median); bm=$(cut -d' ' -f2 "$work/bare" | median)
mt=$(cut -d' ' -f1 "$work/menu" | median); mm=$(cut -d' ' -f2 "$work/menu" | median)
printf 'window %sx%s, %s runs each\n' "$width" "$height" "$runs"
printf 'program      shown after %8.1f ms   peak %7d KB\n' "$(echo "$pt / 1000" | bc -l)" "$pm"
printf 'bare window  shown after %8.1f ms   peak %7d KB\n' "$(echo "$bt / 1000" | bc -l)" "$bm"
printf 'menu window  shown after %8.1f ms   peak %7d KB\n' "$(echo "$mt / 1000" | bc -l)" "$mm"
printf 'ratio        time %.2f x   memory %.2f x   (program / bare window)\n' \
  "$(echo "$pt / $bt" | bc -l)" "$(echo "$pm / $bm" | bc -l)"
printf 'ratio        time %.2f x   memory %.2f x   (program / menu window)\n' \
  "$(echo "$pt / $mt" | bc -l)" "$(echo "$pm / $mm" | bc -l)"
printf 'floor        time %.2f x   memory %.2f x   (menu window / bare window)\n' \
  "$(echo "$mt / $bt" | bc -l)" "$(echo "$mm / $bm" | bc -l)"
