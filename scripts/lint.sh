#!/usr/bin/env bash
# Checks that every C++ file of the project follows .clang-format.
#   scripts/lint.sh          report files that are not formatted (exit 1)
#   scripts/lint.sh --fix    format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$fmt" ]; then
  echo "lint: clang-format is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc')
if [ "${1:-}" = "--fix" ]; then
  "$fmt" -i "${files[@]}"
  exit 0
fi
bad=$("$fmt" --dry-run "${files[@]}" 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: warning' | cut -d: -f1 | sort -u || true)
if [ -n "$bad" ]; then
  echo "lint: these files do not follow .clang-format (scripts/lint.sh --fix formats them):" >&2
  printf '  %s\n' $bad >&2
  exit 1
fi
echo "lint: ${#files[@]} files formatted"
