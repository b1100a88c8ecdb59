#!/usr/bin/env bash
# Runs a gesture script on a level in a fresh data folder; the screenshot goes
# next to it.   run_script.sh GAME SCRIPT KIND N
set -u
game="$1"; script="$2"; kind="$3"; n="$4"
rm -rf data && mkdir -p data
sed "s|@SHOT|$(pwd)/shot.png|" "$script" >script.txt
timeout 60 "$game" --headless --data-dir data --seed 7 --level "$kind" "$n" --script script.txt || exit 1
[ -s shot.png ] || { echo "FAIL: no screenshot"; exit 1; }
echo ok
