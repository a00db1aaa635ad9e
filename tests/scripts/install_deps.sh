#!/usr/bin/env bash
# install-deps.sh as root, as a user with sudo and as a user without it, on a PATH of stubs:
# dpkg-query reports every package missing but cmake, apt-get and sudo record their calls.
# As root apt-get runs directly; with sudo it runs through sudo; without sudo nothing runs
# and the script ends 1 with a message naming root or sudo and the packages.
set -euo pipefail
script=${1:?usage: install_deps.sh SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The script runs from a copy of its tree, so that the browser tests' npm step (a stub npm
# here) writes nothing into the source tree.
mkdir -p "$work/tree/scripts" "$work/tree/tests/web/browser"
cp "$script" "$work/tree/scripts/install-deps.sh"
echo '{}' >"$work/tree/tests/web/browser/package-lock.json"
script="$work/tree/scripts/install-deps.sh"

stubs() {  # stubs DIR UID WITH_SUDO
  mkdir -p "$1"
  for tool in env dirname cmp cp mkdir; do ln -s "$(command -v $tool)" "$1/$tool"; done
  printf '#!/bin/bash
echo "npm $*" >>%s/calls
mkdir -p node_modules
' "$work" >"$1/npm"
  printf '#!/bin/bash\n[ "$1" = -u ] && echo %s\n' "$2" >"$1/id"
  printf '#!/bin/bash\n[ "${@: -1}" = cmake ] && printf "install ok installed"\nexit 0\n' >"$1/dpkg-query"
  printf '#!/bin/bash\necho "apt-get $* DEBIAN_FRONTEND=$DEBIAN_FRONTEND" >>%s/calls\n' "$work" >"$1/apt-get"
  if [ "$3" = yes ]; then
    printf '#!/bin/bash\necho "sudo $1" >>%s/calls\nexec "$@"\n' "$work" >"$1/sudo"
  fi
  chmod +x "$1"/*
}

run() {  # run NAME UID WITH_SUDO: sets status and err
  rm -f "$work/calls"; touch "$work/calls"
  stubs "$work/$1" "$2" "$3"
  status=0
  err=$(PATH="$work/$1" "$BASH" "$script" 2>&1 >/dev/null) || status=$?
}

run root 0 no
[ "$status" -eq 0 ] || fail "as root: status $status: $err"
grep -q '^sudo' "$work/calls" && fail "as root: sudo was used"
grep -q '^apt-get install -y -q --no-install-recommends g++ make .*fonts-dejavu-core.* DEBIAN_FRONTEND=noninteractive$' \
  "$work/calls" || fail "as root: $(cat "$work/calls")"
grep -q 'install.* cmake ' "$work/calls" && fail "as root: an installed package was installed again"

run user-sudo 1000 yes
[ "$status" -eq 0 ] || fail "with sudo: status $status: $err"
[ "$(grep -c '^sudo env$' "$work/calls")" -eq 2 ] || fail "with sudo: $(cat "$work/calls")"
grep -q '^apt-get update' "$work/calls" && grep -q '^apt-get install' "$work/calls" || fail "with sudo: $(cat "$work/calls")"

run user 1000 no
[ "$status" -eq 1 ] || fail "without sudo: status $status"
[ -s "$work/calls" ] && fail "without sudo: $(cat "$work/calls")"
grep -q 'takes root or sudo' <<<"$err" || fail "without sudo: $err"
grep -q 'apt-get install --no-install-recommends g++ make .*fonts-dejavu-core' <<<"$err" || fail "without sudo: $err"
grep -q ' cmake ' <<<"$err" && fail "without sudo: names an installed package: $err"
echo "install-deps.sh: root, sudo and no sudo as expected"
