#!/usr/bin/env bash
# Builds the Debian package in the build tree BUILD and checks it: its files, its Depends,
# the desktop entry, the metainfo and the manual pages, the debug-symbol package, and the
# programs inside it, run from a temporary root. With --review (a hardened build) the
# package must also pass lintian --pedantic without a warning and every program
# hardening-check.
#   dist/check-package.sh BUILD [--review]
set -euo pipefail
build=$1
review=${2:-}
id=io.github.oddsmith97.Oddsmith97
programs=(oddsmith97 oddsmith97-report oddsmith97-season oddsmith97-makepool)
fail() { echo "package: $*" >&2; exit 1; }
build_id() { readelf -n "$1" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p'; }

cd "$build"
rm -f oddsmith97_*.deb oddsmith97-dbgsym_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; fail "cpack failed"; }
deb=$(ls oddsmith97_3.0_*.deb)
dbgsym=$(ls oddsmith97-dbgsym_3.0_*.deb) || fail "cpack wrote no debug-symbol package"

list=$(dpkg-deb -c "$deb" | awk '{print $6}')
need=("./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
      "./usr/share/icons/hicolor/scalable/apps/$id.svg"
      ./usr/share/doc/oddsmith97/README.md ./usr/share/doc/oddsmith97/copyright
      ./usr/share/doc/oddsmith97/changelog.gz ./usr/share/oddsmith97/games1997.csv)
for n in 16 22 24 32 48 64 128 256; do need+=("./usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done
for p in "${programs[@]}"; do need+=("./usr/bin/$p" "./usr/share/man/man1/$p.1.gz"); done
for f in "${need[@]}"; do grep -qxF "$f" <<<"$list" || fail "$deb lacks $f"; done
# The licence is the copyright file, once.
if grep -E '/(LICENSE|COPYING)$' <<<"$list"; then fail "$deb installs the licence twice"; fi
# The bundled season lives inside the program, not beside it.
if grep -E '\.dat$|\.rle$' <<<"$list"; then fail "$deb installs season files"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 fonts-liberation fonts-dejavu-core; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends ($depends) does not name $lib"
done

root=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$root/validate.log" 2>&1 \
  || { cat "$root/validate.log"; fail "the metainfo does not validate"; }
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$id.desktop")
[ -x "$root/usr/bin/$exec_name" ] || fail "the desktop entry starts $exec_name, which the package lacks"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"
for n in 16 48 256; do
  size=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${n}x${n}/apps/$id.png")
  [ "$size" = "${n}x${n}" ] || fail "the ${n}x${n} icon is $size"
done
for p in "${programs[@]}"; do
  out=$(env -u DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$p" --version)
  [ "$out" = "$p 3.0" ] || fail "$p --version printed '$out'"
done

# Each manual page reads without a complaint from man (as lintian reads it) and names
# every option its program's --help lists.
for p in "${programs[@]}"; do
  page="$root/usr/share/man/man1/$p.1.gz"
  complaints=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$complaints" ] || fail "man -l $p.1.gz: $complaints"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | col -bx)
  grep -qE "^ *$p +- " <<<"$text" || fail "the manual page of $p does not name it"
  for opt in $(env -u DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$p" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    grep -qe "$opt" <<<"$text" || fail "the manual page of $p does not tell $opt"
  done
done

# The debug-symbol package holds the debugging information of every program, found by its
# build ID as gdb looks for it.
dlist=$(dpkg-deb -c "$dbgsym" | awk '{print $6}')
for p in "${programs[@]}"; do
  bid=$(build_id "$root/usr/bin/$p")
  [ -n "$bid" ] || fail "$p has no build ID"
  grep -qxF "./usr/lib/debug/.build-id/${bid:0:2}/${bid:2}.debug" <<<"$dlist" || fail "$dbgsym lacks the symbols of $p"
done

if [ "$review" = --review ]; then
  command -v lintian >/dev/null && command -v hardening-check >/dev/null \
    || fail "lintian and hardening-check (devscripts) are missing: run scripts/install-deps.sh"
  # No error or warning; the info tags are printed for the reader of the log.
  lintian --pedantic --fail-on warning --tag-display-limit 0 "$deb" "$dbgsym" >"$root/lintian.log" 2>&1 \
    || { cat "$root/lintian.log"; fail "lintian finds fault with $deb or $dbgsym"; }
  grep -v 'running with root privileges' "$root/lintian.log" || true
  # Control-flow integrity (IBT and shadow stack) is left out: the linker marks a program
  # with it only when every object it links has it, and Debian 12's C start files
  # (Scrt1.o, crti.o) do not.
  for p in "${programs[@]}"; do
    hardening-check --nocfprotection "$root/usr/bin/$p" >"$root/hardening.log" 2>&1 \
      || { cat "$root/hardening.log"; fail "$p is not hardened"; }
  done
  # The symbols come from a build with debugging information, not only the symbol table.
  dpkg-deb -x "$dbgsym" "$root/dbgsym"
  for p in "${programs[@]}"; do
    bid=$(build_id "$root/usr/bin/$p")
    readelf -S "$root/dbgsym/usr/lib/debug/.build-id/${bid:0:2}/${bid:2}.debug" 2>/dev/null | grep -q '\.debug_info' \
      || fail "the symbols of $p carry no debugging information (a build type without -g?)"
  done
fi

# Started as its desktop entry starts it, the program fills the per-user data directory
# with the bundled season and opens its window.
export XDG_DATA_HOME="$root/data-home" XDG_RUNTIME_DIR="$root/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/$exec_name" 2>"$root/run.log" &
pid=$!
season_files() {
  for f in teams scores odds diffs where matchups days picks user options pool; do
    [ -s "$XDG_DATA_HOME/Oddsmith97/$f.dat" ] || return 1
  done
}
for _ in $(seq 100); do
  season_files && break
  kill -0 "$pid" 2>/dev/null || { cat "$root/run.log"; fail "the installed program ended at start"; }
  sleep 0.1
done
season_files || fail "the per-user directory did not get the bundled season"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the installed program ended at start"
echo "package: $deb checked"
