#!/usr/bin/env bash
# Peak memory (peak RSS, /usr/bin/time -f %M) of the game against the bare
# SDL2 program (build/bench_startup_bare: opens a window, presents one frame):
#  - the bare program; for context, the bare program drawing two triangles
#    in its frame (--draw), what any program that draws pays the driver;
#  - the game's launch screen alone (launch.txt);
#  - the game playing level 200 of each kind, the largest board of each
#    (play.txt: close the how-to-play layer, buy a hint, swipe around).
# Every run starts from an empty data folder (a first run). Medians of RUNS
# runs; the game's own share is its median minus the bare program's, against
# the 40 MB target.
#   bench/memory/run.sh [BUILD_DIR] [--headless|--window|--both] [--tsv]
#     --headless  offscreen: the bare program with the game's headless set-up
#                 (software renderer), the game with --headless
#     --window    both in a window on an Xvfb the script starts and stops
#     --both      both of the above (default)
#     --tsv       print "mode<TAB>name<TAB>median_kB<TAB>min_kB<TAB>max_kB"
#                 lines instead of the table (for bench/report.sh)
#   RUNS=N (default 3) runs of each program.
set -euo pipefail
cd "$(dirname "$0")/../.."
usage() { sed -n '2,18s/^# \{0,1\}//p' "$0"; }
build=build
modes=(headless window)
tsv=0
for a in "$@"; do
  case "$a" in
    --headless) modes=(headless) ;;
    --window) modes=(window) ;;
    --both) modes=(headless window) ;;
    --tsv) tsv=1 ;;
    -h | --help) usage; exit 0 ;;
    -*) echo "bench/memory/run.sh: unknown option $a" >&2; usage >&2; exit 2 ;;
    *) build="$a" ;;
  esac
done
game="$build/trailmaze"
bare="$build/bench_startup_bare"
for p in "$game" "$bare"; do
  [ -x "$p" ] || { echo "bench/memory/run.sh: missing $p: build first (scripts/build.sh Release)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "bench/memory/run.sh: /usr/bin/time is missing (apt install time)" >&2; exit 1; }
runs="${RUNS:-3}"
targetKb=$((40 * 1024))

work="$(mktemp -d)"
me=bench/memory/run.sh
# shellcheck source=bench/xvfb.sh
. "$(dirname "$0")/../xvfb.sh"
cleanup() {
  stopXvfb
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

# peakOnce CMD...: peak RSS in kB of one run of CMD, from an empty data folder.
peakOnce() {
  local data="$work/data.$RANDOM"
  mkdir -p "$data"
  if ! /usr/bin/time -f %M -o "$work/peak" "$@" --data-dir "$data" >"$work/log" 2>&1; then
    echo "bench/memory/run.sh: failed: $* (see below)" >&2
    tail -5 "$work/log" >&2
    return 1
  fi
  rm -rf "$data"
  tail -1 "$work/peak"
}

# measure MODE NAME CMD...: RUNS runs, prints MODE NAME median min max (kB).
measure() {
  local mode="$1" name="$2"
  shift 2
  local values=()
  for _ in $(seq "$runs"); do values+=("$(peakOnce "$@")"); done
  printf '%s\n' "${values[@]}" | sort -n | awk -v m="$mode" -v n="$name" '
    { v[NR] = $1 }
    END { med = (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)
          printf "%s\t%s\t%d\t%d\t%d\n", m, n, med, v[1], v[NR] }'
}

results="$work/results"
: >"$results"
for mode in "${modes[@]}"; do
  if [ "$mode" = window ]; then
    if ! startXvfb; then
      [ ${#modes[@]} -gt 1 ] && continue
      exit 1
    fi
    bareCmd=("$bare")
    gameCmd=("$game")
  else
    bareCmd=("$bare" --headless-software)
    gameCmd=("$game" --headless)
  fi
  # The bare program ignores the --data-dir peakOnce gives every command.
  measure "$mode" bare "${bareCmd[@]}" >>"$results"
  measure "$mode" bare-draw "${bareCmd[@]}" --draw >>"$results"
  measure "$mode" launch "${gameCmd[@]}" --script bench/memory/launch.txt >>"$results"
  for kind in grid hex circular; do
    measure "$mode" "$kind" "${gameCmd[@]}" --level "$kind" 200 --script bench/memory/play.txt >>"$results"
  done
  stopXvfb
done

if [ "$tsv" = 1 ]; then
  cat "$results"
  exit 0
fi
awk -F'\t' -v target="$targetKb" -v runs="$runs" '
  function mb(kb) { return sprintf("%.1f", kb / 1024) }
  BEGIN {
    label["bare"] = "bare SDL2 program"
    label["bare-draw"] = "bare program, drawn frame"
    label["launch"] = "trailmaze, launch screen"
    label["grid"] = "trailmaze, grid level 200"; label["hex"] = "trailmaze, hex level 200"
    label["circular"] = "trailmaze, circular level 200"
    printf "Peak RSS, median of %d runs (MB; min-max)\n", runs
  }
  $2 == "bare" {
    bare = $3
    printf "\n%s\n", ($1 == "window" ? "in a window (Xvfb)" : "headless (offscreen)")
    printf "  %-30s %8s %15s %10s %8s\n", "program", "peak", "min-max", "own", "40 MB"
  }
  {
    own = ($2 == "bare") ? "" : mb($3 - bare)
    verdict = ($2 ~ /^bare/) ? "" : (($3 - bare) < target ? "PASS" : "OVER")
    printf "  %-30s %8s %15s %10s %8s\n", label[$2], mb($3), mb($4) "-" mb($5), own, verdict
  }' "$results"
