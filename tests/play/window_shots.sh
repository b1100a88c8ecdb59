#!/usr/bin/env bash
# Pictures of a real window on an Xvfb screen: the largest levels of each kind
# right after they open (grid 190, hex 180, circular 150) in a phone-shaped
# window, grid 190 in a landscape window and after the window is turned from
# portrait to landscape while it runs, grid 190 zoomed in with the wheel, and
# grid 40 zoomed in, moved a little and played two swipes.
# Usage: tests/play/window_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
out="$(mkdir -p "${2:-build/window-shots}" && cd "${2:-build/window-shots}" && pwd)"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1400x1400x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

# What the player does before a picture, in window points (x from the left,
# y from the top of a 540 x 1170 window).
zoom_in() {  # three wheel notches towards a point near the top of the board
  xdotool mousemove --window "$1" 270 420 click 4 click 4 click 4
  sleep 1.5
}
zoom_then_run() {  # zoomed in, the board moved a little, then a swipe
  zoom_in "$1"
  xdotool mousemove --window "$1" 300 700 mousedown 3 mousemove --window "$1" 320 690 \
    mouseup 3
  sleep 2.5
  for dx in 120 -120; do
    xdotool mousemove --window "$1" 270 700 mousedown 1 mousemove --window "$1" $((270 + dx)) 700 \
      mouseup 1
    sleep 1.2
  done
}

# shot NAME KIND N WxH [TURN_TO_WxH | ACTION]
shot() {
  local name="$1" kind="$2" n="$3" size="$4" turn="${5:-}"
  # The script's own picture says when the level is up; the window is taken from the X screen.
  printf 'waitfor HowToPlayLayer/closeButton 20\ntap HowToPlayLayer/closeButton\nwait 1.5\nscreenshot %s\nwait 60\nquit\n' \
    "$work/$name.ready.png" >"$work/$name.txt"
  "$build/trailmaze" --data-dir "$work/data_$name" --ads none --offline --seed 7 \
    --window "$size" --level "$kind" "$n" --script "$work/$name.txt" >/dev/null 2>&1 &
  local pid=$!
  pids+=("$pid")
  local win=""
  for _ in $(seq 1 300); do
    win="$(xdotool search --pid "$pid" 2>/dev/null | head -n1 || true)"
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window for $name" >&2; return 1; }
  for _ in $(seq 1 300); do
    [ -s "$work/$name.ready.png" ] && break
    sleep 0.1
  done
  [ -s "$work/$name.ready.png" ] || { echo "$name did not open" >&2; return 1; }
  sleep 0.5
  if [[ "$turn" == *x* ]]; then
    xdotool windowsize "$win" "${turn%x*}" "${turn#*x}"
    sleep 2
  elif [ -n "$turn" ]; then
    "$turn" "$win"
  fi
  import -window "$win" "$out/$name.png"
  echo "wrote $out/$name.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

shot grid190 grid 190 540x1170
shot hex180 hex 180 540x1170
shot circular150 circular 150 540x1170
shot grid190_landscape grid 190 1170x540
shot grid190_turned grid 190 540x1170 1170x540
shot grid190_zoomed grid 190 540x1170 zoom_in
shot grid40_zoomed_run grid 40 540x1170 zoom_then_run
