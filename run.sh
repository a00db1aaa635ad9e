#!/usr/bin/env bash
# Builds Oddsmith 97 (the window program and its tools) and starts it. Without an argument
# it runs on the per-user data directory, which is filled with the bundled 1997 season the
# first time. It needs a desktop session: without a display the program says so and ends.
#   ./run.sh [SEASON_DIR]
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target oddsmith97 oddsmith97-season oddsmith97-report oddsmith97-makepool
exec ./build/mainwin/app/oddsmith97 "$@"
