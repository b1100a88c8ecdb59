#!/usr/bin/env bash
# Ten levels cleared bring the rating prompt: a save with nine cleared levels
# (grid 2..10), level 1 played through the menus, "not now" answered.
#   rate_prompt.sh GAME SAVETOOL ROUTETOOL SCRIPTS ASSETS [ADS]
# ADS is the advertisements mode (default instant: the prompt follows the
# closed interstitial; none: no card to show, the prompt comes at once).
set -u
game="$1"; savetool="$2"; routetool="$3"; scripts="$4"; assets="$5"; ads="${6:-instant}"
rm -rf data && mkdir -p data
jq '.isShowHowToPlay = true | .isRated = "no"
    | .stages.grid.completed_stage = ([range(2; 11) | {key: tostring, value: {time: 20, score: 3}}] | from_entries)' \
  "$assets/game.json" | "$savetool" encode data/game.dat || { echo "FAIL: cannot make the save"; exit 1; }
route="$("$routetool" grid 1)" || { echo "FAIL: no route for grid 1"; exit 1; }
while IFS= read -r line; do
  if [ "$line" = "@route" ]; then printf '%s\n' "$route"; else printf '%s\n' "$line"; fi
done <"$scripts/rate_prompt.txt" >rate_prompt.script.txt
timeout 120 "$game" --headless --data-dir data --ads "$ads" --seed 7 --script rate_prompt.script.txt \
  || { echo "FAIL: the game ended with status $?"; exit 1; }
json="$("$savetool" decode data/game.dat)" || { echo "FAIL: the save cannot be decoded"; exit 1; }
printf '%s' "$json" | jq -c '{isRated, cleared: (.stages.grid.completed_stage | length)}'
printf '%s' "$json" | jq -e '.isRated == "later_0" and (.stages.grid.completed_stage | length) == 10' >/dev/null \
  || { echo "FAIL: wanted isRated later_0 with ten levels cleared"; exit 1; }
echo "ok"
