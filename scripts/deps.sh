#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, and
# the npm packages of the browser build (package.json, package-lock.json).
# Quick when everything is already there: it only asks dpkg and compares the
# lock file with node_modules.
set -euo pipefail
PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libssl-dev openssl
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fontconfig
  xvfb xdotool imagemagick hyperfine jq time
  clang-14 libclang-rt-14-dev clang-format clang-tidy valgrind
  # the browser build: the compiler, node and the browser its tests drive,
  # the font subsetter (woff2 needs brotli) and the MP3 encoder
  emscripten nodejs chromium python3-fonttools python3-brotli lame
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  $SUDO apt-get update
  $SUDO apt-get install -y "${missing[@]}"
fi
# Debian's own nodejs comes without npm.
if ! command -v npm >/dev/null; then
  $SUDO apt-get install -y npm
fi

# npm packages: exactly the lock file's, never a browser download.
cd "$(dirname "$0")/.."
if ! cmp -s package-lock.json node_modules/.tm-installed-lock 2>/dev/null; then
  echo "Installing the npm packages of package-lock.json"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.tm-installed-lock
fi
