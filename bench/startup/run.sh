#!/usr/bin/env bash
# Start-up: the game against a bare SDL2 program that opens a window and
# presents one frame, run side by side.
#  - process start to the first presented frame (first_frame.py: each program
#    reports the time from its launch stamp), medians and ratio;
#  - the whole process, start to exit (hyperfine), medians and ratio.
# The game runs `--frames 1`; the bare program runs with SDL's default
# renderer and, headless, also with the game's own set-up (software renderer).
#   bench/startup/run.sh [BUILD_DIR] [--window]   (--window: under $DISPLAY)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
mode="${2:---headless}"
game="$build/trailmaze"
bare="$build/bench_startup_bare"
for p in "$game" "$bare"; do
  [ -x "$p" ] || { echo "missing $p: build first (scripts/build.sh Release)" >&2; exit 1; }
done
data="$(mktemp -d)"
out="$(mktemp)"
trap 'rm -rf "$data" "$out"' EXIT
export SDL_AUDIODRIVER=dummy
runs="${RUNS:-40}"
if [ "$mode" = "--window" ]; then
  gameCmd="$game --frames 1 --data-dir $data"
  bares=("$bare")
else
  gameCmd="$game --headless --frames 1 --data-dir $data"
  bares=("$bare --headless" "$bare --headless-software")
fi
for bareCmd in "${bares[@]}"; do
  echo "== $gameCmd  vs  $bareCmd"
  # shellcheck disable=SC2086
  python3 bench/startup/first_frame.py $gameCmd -- $bareCmd --runs "$runs"
  hyperfine -N --warmup 5 --runs "$runs" --export-json "$out" -n bare "$bareCmd" -n trailmaze "$gameCmd" >/dev/null
  python3 - "$out" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
b, g = r["bare"]["median"], r["trailmaze"]["median"]
print(f"whole process, median: bare {b*1000:.1f} ms, trailmaze {g*1000:.1f} ms, ratio {g/b:.2f}")
PY
done
