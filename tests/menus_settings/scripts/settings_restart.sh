#!/usr/bin/env bash
# Settings changed on the settings screen are still set after the program
# starts again.
#   settings_restart.sh GAME SAVETOOL SCRIPTS
set -u
game="$1"; savetool="$2"; scripts="$3"
rm -rf data && mkdir -p data
run() { timeout 120 "$game" --headless --data-dir data --ads instant --seed 7 --script "$1" || { echo "FAIL: $1 ended with status $?"; exit 1; }; }
settings() { "$savetool" decode data/game.dat | jq -c '.settings'; }

run "$scripts/settings_first_run.txt"
first="$(settings)" || { echo "FAIL: the save cannot be decoded"; exit 1; }
echo "after the first run: $first"
want='{"sound":false,"bgm":false,"line_color":2,"effect_sound":1,"character":2}'
if [ "$(printf '%s' "$first" | jq -c '{sound,bgm,line_color,effect_sound,character}')" != "$want" ]; then
  echo "FAIL: wanted $want"; exit 1
fi

run "$scripts/settings_second_run.txt"
second="$(settings)"
echo "after the second run: $second"
want='{"sound":true,"bgm":false,"line_color":2,"effect_sound":1,"character":2}'
if [ "$(printf '%s' "$second" | jq -c '{sound,bgm,line_color,effect_sound,character}')" != "$want" ]; then
  echo "FAIL: wanted $want (the first run's choices kept, the sound switched back on)"; exit 1
fi
[ -s settings_after_restart.png ] || { echo "FAIL: no screenshot"; exit 1; }
echo "ok"
