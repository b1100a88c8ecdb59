#!/usr/bin/env bash
# Process start to the first presented frame: the game against a bare SDL2
# program, side by side with hyperfine. Prints both medians and their ratio.
#   bench/startup/run.sh [BUILD_DIR] [--window]   (--window: under a real X display)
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
if [ "$mode" = "--window" ]; then
  gameCmd="$game --frames 1 --data-dir $data"
  bareCmd="$bare"
else
  gameCmd="$game --headless --frames 1 --data-dir $data"
  bareCmd="$bare --headless"
fi
SDL_AUDIODRIVER=dummy hyperfine -N --warmup 5 --runs "${RUNS:-40}" --export-json "$out" \
  -n bare "$bareCmd" -n trailmaze "$gameCmd"
python3 - "$out" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
b, g = r["bare"]["median"], r["trailmaze"]["median"]
print(f"median bare {b*1000:.1f} ms, trailmaze {g*1000:.1f} ms, ratio {g/b:.2f} (goal: at most 1.5)")
PY
