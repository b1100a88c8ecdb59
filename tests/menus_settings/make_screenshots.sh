#!/usr/bin/env bash
# Headless pictures of the settings panel (on the launch screen and over a
# level, which shows the how-to-play button) and of the rating prompt, in
# English and Japanese. The rating prompt follows the interstitial of leaving
# a level, so that run is not --offline (offline, no advertisement is shown).
# Usage: tests/menus_settings/make_screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
out="$(mkdir -p "${2:-docs/screenshots}" && cd "${2:-docs/screenshots}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {  # run NAME LANG SCRIPT-LINES [SAVE-JQ [NET]]
  local name="$1" lang="$2" lines="$3" jqexpr="${4:-.}" net="${5:---offline}"
  [ "$net" = online ] && net=""
  mkdir -p "$work/data_$name"
  jq "$jqexpr" "$src/assets/game.json" | "$build/trailmaze-save" encode "$work/data_$name/game.dat"
  printf '%s\n' "$lines" "screenshot $out/$name.png" "quit" >"$work/$name.txt"
  "$build/trailmaze" --headless --data-dir "$work/data_$name" --ads instant --seed 7 $net --lang "$lang" \
    --script "$work/$name.txt"
}
open_settings="tap NavigationBar/settingsButton
waitfor SettingsCanvas/soundButton 2
wait 0.7"
for lang in ${LANGS:-en ja}; do
  run "settings_launch_$lang" "$lang" "waitfor LaunchViewController/startButton 8
wait 0.3
$open_settings
tap SettingsCanvas/lineColorButton1
tap SettingsCanvas/effectSoundButton1
tap SettingsCanvas/characterButton1
wait 0.2"
  run "settings_game_$lang" "$lang" "waitfor LaunchViewController/startButton 8
tap startButton
waitfor MazeTypeSelectViewController/grid 2
tap MazeTypeSelectViewController/grid
waitfor Stage_1 3
tap Stage_1
waitfor NavBar/settingsButton 5
wait 1.2
$("$build/trailmaze-route" grid 1 | head -n 4)
wait 0.4
tap NavBar/settingsButton
waitfor SettingsCanvas/howToPlayButton 2
wait 0.7" '.isShowHowToPlay = true'
  run "rate_prompt_$lang" "$lang" "waitfor LaunchViewController/startButton 8
tap startButton
waitfor MazeTypeSelectViewController/grid 2
tap MazeTypeSelectViewController/grid
waitfor Stage_1 3
tap Stage_1
waitfor NavBar/backButton 5
wait 1.2
$("$build/trailmaze-route" grid 1)
waitfor GameClearLayer/listButton 4
wait 0.5
tap GameClearLayer/listButton
waitfor RateAlert/okButton 3
wait 4" '.isShowHowToPlay = true | .stages.grid.completed_stage = ([range(2; 11) | {key: tostring, value: {time: 20, score: 3}}] | from_entries)' online
done
