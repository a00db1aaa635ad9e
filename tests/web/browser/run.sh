#!/usr/bin/env bash
# The browser test of the pool's pages: run.sh PROGRAM REPORT_TOOL SEASON_TOOL OUT_DIR. Needs Debian's chromium, faketime and
# the npm packages that scripts/install-deps.sh installs into node_modules here.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ ! -d "$here/node_modules/puppeteer-core" ] || [ ! -d "$here/node_modules/axe-core" ]; then
  echo "tests/web/browser/node_modules is missing: run scripts/install-deps.sh" >&2
  exit 1
fi
mkdir -p "$4"
exec node "$here/pool_pages.mjs" "$1" "$2" "$3" "$here/node_modules" "$4"
