#!/usr/bin/env bash
# The browser version's tests: builds it with the libraries' tests, runs
# those under node (ctest in build-web-cmake/; arguments go to ctest), then
# the page's tests in headless Chromium (tests/web/run.sh) against build-web/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh --tests
(cd "${BUILD_WEB_DIR:-build-web-cmake}" && ctest --output-on-failure --parallel "$(nproc)" "$@")
if [ ! -f "${BUILD_WEB_DIR:-build-web-cmake}/site/trailmaze.js" ]; then
  echo "test-web: no browser program to test in a browser yet"
elif [ -x tests/web/run.sh ]; then
  tests/web/run.sh
else
  echo "test-web: tests/web/run.sh is not there yet; no browser tests run"
fi
