#!/usr/bin/env bash
# two_copies.sh PROGRAM: a copy of the game runs with a data folder; a second
# copy started with the same folder must stop at once with a message, without
# touching the save; once the first copy is gone (killed), the folder is free.
set -u
game="$1"
dir="$(mktemp -d)"
first=""
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$dir"' EXIT
run=(--headless --data-dir "$dir/data" --ads instant --seed 7)

"$game" "${run[@]}" --frames 100000000 >"$dir/first.out" 2>&1 &
first=$!
for _ in $(seq 1 100); do
  [ -s "$dir/data/game.dat" ] && break
  sleep 0.1
done
if [ ! -s "$dir/data/game.dat" ]; then
  echo "FAIL: the first copy wrote no save"; cat "$dir/first.out"; exit 1
fi
cp "$dir/data/game.dat" "$dir/before.dat"

timeout 60 "$game" "${run[@]}" --frames 30 >"$dir/second.out" 2>&1
got=$?
cat "$dir/second.out"
if [ "$got" != 1 ]; then echo "FAIL: the second copy ended with $got, wanted 1"; exit 1; fi
if ! grep -qF "already running with the data folder $dir/data" "$dir/second.out"; then
  echo "FAIL: the second copy does not say why it stopped"; exit 1
fi
if ! cmp -s "$dir/before.dat" "$dir/data/game.dat"; then
  echo "FAIL: the second copy changed the save"; exit 1
fi
if ! kill -0 "$first" 2>/dev/null; then echo "FAIL: the first copy stopped"; exit 1; fi

# The lock file is only a file: with it deleted, a second copy still stops.
rm -f "$dir/data/game.lock"
timeout 60 "$game" "${run[@]}" --frames 30 >"$dir/second.out" 2>&1
got=$?
if [ "$got" != 1 ]; then
  cat "$dir/second.out"; echo "FAIL: with game.lock deleted a second copy ended with $got, wanted 1"; exit 1
fi
if ! cmp -s "$dir/before.dat" "$dir/data/game.dat"; then
  echo "FAIL: with game.lock deleted the second copy changed the save"; exit 1
fi

kill -KILL "$first"
wait "$first" 2>/dev/null
first=""
timeout 60 "$game" "${run[@]}" --frames 30 >"$dir/third.out" 2>&1
got=$?
if [ "$got" != 0 ]; then
  cat "$dir/third.out"; echo "FAIL: after the first copy was killed a new one ended with $got"; exit 1
fi
echo "ok"
