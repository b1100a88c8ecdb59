#!/usr/bin/env bash
# Builds the libFuzzer harnesses in fuzz/ with clang and runs each for a
# bounded time (FUZZ_SECONDS, default 30) from the committed seeds.
# Usage: scripts/fuzz.sh [level|save ...]. Needs a configured build/ (for
# build_config.h). Skips, successfully, when clang++-14 is not installed.
# A crash, hang (over 10 s on one input) or memory growth past 1 GB fails;
# the input that did it is left in build-fuzz/ to replay:
#   build-fuzz/level_fuzzer build-fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
CXX="${FUZZ_CXX:-clang++-14}"
if ! command -v "$CXX" >/dev/null; then
  echo "fuzz: $CXX not found, fuzzing skipped"
  exit 0
fi
seconds="${FUZZ_SECONDS:-30}"
config="${BUILD_DIR:-build}/src/generated"
if [ ! -f "$config/build_config.h" ]; then
  echo "fuzz: $config/build_config.h is missing; build the game first (scripts/build.sh)" >&2
  exit 1
fi
out=build-fuzz
mkdir -p "$out"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(level save)
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -Isrc -I"$config")
declare -A sources=(
  [level]="src/data/MazeData.cpp src/data/CircularMazeData.cpp src/data/MazeKind.cpp
         src/data/BoardShape.cpp"
  [save]="src/data/GameData.cpp src/data/EncryptUtils.cpp src/data/Base64.cpp
         src/engine/crypto/desktop/OpensslCipher.cpp"
)
for t in "${targets[@]}"; do
  [ -n "${sources[$t]:-}" ] || { echo "fuzz: unknown harness '$t' (level, save)" >&2; exit 2; }
  bin="$out/${t}_fuzzer"
  # shellcheck disable=SC2086
  "$CXX" "${flags[@]}" "fuzz/${t}_fuzzer.cpp" ${sources[$t]} -lcrypto -o "$bin"
  work="$out/corpus_$t"
  mkdir -p "$work"
  echo "fuzz: $t for ${seconds}s"
  (cd "$out" && "./${t}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
      -max_len=65536 -print_final_stats=1 "corpus_$t" "../fuzz/corpus/$t" 2>"$t.log") || {
    tail -n 40 "$out/$t.log" >&2
    echo "fuzz: $t failed; see $out/$t.log and the crash- file beside it" >&2
    exit 1
  }
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$out/$t.log" | sed "s/^/fuzz: $t /"
done
