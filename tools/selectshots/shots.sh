#!/usr/bin/env bash
# Pictures of the stage list (a first run and a save with progress, one of
# them with a skipped level), the maze-type screen and a trophy page, in
# English and Japanese, taken headless by the game itself.
#   tools/selectshots/shots.sh [BUILD_DIR] [OUT_DIR]   (needs jq)
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
out="${2:-$here/docs/select}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# completed N FROM TO [SKIP]: jq for levels FROM..TO of kind N, scores 1-3.
completed() {
  printf '.stages.%s.completed_stage = ([range(%d; %d)] | map(select(. != %d)) | map({key: tostring, value: {time: (20 + .), score: (1 + (. * 7) %% 3)}}) | from_entries)' \
    "$1" "$2" "$(($3 + 1))" "${4:-0}"
}
played="$(completed grid 1 37 12) | $(completed hex 1 14) | $(completed circular 1 5) | .isShowHowToPlay = true"
trophies="$(completed grid 1 150) | $(completed hex 1 80) | $(completed circular 1 40) | .isShowHowToPlay = true"

# run NAME JQ SCRIPT LANG
run() {
  local dir="$work/$1-$4"
  mkdir -p "$dir/data"
  jq -c "$2" "$here/assets/game.json" | "$build/trailmaze-save" encode "$dir/data/game.dat"
  printf '%s\n' "$3" >"$dir/script.txt"
  (cd "$dir" && "$build/trailmaze" --headless --data-dir data --ads none --seed 7 --offline --lang "$4" \
     --script script.txt)
  for png in "$dir"/*.png; do cp "$png" "$out/$(basename "$png" .png)_$4.png"; done
}

to_list='waitfor LaunchViewController/startButton 5
tap startButton
waitfor MazeTypeSelectViewController/grid 2
wait 1'
for lang in en ja; do
  run fresh '.isShowHowToPlay = false' "$to_list
tap MazeTypeSelectViewController/grid
waitfor StageSelectViewController/Stage_1 2
wait 0.6
screenshot stage_list_fresh.png" "$lang"
  run played "$played" "$to_list
screenshot maze_types.png
tap MazeTypeSelectViewController/grid
waitfor StageSelectViewController/Stage_1 2
wait 0.6
screenshot stage_list_grid.png
key back
waitfor MazeTypeSelectViewController/hex 2
tap MazeTypeSelectViewController/hex
waitfor StageSelectViewController/Stage_1 2
wait 0.6
screenshot stage_list_hex.png
key back
waitfor MazeTypeSelectViewController/circular 2
tap MazeTypeSelectViewController/circular
waitfor StageSelectViewController/Stage_1 2
wait 0.6
screenshot stage_list_circular.png" "$lang"
  run trophies "$trophies" 'waitfor LaunchViewController/trophyButton 5
tap trophyButton
waitfor TrophyViewController/nextButton 2
tap TrophyViewController/nextButton
wait 0.5
tap TrophyViewController/nextButton
wait 0.8
screenshot trophies.png' "$lang"
done
ls "$out"
