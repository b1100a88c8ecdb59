#!/usr/bin/env bash
# Builds the browser version: the libraries, the program and the assets'
# package with emscripten (in build-web-cmake/), then build-web/, the folder
# of static files any web server can serve (tools/web/serve.js serves it).
#   scripts/build-web.sh            the program and build-web/
#   scripts/build-web.sh --tests    also the libraries' tests for node (ctest in build-web-cmake/)
# The npm packages come from scripts/deps.sh. $BUILD_WEB_DIR replaces
# build-web-cmake/.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=OFF
if [ "${1:-}" = "--tests" ]; then tests=ON; shift; fi
export NODE_PATH=/usr/share/nodejs   # emscripten's JS optimiser needs Debian's acorn
dir=${BUILD_WEB_DIR:-build-web-cmake}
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

if [ ! -f "$dir/site/trailmaze.js" ]; then
  echo "build-web: the browser program is not built (src/app/web/main.cpp is not there yet)" >&2
  [ "$tests" = ON ] && exit 0  # the libraries' tests are built all the same
  exit 1
fi
if [ ! -f web/index.html ]; then
  echo "build-web: web/index.html is missing" >&2
  exit 1
fi
node tools/web/assemble-site.js web "$dir/site" build-web
