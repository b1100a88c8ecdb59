#!/usr/bin/env bash
# Damaged inputs, end to end: the game and the tools meet a broken save file,
# broken level files, an assets folder without sounds, a missing font, a
# missing sound or picture library, an unwritable data folder and wrong
# arguments. Each must give a clear message,
# never crash, and never lose progress already saved.
# Usage: damaged_inputs.sh GAME SAVE_TOOL LEVELS_TOOL ASSETS
set -uo pipefail
game=$1 save=$2 levels=$3 assets=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
run() {  # run NAME ARGS...: the game headless; status in $rc, messages in $err
  local name=$1; shift
  timeout 120 "$game" --headless --ads instant --seed 3 "$@" >"$name.out" 2>"$name.err"
  rc=$?
  err=$(cat "$name.err")
  [ "$rc" -lt 128 ] || fail "$name: the game died of signal $((rc - 128)): $err"
}
coins() { "$save" decode "$1" | sed -n 's/.*"coin":\([0-9-]*\).*/\1/p'; }

# A save holding progress: 777 coins.
mkdir -p base
run first --data-dir base --frames 5
"$save" decode base/game.dat | sed 's/"coin":[0-9]*/"coin":777/' | "$save" encode base/game.dat
[ "$(coins base/game.dat)" = 777 ] || fail "could not make the progress file"

# 1. A good save survives a session.
cp -r base good
run good --data-dir good --frames 30
[ "$rc" = 0 ] || fail "good save: status $rc: $err"
[ "$(coins good/game.dat)" = 777 ] || fail "good save: progress lost"

# 2. Damaged saves are kept aside byte for byte and the game goes on afresh.
other_key=00112233445566778899aabbccddeeff
damage() {  # damage KIND FILE
  case $1 in
    truncated) head -c 300 "$2" >"$2.new" ;;
    tampered) python3 -c "import sys; b=bytearray(open(sys.argv[1],'rb').read()); b[100]=ord('A') if b[100]!=ord('A') else ord('B'); open(sys.argv[2],'wb').write(b)" "$2" "$2.new" ;;
    other_key) iv=$(openssl rand -hex 16)
      { printf "$(sed 's/../\\x&/g' <<<"$iv")"; "$save" decode "$2" |
          openssl enc -e -aes-128-cbc -K "$other_key" -iv "$iv"; } | base64 -w0 >"$2.new" ;;
    empty) : >"$2.new" ;;
    not_base64) printf 'this is not a save file\n' >"$2.new" ;;
    clear_json) "$save" decode "$2" >"$2.new" ;;
  esac
  mv "$2.new" "$2"
}
for kind in truncated tampered other_key empty not_base64 clear_json; do
  rm -rf "$kind"; cp -r base "$kind"
  damage "$kind" "$kind/game.dat"
  cp "$kind/game.dat" "$kind.damaged"
  run "save_$kind" --data-dir "$kind" --frames 30
  [ "$rc" = 0 ] || fail "save $kind: status $rc: $err"
  grep -q "could not be read" <<<"$err" || fail "save $kind: no message about the unreadable save: $err"
  aside=$(ls "$kind"/game.dat.unreadable-* 2>/dev/null | head -1)
  if [ -z "$aside" ]; then
    fail "save $kind: the damaged save was not kept aside"
  else
    cmp -s "$aside" "$kind.damaged" || fail "save $kind: the kept file differs from the damaged one"
    grep -qF "$(basename "$aside")" <<<"$err" || fail "save $kind: the message does not name $aside: $err"
  fi
  "$save" decode "$kind/game.dat" >/dev/null 2>&1 || fail "save $kind: the new save cannot be read"
done
# Saves that are no plain file of a save's size: a pipe, a link to a device,
# a huge file. The start neither waits on them nor swells; each is kept aside.
for kind in pipe device huge; do
  rm -rf "$kind"; cp -r base "$kind"; rm "$kind/game.dat"
  case $kind in
    pipe) mkfifo "$kind/game.dat" ;;
    device) ln -s /dev/zero "$kind/game.dat" ;;
    huge) head -c 3000000 /dev/zero | tr '\0' 'A' >"$kind/game.dat" ;;
  esac
  timeout 60 "$game" --headless --ads instant --seed 3 --data-dir "$kind" --frames 30 \
    >"save_$kind.out" 2>"save_$kind.err"
  rc=$?
  err=$(cat "save_$kind.err")
  [ "$rc" = 0 ] || fail "save $kind: status $rc: $err"
  grep -q "could not be read" <<<"$err" || fail "save $kind: no message about the unreadable save: $err"
  ls "$kind"/game.dat.unreadable-* >/dev/null 2>&1 || fail "save $kind: not kept aside"
  "$save" decode "$kind/game.dat" >/dev/null 2>&1 || fail "save $kind: the new save cannot be read"
done
# The player is told on the screen as well (the system notice), and only then.
printf 'waitfor SystemNotice 3\n' >notice.txt
printf 'wait 3\nexpect SystemNotice\n' >no_notice.txt
rm -rf shown; cp -r base shown; damage truncated shown/game.dat
run notice_damaged --data-dir shown --lang ja --script notice.txt
[ "$rc" = 0 ] || fail "damaged save: no notice on the screen (status $rc): $err"
rm -rf quiet; cp -r base quiet
run notice_good --data-dir quiet --script no_notice.txt
[ "$rc" = 3 ] || fail "good save: a notice was shown (status $rc)"

# 3. Level files: the checker names each broken file and what is wrong; the
#    game opened on a broken level neither crashes nor touches the save.
cp -r "$assets" lv
rm lv/mazes/grid/maze_grid_0.json
head -c 100 "$assets/mazes/grid/maze_grid_1.json" >lv/mazes/grid/maze_grid_1.json
sed 's/"targetPos":{"x":[0-9]*/"targetPos":{"x":999/' "$assets/mazes/grid/maze_grid_2.json" >lv/mazes/grid/maze_grid_2.json
sed 's/"size":{"x":[0-9]*/"size":{"x":5000000/' "$assets/mazes/hex/maze_hex_0.json" >lv/mazes/hex/maze_hex_0.json
printf '{"levels":[{"size":"big"}]}' >lv/mazes/circular/maze_circular_0.json
# Levels that read well but cannot be played: the outer wall open, a target
# no way leads to, an even hexagonal size, the start on the target.
grid_level() {  # grid_level LEFT_LIST: 4 x 4, from (1, 1) to (2, 1)
  printf '{"levels":[{"targetSec":18,"size":{"x":4,"y":4},"playerPos":{"x":1,"y":1},"targetPos":{"x":2,"y":1},"collapse":{"right":[%s],"left":[%s],"top":[],"bottom":[]}}]}' "$1" "$2"
}
grid_level '{"x":1,"y":1}' '{"x":2,"y":1},{"x":1,"y":1}' >lv/mazes/grid/maze_grid_3.json
grid_level '' '' >lv/mazes/grid/maze_grid_4.json
printf '{"levels":[{"targetSec":19,"size":{"x":4,"y":4},"playerPos":{"x":0,"y":0},"targetPos":{"x":1,"y":0},"collapse":{"right":[{"x":0,"y":0}],"left":[{"x":1,"y":0}],"top_left":[],"top_right":[],"bottom_left":[],"bottom_right":[]}}]}' >lv/mazes/hex/maze_hex_1.json
printf '{"levels":[{"size":{"x":3,"y":3},"playerPos":{"radius":2,"angle":90},"targetPos":{"radius":2,"angle":90},"collapse":{"right":[],"left":[],"top":[],"bottom":[]}}]}' >lv/mazes/circular/maze_circular_1.json
"$levels" check lv >levels.out 2>&1
lrc=$?
[ "$lrc" = 1 ] || fail "levels check: status $lrc (wanted 1): $(cat levels.out)"
for want in "maze_grid_0.json: cannot be opened" "maze_grid_1.json: not a level file: not valid JSON" \
            "maze_grid_2.json" "maze_hex_0.json" "larger than 100 cells a side" \
            "maze_circular_0.json: not a level file: levels[0].size: expected an object" \
            "maze_grid_3.json: the game cannot play it: levels[0].collapse.left (1, 1): the board's outer wall is open there" \
            "maze_grid_4.json: the game cannot play it: levels[0].targetPos (2, 1) cannot be reached from playerPos (1, 1)" \
            "maze_hex_1.json: the game cannot play it: levels[0].size (4, 4): a hexagonal board needs an odd number of rows" \
            "maze_circular_1.json: the game cannot play it: levels[0].targetPos (2, 90) is the start cell" \
            "problems found"; do
  grep -qF "$want" levels.out || fail "levels check: no \"$want\" in: $(cat levels.out)"
done
for lvl in "grid 1" "grid 2" "grid 3" "grid 4" "grid 5" "hex 1" "hex 2" "circular 1" "circular 2"; do
  rm -rf lvdata; cp -r base lvdata
  # shellcheck disable=SC2086
  run "level_${lvl// /_}" --data-dir lvdata --assets lv --level $lvl --frames 60
  [ "$rc" = 0 ] || fail "level $lvl: status $rc: $err"
  [ "$(coins lvdata/game.dat)" = 777 ] || fail "level $lvl: progress lost"
done

# 4. Assets without sounds or first-run data; no font.
cp -r "$assets" nosound && rm -rf nosound/sounds
rm -rf d4; cp -r base d4
run nosound --data-dir d4 --assets nosound --frames 30
[ "$rc" = 0 ] || fail "no sounds: status $rc: $err"
grep -q "sounds are missing from .*nosound/sounds" <<<"$err" || fail "no sounds: no clear message: $err"
# First-run data missing or damaged: said at start like a missing asset,
# with or without a save; a first run then starts from the shipped values.
cp -r "$assets" nofirst && rm nofirst/game.json
cp -r "$assets" badfirst && head -c 40 "$assets/game.json" >badfirst/game.json
shipped_coins=$(tr -d ' \n' <"$assets/game.json" | sed -n 's/.*"coin":\([0-9]*\).*/\1/p')
while IFS='|' read -r kind want; do
  [ -z "$kind" ] && continue
  for start in fresh saved; do
    rm -rf "first_$start"
    [ "$start" = saved ] && cp -r base "first_$start"
    run "first_${kind}_$start" --data-dir "first_$start" --assets "$kind" --frames 30
    [ "$rc" = 0 ] || fail "$kind ($start): status $rc: $err"
    grep -qF "$want" <<<"$err" || fail "$kind ($start): no \"$want\" in: $err"
    "$save" decode "first_$start/game.dat" >/dev/null 2>&1 || fail "$kind ($start): no readable save"
  done
  [ "$(coins first_fresh/game.dat)" = "$shipped_coins" ] ||
    fail "$kind: a first run has $(coins first_fresh/game.dat) coins, not the shipped $shipped_coins"
  "$save" decode first_fresh/game.dat | grep -q '"sound":true,"bgm":true' ||
    fail "$kind: a first run starts without sound or music"
  [ "$(coins first_saved/game.dat)" = 777 ] || fail "$kind: progress lost"
done <<'CASES'
nofirst|trailmaze: game.json is missing from nofirst (the first-run data)
badfirst|badfirst/game.json cannot be read (not valid JSON
CASES
TM_FONT=/no/such/font.ttf run nofont --data-dir d4 --frames 30
[ "$rc" != 0 ] || fail "no font: the game did not stop"
grep -q "TM_FONT cannot be read: /no/such/font.ttf" <<<"$err" || fail "no font: no clear message: $err"
[ "$(coins d4/game.dat)" = 777 ] || fail "no sounds / no font: progress lost"

# 4b. A missing sound or picture library (hidden in a private mount space,
# where this machine allows one): without sound the game plays on silent;
# without pictures it stops with a message naming the library.
hide() {  # hide SONAME ARGS...: run the game with that library unreadable
  local lib; lib=$(readlink -f "$(ldconfig -p | awk -v n="$1" '$1 == n { print $NF; exit }')")
  shift
  unshare -m sh -c 'mount --bind /dev/null "$1" && shift && exec "$@"' sh "$lib" \
    "$game" --headless --ads instant --seed 3 "$@"
}
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  err=$(hide libSDL2_mixer-2.0.so.0 --data-dir d4 --log --frames 30 2>&1); rc=$?
  [ "$rc" = 0 ] || fail "no sound library: status $rc: $err"
  grep -q "cannot load the sound library libSDL2_mixer.*the game runs silent" <<<"$err" ||
    fail "no sound library: no clear message: $err"
  err=$(hide libSDL2_image-2.0.so.0 --data-dir d4 --frames 30 2>&1); rc=$?
  [ "$rc" = 1 ] || fail "no picture library: status $rc (wanted 1): $err"
  grep -q "cannot load the picture library libSDL2_image" <<<"$err" ||
    fail "no picture library: no clear message: $err"
  [ "$(coins d4/game.dat)" = 777 ] || fail "missing libraries: progress lost"
else
  echo "missing libraries: skipped (no private mount space here)"
fi

# 5. An unwritable data folder: the game plays on and says progress is not kept.
touch plainfile
run unwritable --data-dir plainfile/sub --frames 30
[ "$rc" = 0 ] || fail "unwritable folder: status $rc: $err"
grep -q "Progress cannot be saved" <<<"$err" || fail "unwritable folder: no clear message: $err"
run unwritable_notice --data-dir plainfile/sub --script notice.txt
[ "$rc" = 0 ] || fail "unwritable folder: no notice on the screen (status $rc): $err"

# 6. Wrong command lines stop before anything is read or written.
printf '# only a comment\n\n   \n' >no_commands.txt
mkdir -p script_folder
while IFS='|' read -r args want; do
  [ -z "$args" ] && continue
  rm -rf argdata; cp -r base argdata
  # shellcheck disable=SC2086
  run args --data-dir argdata $args
  [ "$rc" = 2 ] || fail "arguments '$args': status $rc (wanted 2)"
  grep -qF -- "$want" <<<"$err" || fail "arguments '$args': no \"$want\" in: $err"
  cmp -s argdata/game.dat base/game.dat || fail "arguments '$args': the save changed"
done <<'CASES'
--level grid 0|--level wants a level number from 1 to 200, not "0"
--level grid 201|--level wants a level number from 1 to 200
--level square 3|--level wants grid, hex or circular
--level hex|--level wants a level number from 1 to 200
--frames -5|--frames wants a whole number
--script /no/such/script.txt|cannot read the script
--script no_commands.txt|no_commands.txt holds no commands
--script script_folder|cannot read the script script_folder
--assets /no/such/assets|--assets: there is no folder
--window 99999x10|--window sizes must lie between
CASES

# 7. A screenshot that cannot be written fails its script line, with the reason.
while IFS='|' read -r shot want; do
  [ -z "$shot" ] && continue
  printf 'wait 0.2\nscreenshot %s\n' "$shot" >shot.txt
  run shot --data-dir d4 --script shot.txt
  [ "$rc" = 3 ] || fail "screenshot $shot: status $rc (wanted 3): $err"
  grep -qF "screenshot $shot: cannot write the picture ($want)" <<<"$err" ||
    fail "screenshot $shot: no \"$want\" in: $err"
done <<'CASES'
/dev/full|No space left on device
no/such/folder/shot.png|No such file or directory
script_folder|Is a directory
CASES
[ "$(coins d4/game.dat)" = 777 ] || fail "screenshots: progress lost"

[ "$failures" = 0 ] || { echo "$failures damaged-input checks failed" >&2; exit 1; }
echo "damaged inputs: all checks passed"
