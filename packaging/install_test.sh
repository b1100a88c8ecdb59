#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game from /
# with the source tree out of its sight: it must find its assets in the
# installed share folder. Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/trailmaze bin/trailmaze-save share/applications/trailmaze.desktop \
         share/icons/hicolor/scalable/apps/trailmaze.svg share/icons/hicolor/256x256/apps/trailmaze.png \
         share/trailmaze/assets/game.json share/trailmaze/assets/mazes/circular/maze_circular_199.json \
         share/trailmaze/assets/sounds/music_loop.wav; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
grep -qx 'Exec=trailmaze' "$prefix/share/applications/trailmaze.desktop" || fail "desktop entry Exec"
grep -qx 'Icon=trailmaze' "$prefix/share/applications/trailmaze.desktop" || fail "desktop entry Icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/trailmaze.desktop"
fi
cd /
out=$("$prefix/bin/trailmaze" --headless --frames 30 --log --data-dir "$prefix/data" 2>&1) ||
  fail "the installed game failed: $out"
grep -q "assets: $prefix/share/trailmaze/assets;" <<<"$out" ||
  fail "the installed game did not use the installed assets: $(grep 'assets:' <<<"$out")"
[ -s "$prefix/data/game.dat" ] || fail "the installed game wrote no save"
echo "installed and ran from /: ok"
