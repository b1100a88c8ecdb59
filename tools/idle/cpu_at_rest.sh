#!/usr/bin/env bash
# The game's CPU in a window on an Xvfb (software drawing), on a screen at
# rest and on the same screen moving:
#   tools/idle/cpu_at_rest.sh BUILD_DIR list|level|pause [SECONDS]
# list: the grid stage list (at rest); level: grid level 1 with its clock
# running (moving); pause: the same level with the pause layer open (at
# rest). After the screen is reached (and 8 s to settle) prints the CPU
# seconds per second (user + system) over SECONDS (default 5), three times.
set -u
build="$(cd "$1" && pwd)"; what="$2"; secs="${3:-5}"
bin="$build/trailmaze"
here="$(cd "$(dirname "$0")/../.." && pwd)"
args=()
case "$what" in
  list) script='waitfor LaunchViewController/startButton 5
tap startButton
waitfor MazeTypeSelectViewController/grid 2
tap MazeTypeSelectViewController/grid
waitfor StageSelectViewController/Stage_1 2' ;;
  level) script='waitfor hintButton 5'; args=(--level grid 1) ;;
  pause) script='waitfor hintButton 5
wait 0.5
tap NavBar/backButton
waitfor GamePauseLayer/restartButton 2'; args=(--level grid 1) ;;
  *) echo "usage: $0 BUILD_DIR list|level|pause [SECONDS]"; exit 2 ;;
esac
work=$(mktemp -d); mkdir -p "$work/data"
jq -c '.isShowHowToPlay = true' "$here/assets/game.json" | "$build/trailmaze-save" encode "$work/data/game.dat"
printf '%s\n' "$script" >"$work/s.txt"
disp=:$((200 + RANDOM % 100))
Xvfb $disp -screen 0 600x1240x24 >/dev/null 2>&1 & xp=$!
sleep 1
cd "$work"
DISPLAY=$disp SDL_AUDIODRIVER=dummy "$bin" --window 540x1170 --data-dir data --seed 3 --ads none --offline --script s.txt "${args[@]}" > log.txt 2>&1 & gp=$!
sleep 8
tick=$(getconf CLK_TCK)
for run in 1 2 3; do
  a=$(awk '{print $14+$15}' /proc/$gp/stat)
  sleep "$secs"
  b=$(awk '{print $14+$15}' /proc/$gp/stat)
  echo "$b $a $tick $secs" | awk '{printf "%.3f\n", ($1-$2)/$3/$4}'
done
kill $gp; wait $gp 2>/dev/null
kill $xp
cd /; rm -rf "$work"
