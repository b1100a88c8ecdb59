#!/usr/bin/env bash
# Plays levels through the real game and checks the save and the trophy notices.
#   playthrough.sh GAME SAVETOOL ROUTETOOL COUNT [FIRST-LEVEL]
# With FIRST-LEVEL absent the run starts at the splash: the start button, the
# grid card, tile Stage_1; then every level of the grid, hex and circular
# kinds in turn, COUNT of each (1..200), each swiped along its route and left
# by the clear layer's next button. After the last level of a kind (or the
# COUNT-th) the list button, the back key and the next kind's card lead on.
# With FIRST-LEVEL N the game opens level N of each kind with --level (one run
# per kind) and plays COUNT levels from there by the next button.
# Then the save must hold one three-star record per level played, the coins
# must be what the coin table pays for them (100 first-run coins, first clears
# 30/20/10/5 for 3/2/1/0 stars), and a trophy notice must have come with every
# tenth clear and with no other.
set -u
game="$1"; savetool="$2"; routetool="$3"; count="$4"; first="${5:-}"
kinds=(grid hex circular)
declare -A token=([grid]=GridPlayer [hex]=HexPlayer [circular]=CircularPlayer)
fail() { echo "FAIL: $*"; exit 1; }

# The swipes of one level, then the clear layer.
level_lines() {
  local kind="$1" n="$2" route
  route="$("$routetool" "$kind" "$n")" || fail "no route for $kind $n"
  echo "# $kind $n"
  printf '%s\n' "$route"
  echo "waitfor GameClearLayer/listButton 10"
}
# From the clear layer to the next level, ready for its first swipe: the
# token is hidden while the board is made (an advertisement may put the
# next level off by a few frames).
next_lines() {
  echo "tap GameClearLayer/nextButton"
  echo "wait 0.25"
  echo "waitfor ${token[$1]} 5"
  echo "wait 0.1"
}
# Plays levels FROM..TO of KIND, the first one already open and ready.
kind_lines() {
  local kind="$1" from="$2" to="$3" n
  for ((n = from; n <= to; n++)); do
    level_lines "$kind" "$n"
    if ((n < to)); then next_lines "$kind"; fi
  done
}

run() {  # run NAME EXPECTED-CLEARS GAME-ARGS...
  local name="$1" clears="$2"; shift 2
  rm -rf "data_$name" && mkdir -p "data_$name"
  echo "$name: $(grep -c '^swipe' "$name.txt") swipes, $clears levels"
  local t0=$SECONDS
  timeout 7000 "$game" --headless --data-dir "data_$name" --ads instant --lang en --seed 7 --log \
    --script "$name.txt" "$@" 2>"$name.log"
  local got=$?
  echo "$name: ended with status $got after $((SECONDS - t0)) s"
  if [ "$got" != 0 ]; then
    grep -v '^\[' "$name.log" | tail -5
    grep 'gameIdx' "$name.log" | tail -1
    fail "the game ended with status $got"
  fi
  check_save "$name" "$clears"
  check_notices "$name" "$clears"
  local ads
  ads=$(grep -c 'ads: interstitial shown' "$name.log")
  echo "$name: $ads interstitials shown on the way"
}

check_save() {
  local name="$1" clears="$2" json
  json="$("$savetool" decode "data_$name/game.dat")" || fail "$name: the save file cannot be decoded"
  printf '%s' "$json" >"$name.save.json"
  # The coin table of a first clear, summed over the stored records.
  local report
  report=$(printf '%s' "$json" | jq -c '
    [.stages[].completed_stage[]] as $r
    | {records: ($r | length),
       three: ([$r[] | select(.score == 3)] | length),
       predicted: (100 + ([$r[] | {"3": 30, "2": 20, "1": 10, "0": 5}[.score | tostring]] | add // 0)),
       coin: .coin}')
  echo "$name: save $report"
  printf '%s' "$report" | jq -e --argjson n "$clears" \
    '.records == $n and .three == $n and .coin == .predicted and .coin == 100 + 30 * $n' >/dev/null ||
    fail "$name: expected $clears three-star records and $((100 + 30 * clears)) coins"
}

# The log names each level as it is built ("gameIdx: ..."); a notice belongs
# to the clear of the level built last.
check_notices() {
  local name="$1" clears="$2" got want
  got=$(awk '/gameIdx: /{k++} /notice: Congratulation, You.ve got new trophy!/{printf "%d ", k}' "$name.log")
  want=""
  for ((k = 10; k <= clears; k += 10)); do want+="$k "; done
  echo "$name: trophy notices at clears: ${got:-none}"
  [ "$got" = "$want" ] || fail "$name: trophy notices expected at clears: ${want:-none}"
}

if [ -z "$first" ]; then
  {
    echo "waitfor LaunchViewController/startButton 5"
    echo "tap startButton"
    i=0
    for kind in "${kinds[@]}"; do
      echo "waitfor MazeTypeSelectViewController/$kind 3"
      echo "wait 0.2"
      echo "tap MazeTypeSelectViewController/$kind"
      echo "wait 0.3"
      echo "waitfor StageSelectViewController/Stage_1 3"
      echo "tap StageSelectViewController/Stage_1"
      if ((i == 0)); then
        echo "waitfor HowToPlayLayer/closeButton 5"
        echo "tap HowToPlayLayer/closeButton"
        echo "wait 0.3"
      else
        echo "waitfor ${token[$kind]} 5"
        echo "wait 0.2"
      fi
      kind_lines "$kind" 1 "$count"
      if ((i < 2)); then
        echo "tap GameClearLayer/listButton"
        echo "waitfor StageSelectViewController/Stage_1 5"
        echo "wait 0.2"
        echo "key back"
      fi
      ((i++))
    done
  } >menus.txt
  run menus $((3 * count))
else
  for kind in "${kinds[@]}"; do
    {
      echo "waitfor HowToPlayLayer/closeButton 5"
      echo "tap HowToPlayLayer/closeButton"
      echo "wait 0.3"
      kind_lines "$kind" "$first" $((first + count - 1))
      # The last level of a kind offers the list only.
      if ((first + count - 1 == 200)); then echo "expect GameClearLayer/listButton"; fi
    } >"level_$kind.txt"
    run "level_$kind" "$count" --level "$kind" "$first"
  done
fi
echo "ok"
