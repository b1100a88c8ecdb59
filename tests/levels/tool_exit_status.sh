#!/bin/sh
# Usage: tool_exit_status.sh TOOL ASSETS WORKDIR
# Bad arguments give status 2; a broken level gives status 1 and a line that
# names its file and position.
tool="$1"; assets="$2"; work="$3"
expect() {   # expect STATUS command...
    want="$1"; shift
    "$@" >/dev/null 2>&1
    got=$?
    if [ "$got" -ne "$want" ]; then echo "'$*' exited $got, expected $want"; exit 1; fi
}
expect 2 "$tool"
expect 2 "$tool" frobnicate
expect 2 "$tool" generate --seed x --out "$work/never"
expect 2 "$tool" generate --seed 7
expect 2 "$tool" check
expect 2 "$tool" check "$work/no-such-folder"
expect 2 "$tool" stats

# stats writes one CSV row per level after its header.
mkdir -p "$work" && "$tool" stats "$assets" --csv "$work/stats.csv" > "$work/stats.txt" || { echo "stats failed"; exit 1; }
rows=$(wc -l < "$work/stats.csv")
if [ "$rows" -ne 601 ] || ! head -1 "$work/stats.csv" | grep -q '^kind,level,size_x,size_y,'; then
    echo "stats CSV has $rows lines"; head -3 "$work/stats.csv"; exit 1
fi

rm -rf "$work" && mkdir -p "$work" && cp -r "$assets/mazes" "$work/" || exit 1
# Drop the first entry of the "right" list of grid level 3: its neighbour
# still lists the facing "left" wall.
file="$work/mazes/grid/maze_grid_3.json"
sed -i 's/"right":\[{[^}]*},/"right":[/' "$file" || exit 1
"$tool" check "$work" > "$work/out.txt" 2>&1
status=$?
if [ "$status" -ne 1 ]; then echo "check of a broken level exited $status, expected 1"; cat "$work/out.txt"; exit 1; fi
if ! grep -q '^mazes/grid/maze_grid_3.json: left (' "$work/out.txt"; then
    echo "check did not name the broken file and position:"; cat "$work/out.txt"; exit 1
fi
# A picture that no longer matches its level's walls.
rm -rf "$work" && mkdir -p "$work" && cp -r "$assets/mazes" "$work/" || exit 1
sed -i 's/ d="M/ d="M0 0L1 0M/' "$work/mazes/hex/svg/maze_hex_7.svg" || exit 1
"$tool" check "$work" > "$work/out.txt" 2>&1
status=$?
if [ "$status" -ne 1 ] || ! grep -q '^mazes/hex/maze_hex_7.json: .*does not show' "$work/out.txt"; then
    echo "check missed a picture that does not match (status $status):"; cat "$work/out.txt"; exit 1
fi
exit 0
