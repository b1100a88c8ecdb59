#!/usr/bin/env bash
# A level played end to end by the program, then its save file read back.
#   run_level_case.sh GAME SAVETOOL ROUTETOOL SCRIPTS CASE KIND N JQ-CHECK [GAME ARGS...]
# Makes the script SCRIPTS/CASE.txt with the line "@route" replaced by the
# swipes of level N of KIND (from ROUTETOOL), runs GAME --headless --level
# KIND N with it in a fresh data folder, decodes the save with SAVETOOL and
# passes when the jq expression JQ-CHECK is true of it.
set -u
game="$1"; savetool="$2"; routetool="$3"; scripts="$4"; case="$5"; kind="$6"; n="$7"; check="$8"
shift 8
rm -rf data && mkdir -p data
route="$("$routetool" "$kind" "$n")" || { echo "FAIL: no route for $kind $n"; exit 1; }
script="$case.script.txt"
while IFS= read -r line; do
  if [ "$line" = "@route" ]; then printf '%s\n' "$route"; else printf '%s\n' "$line"; fi
done <"$scripts/$case.txt" >"$script"
timeout 120 "$game" --headless --data-dir data --ads instant --seed 7 --level "$kind" "$n" --script "$script" "$@"
got=$?
if [ "$got" != 0 ]; then
  echo "FAIL: the game ended with status $got"
  exit 1
fi
json="$("$savetool" decode data/game.dat)" || { echo "FAIL: the save file cannot be decoded"; exit 1; }
if ! printf '%s' "$json" | jq -e "$check" >/dev/null; then
  echo "FAIL: the save file does not satisfy: $check"
  printf '%s' "$json" | jq -c '{coin, stages: (.stages | map_values(.completed_stage))}'
  exit 1
fi
echo "ok"
