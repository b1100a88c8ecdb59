#!/usr/bin/env bash
# The browser tests: the browser build served on 127.0.0.1 and played in
# Debian's headless chromium as a phone and as a desktop window, with
# playwright-core driving it. Screenshots of each step go to docs/web/.
#   tests/web/run.sh [WEB_DIR]     (default build-web, made by ./play --web --build-only)
# Needs the desktop tools in build/ (trailmaze, trailmaze-route, trailmaze-save)
# and the npm packages (npm ci).
set -euo pipefail
cd "$(dirname "$0")/../.."
me=tests/web/run.sh
export TM_WEB_DIR="${1:-build-web}"
[ -f "$TM_WEB_DIR/index.html" ] || { echo "$me: no browser build in $TM_WEB_DIR (./play --web --build-only makes it)" >&2; exit 1; }
for tool in build/trailmaze build/trailmaze-route build/trailmaze-save; do
  [ -x "$tool" ] || { echo "$me: $tool is missing (scripts/build.sh Release)" >&2; exit 1; }
done
[ -d node_modules/playwright-core ] || { echo "$me: playwright-core is missing (npm ci)" >&2; exit 1; }
# One file at a time: each drives a browser whose software GPU wants the cores.
exec node --test --test-concurrency=1 tests/web/*.test.js
