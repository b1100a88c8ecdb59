#!/usr/bin/env bash
# Plays grid level 1 headless and pictures the how-to-play, reward, pause
# and clear layers into OUT_DIR (screen SIZE, default 1080x2340).
#   layer_shots.sh GAME ROUTETOOL OUT_DIR [SIZE [more game options]]
# The pictures in docs/pictures are made with:
#   tests/layers/layer_shots.sh build/trailmaze build/trailmaze-route docs/pictures
set -u
game="$1"; routetool="$2"; out="$3"; size="${4:-1080x2340}"; shift 3; [ $# -gt 0 ] && shift
here="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "$game")"; routetool="$(realpath "$routetool")"
mkdir -p "$out" || exit 1
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
route="$("$routetool" grid 1)" || { echo "FAIL: no route for grid 1"; exit 1; }
while IFS= read -r line; do
  if [ "$line" = "@route" ]; then printf '%s\n' "$route"; else printf '%s\n' "$line"; fi
done <"$here/layer_shots.txt" >"$work/script.txt"
cd "$work" || exit 1
timeout 120 "$game" --headless --window "$size" --data-dir data --ads instant --seed 3 --lang en \
  --level grid 1 --script script.txt "$@" || { echo "FAIL: the game ended with status $?"; exit 1; }
for f in layer_howto layer_reward layer_pause layer_clear; do
  [ -s "$f.png" ] || { echo "FAIL: no $f.png"; exit 1; }
  mv "$f.png" "$out/$f.png"
done
echo "ok: pictures in $out"
