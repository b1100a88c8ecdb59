#!/usr/bin/env bash
# Headless pictures of the game screen: a level of each kind a few runs in,
# and a bought hint. Usage: tests/play/make_screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
out="$(mkdir -p "${2:-docs/screenshots}" && cd "${2:-docs/screenshots}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot() {  # shot NAME KIND N RUNS [EXTRA SCRIPT LINES]
  local name="$1" kind="$2" n="$3" runs="$4" extra="${5:-}"
  {
    echo "waitfor HowToPlayLayer/closeButton 8"
    echo "tap HowToPlayLayer/closeButton"
    echo "wait 0.4"
    "$build/trailmaze-route" "$kind" "$n" | head -n $((runs * 2))
    [ -n "$extra" ] && printf '%s\n' "$extra"
    echo "wait 0.3"
    echo "screenshot $out/$name.png"
    echo "quit"
  } >"$work/$name.txt"
  "$build/trailmaze" --headless --data-dir "$work/data_$name" --ads instant --seed 7 \
    --level "$kind" "$n" --script "$work/$name.txt"
}
shot game_grid grid 12 3
shot game_hex hex 20 3
shot game_circular circular 15 3
shot game_hint grid 30 2 "tap hintButton
wait 0.8"
