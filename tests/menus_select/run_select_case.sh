#!/usr/bin/env bash
# The menus end to end from a save with progress:
#   run_select_case.sh GAME SAVETOOL FIRSTRUN JQ-EDIT SCRIPT [GAME ARGS...]
# Writes the first-run save FIRSTRUN changed by the jq program JQ-EDIT into a
# fresh data folder (enciphered by SAVETOOL), runs GAME headless with SCRIPT
# and passes when it ends normally.
set -u
game="$1"; savetool="$2"; firstrun="$3"; edit="$4"; script="$5"
shift 5
rm -rf data && mkdir -p data
jq -c "$edit" "$firstrun" | "$savetool" encode data/game.dat || { echo "FAIL: no save made"; exit 1; }
timeout 120 "$game" --headless --data-dir data --ads instant --seed 7 --script "$script" "$@"
got=$?
if [ "$got" != 0 ]; then
  echo "FAIL: the game ended with status $got"
  exit 1
fi
echo "ok"
