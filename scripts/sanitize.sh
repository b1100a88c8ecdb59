#!/usr/bin/env bash
# Memory and undefined-behaviour checks.
#   scripts/sanitize.sh         the whole test suite (all but the tests labelled
#                               "full") and a scripted session that clears a
#                               level, both built with AddressSanitizer +
#                               UndefinedBehaviorSanitizer (build-asan/, -O1),
#                               then a headless session of the game under
#                               valgrind (the Release build/)
#   scripts/sanitize.sh --full  the same with the tests labelled "full" too
#                               (the playthrough of all 600 levels and the long
#                               play) under the sanitizers
# Other arguments go to ctest (scripts/sanitize.sh -R Save).
# Leak reports of system libraries are suppressed by scripts/lsan.supp and
# scripts/valgrind.supp; our own code is never suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
full=0
if [ "${1:-}" = "--full" ]; then full=1; shift; fi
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
# -O1 with line tables: about half the compile time of -O2 -g, and the
# sanitizers' reports still name the file and line.
flags="-O1 -g1 -DNDEBUG"
if ! grep -qx "CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$flags" "$asan/CMakeCache.txt" 2>/dev/null; then
  [ -f "$asan/CMakeCache.txt" ] && gen=()  # the generator of a tree is kept
  cmake -S . -B "$asan" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTM_SANITIZE=ON \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DTM_BUILD_BENCH=OFF >/dev/null
fi
jobs="$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

labels=(-LE full)
[ "$full" = 1 ] && labels=()
cmake --build "$asan" --parallel "$jobs"
echo "sanitize: the test suite under ASan/UBSan"
(cd "$asan" && ctest --output-on-failure --parallel "$jobs" --timeout 600 "${labels[@]}" "$@")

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

if command -v valgrind >/dev/null; then
  echo "sanitize: headless session under valgrind"
  valgrind --quiet --leak-check=full --show-leak-kinds=definite,indirect \
      --errors-for-leak-kinds=definite,indirect --error-exitcode=9 \
      --suppressions="$root/scripts/valgrind.supp" \
      build/trailmaze --headless --ads instant --seed 5 --data-dir "$work/vg-data" --frames 60
fi
echo "sanitize: clean"
