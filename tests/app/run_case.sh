#!/usr/bin/env bash
# One end-to-end case of the program:
#   run_case.sh STATUS TEXT PNG -- PROGRAM ARGS...
# Runs PROGRAM in the current folder; passes when it exits with STATUS, its
# output holds TEXT (unless "-") and, unless PNG is "-", the file PNG is a PNG
# picture (its size is printed). The cases keep their saves in ./data, which
# is removed first: every run is a first run, however often it is repeated.
# With ROUTES set to the route tool, a script line "@route KIND N" becomes the
# swipes that play that level (in a copy of the script named NAME.played.txt).
set -u
want="$1"; text="$2"; png="$3"; shift 3
[ "$1" = "--" ] && shift
rm -f -- "$png" 2>/dev/null
rm -rf data
if [ -n "${ROUTES:-}" ]; then
  args=()
  while [ $# -gt 0 ]; do
    if [ "$1" = "--script" ] && [ $# -gt 1 ] && grep -q '^@route ' "$2" 2>/dev/null; then
      played="$(basename "$2" .txt).played.txt"
      while IFS= read -r line; do
        if [[ "$line" == @route\ * ]]; then
          read -r _ kind n <<<"$line"
          "$ROUTES" "$kind" "$n" || { echo "FAIL: no route for $kind $n"; exit 1; }
        else
          printf '%s\n' "$line"
        fi
      done <"$2" >"$played"
      args+=(--script "$played")
      shift 2
    else
      args+=("$1")
      shift
    fi
  done
  set -- "${args[@]}"
fi
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
timeout 120 "$@" >"$out" 2>&1
got=$?
cat "$out"
if [ "$got" != "$want" ]; then
  echo "FAIL: exit status $got, wanted $want"
  exit 1
fi
if [ "$text" != "-" ] && ! grep -qF -- "$text" "$out"; then
  echo "FAIL: the output does not say: $text"
  exit 1
fi
if [ "$png" != "-" ]; then
  if [ ! -s "$png" ] || [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
    echo "FAIL: $png is not a PNG picture"
    exit 1
  fi
  w=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  h=$(od -An -tu1 -j20 -N4 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  echo "$png: ${w}x${h}"
  if [ -n "${PNG_SIZE:-}" ] && [ "${w}x${h}" != "$PNG_SIZE" ]; then
    echo "FAIL: picture is ${w}x${h}, wanted $PNG_SIZE"
    exit 1
  fi
fi
echo "ok"
