#!/usr/bin/env bash
# Installs what the build and the tests need, only what is missing (Debian).
set -euo pipefail

need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }

for pkg in cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev \
    libssl-dev clang-format python3 g++-mingw-w64-x86-64 wine wine64 xvfb xdotool fonts-wine \
    imagemagick x11-apps x11-utils fp-utils; do
    have_pkg "$pkg" || need+=("$pkg")
done

if ((${#need[@]})); then
    echo "setup: installing ${need[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" \
        >/dev/null
fi
have_cmd x86_64-w64-mingw32-g++ || { echo "setup: mingw-w64 missing" >&2; exit 1; }
