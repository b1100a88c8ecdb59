#!/usr/bin/env bash
# The performance report: one run, one table, every figure beside its
# baseline and its target, marked PASS or OVER.
#  - start-up: the game's first presented frame, and the launch screen's first
#    frame without the splash's fixed animation, against the bare SDL2
#    program (build/bench_startup_bare: opens a window, presents one frame),
#    in a window on an Xvfb the script starts, and headless;
#  - peak memory: bench/memory/run.sh (the bare program, the launch screen
#    and level 200 of each kind, the largest boards), the game's own share;
#  - CPU per frame, level build, route search and the other per-operation
#    targets: medians of the Google Benchmark programs (CPU time).
# It builds nothing: it runs the programs of an existing build folder.
#   bench/report.sh [BUILD_DIR] [--no-window] [--dry-run]
#     BUILD_DIR    default build/ (a Release build: scripts/build.sh Release)
#     --no-window  skip the rows that need Xvfb
#     --dry-run    check that the programs and benchmarks exist, run nothing
#   RUNS=N      start-up runs of each program (default 15; the launch screen in
#               a window, which waits for the splash, runs RUNS/2)
#   MEM_RUNS=N  peak-memory runs of each program (default 3)
#   REPS=N      repetitions of each Google Benchmark (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '2,21s/^# \{0,1\}//p' "$0"; }
build=build
window=1
dry=0
for a in "$@"; do
  case "$a" in
    --no-window) window=0 ;;
    --dry-run) dry=1 ;;
    -h | --help) usage; exit 0 ;;
    -*) echo "bench/report.sh: unknown option $a" >&2; usage >&2; exit 2 ;;
    *) build="$a" ;;
  esac
done
runs="${RUNS:-15}"
reps="${REPS:-5}"
die() { echo "bench/report.sh: $*" >&2; exit 1; }

[ -d "$build" ] || die "no build folder $build: build first (scripts/build.sh Release)"
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt"; then
  echo "bench/report.sh: warning: $build is not a Release build; the figures will not compare" >&2
fi
for tool in python3 jq /usr/bin/time; do
  command -v "$tool" >/dev/null || die "$tool is missing (apt install ${tool##*/})"
done
if [ "$window" = 1 ] && ! command -v Xvfb >/dev/null; then
  echo "bench/report.sh: Xvfb is missing (apt install xvfb): the window rows are skipped" >&2
  window=0
fi

# The benchmarks of the table: program, filter (a regular expression on the
# benchmark's name), label, target in nanoseconds.
benches=(
  "bench_play|^BM_GameFrame/kind:0/|frame, grid level 200|2e6"
  "bench_play|^BM_GameFrame/kind:1/|frame, hex level 200|2e6"
  "bench_play|^BM_GameFrame/kind:2/|frame, circular level 200|2e6"
  "bench_gfx|^BM_BoardFrame_Recording/|board draw, 2,390 sectors|1e6"
  "bench_play|^BM_TapToPlayable/kind:0/|tap to playable, grid 200|2e7"
  "bench_play|^BM_TapToPlayable/kind:1/|tap to playable, hex 200|2e7"
  "bench_play|^BM_TapToPlayable/kind:2/|tap to playable, circular 200|2e7"
  "bench_board|^BM_FileToBoardLargestGrid$|level build, grid 200|2e6"
  "bench_board|^BM_FileToBoardLargestHex$|level build, hex 200|2e6"
  "bench_board|^BM_FileToBoardLargestCircular$|level build, circular 200|2e6"
  "bench_board|^BM_OneRunLargestBoard$|one run, largest board|5e4"
  "bench_hints|^BM_ShippedRouteSearchGrid$|route search, grid 200|2e4"
  "bench_hints|^BM_ShippedRouteSearchHex$|route search, hex 200|2e4"
  "bench_hints|^BM_ShippedRouteSearchCircular$|route search, circular 200|2e4"
  "bench_hints|^BM_ShippedHintPointsLongestCircularRoute$|hint points, longest route|5e5"
  "bench_menus|^BM_OpenStageList$|open the stage list|5e6"
  "bench_data|^BM_Save600$|save, 600 records|2e6"
  "bench_data|^BM_Load600$|load, 600 records|2e6"
  "bench_data|^BM_RaiseGameEventToThreeReceivers$|event to three receivers|50"
)
needed=(trailmaze bench_startup_bare)
for b in "${benches[@]}"; do needed+=("${b%%|*}"); done
mapfile -t needed < <(printf '%s\n' "${needed[@]}" | sort -u)
for p in "${needed[@]}"; do
  [ -x "$build/$p" ] || die "missing $build/$p: build first (scripts/build.sh Release)"
done
# Every filter must name a benchmark that exists, or its row would go missing.
for b in "${benches[@]}"; do
  IFS='|' read -r prog filter label _ <<<"$b"
  "$build/$prog" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null | grep -q . ||
    die "$build/$prog has no benchmark matching $filter ($label)"
done
if [ "$dry" = 1 ]; then
  echo "bench/report.sh: $build has every program and benchmark of the report (window rows: $([ "$window" = 1 ] && echo yes || echo no))"
  exit 0
fi

work="$(mktemp -d)"
me=bench/report.sh
# shellcheck source=bench/xvfb.sh
. "$(dirname "$0")/xvfb.sh"
cleanup() {
  stopXvfb
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy
rows="$work/rows" # section|label|game|baseline|unit|kind of target|target
: >"$rows"
say() { echo "bench/report.sh: $*" >&2; }

# --- start-up ---------------------------------------------------------------
game="$build/trailmaze"
bare="$build/bench_startup_bare"
startup() { # MODE GAME_ARGS BARE_ARGS
  local mode="$1" gameArgs="$2" bareArgs="$3" data="$work/data.startup" v launch
  mkdir -p "$data"
  # shellcheck disable=SC2086
  v=$(python3 bench/startup/first_frame.py "$game" $gameArgs --frames 1 --data-dir "$data" \
    -- "$bare" $bareArgs --runs "$runs" --tsv)
  # The target is against a bare program that opens a window; headless the
  # ratios are shown for context (the launch screen has its own time there).
  local kind=ratio
  [ "$mode" = headless ] && kind=ratioinfo
  echo "start-up|first frame, $mode|${v#*$'\t'}|${v%%$'\t'*}|ms|$kind|1.5" >>"$rows"
  local lruns="$runs"
  [ "$mode" = window ] && lruns=$(((runs + 1) / 2))
  # A window stays open when its script ends: this one quits.
  printf 'waitfor LaunchViewController/startButton 20\nquit\n' >"$work/to_launch.txt"
  # shellcheck disable=SC2086
  launch=$(python3 bench/menus_launch/launch_frame.py --runs "$lruns" --tsv "$game" $gameArgs \
    --data-dir "$data" --script "$work/to_launch.txt")
  echo "start-up|launch screen, $mode|${launch%%$'\t'*}|${v%%$'\t'*}|ms|$kind|1.5" >>"$rows"
  [ "$mode" = headless ] && echo "start-up|launch screen time, headless|${launch%%$'\t'*}||ms|max|300" >>"$rows"
  rm -rf "$data"
}
if [ "$window" = 1 ]; then
  startXvfb || die "no window figures (try --no-window)"
  say "start-up in a window (Xvfb $DISPLAY)"
  startup window "" ""
  stopXvfb
fi
say "start-up headless"
startup headless "--headless" "--headless-software"

# --- peak memory -------------------------------------------------------------
say "peak memory (bench/memory/run.sh)"
memModes=--headless
[ "$window" = 1 ] && memModes=--both
RUNS="${MEM_RUNS:-3}" bench/memory/run.sh "$build" "$memModes" --tsv >"$work/memory"
awk -F'\t' '
  $2 == "bare" { bare[$1] = $3; next }
  $2 == "bare-draw" { printf "peak memory|bare, drawn frame, %s|%d|%d|kB|info|\n", $1, $3, bare[$1]; next }
  { printf "peak memory|%s, %s|%d|%d|kB|own|40960\n", ($2 == "launch" ? "launch screen" : $2 " level 200"), $1, $3, bare[$1] }
' "$work/memory" >>"$rows"

# --- Google Benchmark programs ------------------------------------------------
declare -A done_prog
for b in "${benches[@]}"; do
  prog="${b%%|*}"
  [ -n "${done_prog[$prog]:-}" ] && continue
  done_prog[$prog]=1
  filter=$(for x in "${benches[@]}"; do
    IFS='|' read -r p f _ <<<"$x"
    if [ "$p" = "$prog" ]; then printf '%s|' "$f"; fi
  done)
  filter="${filter%|}"
  say "$prog ($reps repetitions)"
  "$build/$prog" --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/$prog.json" 2>"$work/$prog.err" ||
    { cat "$work/$prog.err" >&2; die "$prog failed"; }
done
for b in "${benches[@]}"; do
  IFS='|' read -r prog filter label target <<<"$b"
  ns=$(jq -r --arg f "$filter" '
    .benchmarks[] | select((.aggregate_name // "median") == "median" and (.run_name | test($f)))
    | .cpu_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit])' "$work/$prog.json" | head -1)
  [ -n "$ns" ] || die "$prog reported no median for $filter"
  section=frame
  case "$label" in
    level* | one\ run*) section="level build" ;;
    route* | hint*) section="route search" ;;
    open* | save* | load* | event*) section="other" ;;
    tap*) section="frame" ;;
  esac
  echo "$section|$label|$ns||ns|max|$target" >>"$rows"
done

# --- the table -----------------------------------------------------------------
{
  echo "Performance report, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "build: $build; medians: start-up of $runs runs, memory of ${MEM_RUNS:-3}, benchmarks of $reps repetitions (CPU time)"
  echo
  awk -F'|' '
    function show(v, unit) {
      if (unit == "kB") return sprintf("%.1f MB", v / 1024)
      if (unit == "ms") return sprintf("%.1f ms", v)
      if (v >= 1e6) return sprintf("%.2f ms", v / 1e6)
      if (v >= 1e3) return sprintf("%.1f us", v / 1e3)
      return sprintf("%.1f ns", v)
    }
    BEGIN {
      printf "%-13s %-32s %11s %11s %12s %14s %s\n", "area", "measure", "game", "baseline", "ratio/own", "target", "verdict"
    }
    {
      area = ($1 == prev) ? "" : $1; prev = $1
      base = ($4 == "") ? "" : show($4, $5)
      if ($6 == "ratio") { got = sprintf("%.2fx", $3 / $4); ok = $3 / $4 <= $7; tgt = "<= " $7 "x" }
      else if ($6 == "own") { got = show($3 - $4, $5); ok = $3 - $4 < $7; tgt = "< " show($7, $5) }
      else if ($6 == "ratioinfo") { got = sprintf("%.2fx", $3 / $4); ok = -1; tgt = "" }
      else if ($6 == "info") { got = show($3 - $4, $5); ok = -1; tgt = "" }
      else { got = ""; ok = $3 + 0 < $7 + 0; tgt = "< " show($7, ($5 == "ms" ? "ms" : "ns")) }
      printf "%-13s %-32s %11s %11s %12s %14s %s\n", area, $2, show($3, $5), base, got, tgt, ok < 0 ? "" : ok ? "PASS" : "OVER"
    }' "$rows"
  echo
  echo "baseline: the bare SDL2 program (start-up: its first presented frame; memory: its peak)."
  echo "window: on Xvfb, SDL's default renderer for both; headless: the game's --headless against"
  echo "the bare program with the same set-up (offscreen driver, software renderer)."
  echo "launch screen: start to its first frame without the splash's fixed animation."
  echo "start-up ratios headless: context, no target (the target's bare program opens a"
  echo "window); headless the launch screen's own target is 300 ms."
  echo "bare, drawn frame: the bare program also drawing two blended triangles, one of them"
  echo "pictured (--draw): context for what drawing anything costs in the driver; no target."
}
