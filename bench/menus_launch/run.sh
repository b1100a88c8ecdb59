#!/usr/bin/env bash
# Start to the launch screen's first frame, headless, without the splash's
# fixed animation (see launch_frame.py).   bench/menus_launch/run.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
[ -x "$build/trailmaze" ] || { echo "missing $build/trailmaze: build first" >&2; exit 1; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
python3 bench/menus_launch/launch_frame.py --runs "${RUNS:-20}" \
  "$build/trailmaze" --headless --data-dir "$data" --script bench/menus_launch/to_launch.txt
