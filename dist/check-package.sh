#!/usr/bin/env bash
# Builds the Debian package in the build tree BUILD and checks it: its files, its Depends,
# the desktop entry and the metainfo, and the programs inside it, run from a temporary root.
#   dist/check-package.sh BUILD
set -euo pipefail
build=$1
id=io.github.oddsmith97.Oddsmith97
fail() { echo "package: $*" >&2; exit 1; }

cd "$build"
rm -f oddsmith97_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; fail "cpack failed"; }
deb=$(ls oddsmith97_3.0_*.deb)

list=$(dpkg-deb -c "$deb" | awk '{print $6}')
need=(./usr/bin/oddsmith97 ./usr/bin/oddsmith97-report ./usr/bin/oddsmith97-season ./usr/bin/oddsmith97-makepool
      "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
      "./usr/share/icons/hicolor/scalable/apps/$id.svg"
      ./usr/share/doc/oddsmith97/README.md ./usr/share/doc/oddsmith97/LICENSE ./usr/share/doc/oddsmith97/copyright)
for n in 16 22 24 32 48 64 128 256; do need+=("./usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done
for f in "${need[@]}"; do grep -qxF "$f" <<<"$list" || fail "$deb lacks $f"; done
# The bundled season lives inside the program, not beside it.
if grep -E '\.dat$|\.rle$' <<<"$list"; then fail "$deb installs season files"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 fonts-liberation; do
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
for p in oddsmith97 oddsmith97-report oddsmith97-season oddsmith97-makepool; do
  out=$(env -u DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$p" --version)
  [ "$out" = "$p 3.0" ] || fail "$p --version printed '$out'"
done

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
