#!/usr/bin/env bash
# Checks the C++ sources against .clang-tidy: every file of the build's
# compile database (src/, tools/, tests/, bench/) and the fuzz harnesses;
# headers under those folders are checked through the files that include
# them. Any finding fails (exit 1) and is printed once.
#   scripts/tidy.sh               all sources (needs a configured build/, or
#                                 $BUILD_DIR: scripts/build.sh makes it)
#   scripts/tidy.sh FILE...       only these sources
# A file that passed is remembered under a hash of its text with everything
# it includes, its flags and the configuration (the checkout's path left out,
# so worktrees share it) in $TM_TIDY_CACHE, by default
# ~/.cache/trailmaze-tidy: a second run checks only what changed.
# Fix a finding in the code; clang-tidy-14 -p build --fix FILE applies the
# mechanical ones (review them). Where a check is wrong for one line, say why
# in a comment and add // NOLINTNEXTLINE(check-name); a check that does not
# suit the code base is left out in .clang-tidy with the reason.
set -euo pipefail
cd "$(dirname "$0")/.."
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
build="${BUILD_DIR:-build}"
db="$build/compile_commands.json"
if [ ! -f "$db" ]; then
  echo "tidy: $db is missing; configure the build first (scripts/build.sh)" >&2
  exit 1
fi
root=$(pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cache="${TM_TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trailmaze-tidy}"
mkdir -p "$cache"

# One job a line: file, folder, compile command. The fuzz harnesses are not in
# the compile database: they get the flags scripts/fuzz.sh uses.
jq -r '.[] | [.file, .directory, .command] | @tsv' "$db" | sort -u -t$'\t' -k1,1 >"$out/db"
for f in "$root"/fuzz/*.cpp; do
  printf '%s\t%s\t%s\n' "$f" "$root" "c++ -std=c++20 -Isrc -I$build/src/generated -c $f" >>"$out/db"
done
if [ $# -gt 0 ]; then
  for f in "$@"; do
    a=$(realpath "$f")
    awk -F'\t' -v f="$a" '$1 == f {print; found = 1} END {exit !found}' "$out/db" ||
      { echo "tidy: $f is not a source of the build" >&2; exit 2; }
  done >"$out/jobs"
else
  cp "$out/db" "$out/jobs"
fi
count=$(wc -l <"$out/jobs")
config=$({ "$tidy" --version; cat .clang-tidy tests/.clang-tidy; } | sha1sum | cut -c1-40)

check_one() {
  local n=$1 out=$2 tidy=$3 build=$4 cache=$5 config=$6 file dir cmd key log
  IFS=$'\t' read -r file dir cmd < <(sed -n "${n}p" "$out/jobs")
  # The text of the file and all it includes, comments kept (NOLINT counts),
  # with the compile flags and the configuration, names the check.
  cmd=$(printf '%s' "$cmd" | sed -E 's/ -o [^ ]+ / /; s/ -c / -E -fdirectives-only -o - /')
  if key=$(set -o pipefail; (cd "$dir" && eval "$cmd" 2>/dev/null && echo "$config $cmd") |
    sed "s|$PWD|@|g" | sha1sum | cut -c1-40); then
    [ -f "$cache/$key" ] && return 0
  else
    key=""  # not preprocessed: checked every time
  fi
  log="$out/$n.log"
  if case "$file" in
    */fuzz/*) "$tidy" --quiet "$file" -- -std=c++20 -I"$PWD/src" -I"$build/src/generated" ;;
    *) "$tidy" --quiet -p "$build" "$file" ;;
  esac >"$log" 2>&1; then
    [ -z "$key" ] || touch "$cache/$key"
  else
    echo "$file" >>"$out/failed"
  fi
}
export -f check_one
seq "$count" | xargs -P "$(nproc)" -I{} bash -c 'check_one "$@"' _ {} "$out" "$tidy" "$build" "$cache" "$config"
if [ -f "$out/failed" ]; then
  # Each finding once (a header's findings come from every file including it).
  cat "$out"/*.log | grep -v -e '^[0-9]* warnings\? generated' -e '^[0-9]* warnings\? and [0-9]* errors\? generated' \
    -e '^Suppressed ' -e '^Use -header-filter' -e '^Error while processing' |
    awk '/^[^ ].*: (warning|error): /{keep = !seen[$0]++} keep' >&2 || true
  echo "tidy: clang-tidy found faults in $(wc -l <"$out/failed") of $count files (see above)." >&2
  echo "tidy: fix them in the code, or for a line where a check is wrong, say why and add" >&2
  echo "      // NOLINTNEXTLINE(check-name); rerun one file with scripts/tidy.sh FILE" >&2
  exit 1
fi
echo "tidy: clean ($count files follow .clang-tidy)"
