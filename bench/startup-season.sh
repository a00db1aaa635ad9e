# Sourced by the start-up scripts (startup.sh, startup-order.sh), with $build set: checks
# that each program given is built, then makes $work (removed on exit) holding
# $work/season, a season with a full pool of 128 players.
startup_season() {
  local f
  for f in "$@" "$build/tools/makepool/oddsmith97-makepool"; do
    [ -x "$f" ] || { echo "$(basename "$0"): $f is missing (cmake --build $build)" >&2; exit 1; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$build/tools/makepool/oddsmith97-makepool" --players 128 "$build/season/files" "$work/season" >/dev/null
}
