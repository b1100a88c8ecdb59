#!/usr/bin/env bash
# at_rest.sh PROGRAM: in a window (SDL's offscreen one), a level with its
# pause layer open draws nothing new, so few frames are presented; the
# same level with its clock running presents every frame.
set -u
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/data"
# A first run: the instructions (moving pictures) are closed first.
cat >"$dir/rest.txt" <<'SCRIPT'
waitfor HowToPlayLayer/closeButton 8
tap HowToPlayLayer/closeButton
wait 0.5
tap NavBar/backButton
waitfor GamePauseLayer/restartButton 2
wait 8
quit
SCRIPT
cat >"$dir/moving.txt" <<'SCRIPT'
waitfor HowToPlayLayer/closeButton 8
tap HowToPlayLayer/closeButton
wait 4
quit
SCRIPT
# presented SCRIPT: "P F" (frames presented, frames run) of a run of SCRIPT.
presented() {
  rm -rf "$dir/data"; mkdir -p "$dir/data"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$game" --window 540x1170 \
    --data-dir "$dir/data" --ads none --seed 7 --log --level grid 2 --script "$1" 2>"$dir/log.txt"
  sed -n 's/.*frames: \([0-9]*\) presented of \([0-9]*\).*/\1 \2/p' "$dir/log.txt" | tail -1
}
read -r restP restF <<<"$(presented "$dir/rest.txt")"
read -r moveP moveF <<<"$(presented "$dir/moving.txt")"
echo "at rest: $restP of $restF frames presented; moving: $moveP of $moveF"
[ -n "${restP:-}" ] && [ -n "${moveP:-}" ] || { echo "FAIL: no frame count in the log"; exit 1; }
# The pause layer is up for eight of the run's ten or so seconds, with a
# redraw every half second: well over half the frames are not presented. A
# running level presents all but the few frames of its start.
if [ $((2 * (restF - restP))) -lt "$restF" ]; then
  echo "FAIL: a screen at rest still presents frames"; exit 1
fi
if [ $((moveF - moveP)) -gt 10 ]; then echo "FAIL: a running level skipped frames"; exit 1; fi
echo ok
