#!/usr/bin/env bash
# The game from its splash with real (house) advertisements, levels played
# by their routes:
#   run_pacing_case.sh GAME ROUTETOOL SCRIPT STATUS TEXT
# Makes the script with each line "@route KIND N" replaced by the swipes of
# that level, runs GAME --headless --ads normal in a fresh data folder, and
# passes when it ends with STATUS and its output holds TEXT (unless "-").
set -u
game="$1"; routetool="$2"; source="$3"; want="$4"; text="$5"
rm -rf data && mkdir -p data
script="$(basename "$source" .txt).script.txt"
while IFS= read -r line; do
  if [[ "$line" == @route\ * ]]; then
    read -r _ kind n <<<"$line"
    "$routetool" "$kind" "$n" || { echo "FAIL: no route for $kind $n"; exit 1; }
  else
    printf '%s\n' "$line"
  fi
done <"$source" >"$script"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
timeout 120 "$game" --headless --data-dir data --ads normal --seed 7 --script "$script" >"$out" 2>&1
got=$?
cat "$out"
[ "$got" = "$want" ] || { echo "FAIL: exit status $got, wanted $want"; exit 1; }
if [ "$text" != "-" ] && ! grep -qF -- "$text" "$out"; then echo "FAIL: the output does not say: $text"; exit 1; fi
echo "ok"
