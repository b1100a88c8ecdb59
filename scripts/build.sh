#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). Usage: scripts/build.sh [BuildType] [extra cmake args]
set -euo pipefail
cd "$(dirname "$0")/.."
type="${1:-Release}"; shift || true
dir="${BUILD_DIR:-build}"
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
elif [ $# -gt 0 ] || ! grep -q "CMAKE_BUILD_TYPE:STRING=$type\$" "$dir/CMakeCache.txt"; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)"
