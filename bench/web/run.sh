#!/usr/bin/env bash
# The browser build's benchmarks (a report, not a test): download size,
# start-up, frames per second and memory on level 200, CPU at rest, beside
# the desktop.
#   bench/web/run.sh [RUNS] [--only download,startup,frames,rest] [--start-only] [--no-desktop]
# (needs build-web/ and build/, and Xvfb for the window column)
set -euo pipefail
cd "$(dirname "$0")/../.."
export TM_WEB_DIR="${TM_WEB_DIR:-build-web}"
[ -f "$TM_WEB_DIR/index.html" ] || { echo "bench/web/run.sh: no browser build in $TM_WEB_DIR (./play --web --build-only)" >&2; exit 1; }
exec node bench/web/measure.js --runs "${1:-5}" "${@:2}"
