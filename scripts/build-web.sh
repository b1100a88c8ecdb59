#!/usr/bin/env bash
# Builds the browser version into build-web/: the libraries, their tests for
# node and the program with emscripten (build-web/cmake), then the static
# folder a web server serves (build-web/site). Usage:
#   scripts/build-web.sh            the program and the site
#   scripts/build-web.sh --tests    also the libraries' node tests (ctest in build-web/cmake)
set -euo pipefail
cd "$(dirname "$0")/.."
tests=OFF
if [ "${1:-}" = "--tests" ]; then tests=ON; shift; fi
export NODE_PATH=/usr/share/nodejs   # emscripten's JS optimiser needs Debian's acorn
if ! cmp -s package-lock.json node_modules/.tm-installed-lock 2>/dev/null; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.tm-installed-lock
fi
dir=build-web-cmake
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
args=(-DTM_BUILD_TESTS="$tests")
[ -x build/trailmaze-save ] && args+=(-DTM_DESKTOP_SAVE_TOOL="$PWD/build/trailmaze-save")
if [ ! -f "$dir/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release "${args[@]}" >/dev/null
else
  cmake -S . -B "$dir" "${args[@]}" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)"
