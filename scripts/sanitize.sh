#!/usr/bin/env bash
# Memory and undefined-behaviour checks.
#   scripts/sanitize.sh         the engine, data and power-loss tests built with
#                               AddressSanitizer + UndefinedBehaviorSanitizer
#                               (build-asan/), and a headless session of the
#                               game under valgrind (the Release build/)
#   scripts/sanitize.sh --full  the whole test suite and a scripted session
#                               that clears a level, both under ASan/UBSan, and
#                               the valgrind session
# Leak reports of system libraries are suppressed by scripts/lsan.supp and
# scripts/valgrind.supp; our own code is never suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
full=0
[ "${1:-}" = "--full" ] && full=1
asan=build-asan
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Without it SDL may start a software OpenGL for the offscreen window, whose
# driver is unloaded before the leak check and cannot be told apart.
export SDL_FRAMEBUFFER_ACCELERATION=0

gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$asan/CMakeCache.txt" ]; then
  cmake -S . -B "$asan" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTM_SANITIZE=ON \
        -DTM_BUILD_BENCH=OFF >/dev/null
fi
jobs="$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "$full" = 1 ]; then
  cmake --build "$asan" --parallel "$jobs"
  echo "sanitize: whole suite under ASan/UBSan"
  (cd "$asan" && ctest --output-on-failure --parallel "$jobs" --timeout 600)
  echo "sanitize: scripted session under ASan/UBSan (grid level 3, cleared by swipes)"
  # The game screen's own end-to-end script: instructions closed, the route
  # swiped, the clear layer awaited.
  route=$("$asan/trailmaze-route" grid 3)
  while IFS= read -r line; do
    if [ "$line" = "@route" ]; then printf '%s\n' "$route"; else printf '%s\n' "$line"; fi
  done <tests/play/scripts/clear_level.txt >"$work/route.txt"
  "$asan/trailmaze" --headless --ads instant --seed 5 --data-dir "$work/asan-data" \
      --level grid 3 --script "$work/route.txt"
  grep -q '"3":{"time"' <("$asan/trailmaze-save" decode "$work/asan-data/game.dat") ||
    { echo "sanitize: the scripted session did not clear the level" >&2; exit 1; }
else
  picked=(test_engine test_foundation test_data test_power)
  cmake --build "$asan" --parallel "$jobs" --target "${picked[@]}" power_save_loop
  for t in "${picked[@]}"; do
    echo "sanitize: $t under ASan/UBSan"
    (cd "$asan" && "./$t" --gtest_brief=1)
  done
fi

if command -v valgrind >/dev/null; then
  echo "sanitize: headless session under valgrind"
  valgrind --quiet --leak-check=full --show-leak-kinds=definite,indirect \
      --errors-for-leak-kinds=definite,indirect --error-exitcode=9 \
      --suppressions="$root/scripts/valgrind.supp" \
      build/trailmaze --headless --ads instant --seed 5 --data-dir "$work/vg-data" --frames 60
fi
echo "sanitize: clean"
