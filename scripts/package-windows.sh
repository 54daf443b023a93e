#!/usr/bin/env bash
# Makes gasline for Windows on Linux: the 64-bit installer and the portable archive,
#   OUTDIR/gasline-VERSION-win64.exe and OUTDIR/gasline-VERSION-win64.zip,
# cross-built with MinGW-w64 against Qt built for Windows from Debian's sources (built
# first by scripts/build-qt-windows.sh when its cache is empty, about 45 minutes).
#
# usage: scripts/package-windows.sh OUTDIR
# GASLINE_WINDOWS_BUILD names the build folder (default build-windows).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: scripts/package-windows.sh OUTDIR}"
build="${GASLINE_WINDOWS_BUILD:-$root/build-windows}"
jobs="$(nproc)"

"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine64 googletest nsis
qt="$("$root/scripts/build-qt-windows.sh")"

# The build runs its text encoder under Wine: headless, in a prefix of its own.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="${WINEPREFIX:-$build/wine-prefix}"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DGASLINE_QT_WINDOWS="$qt" >/dev/null
cmake --build "$build" -j "$jobs" --target gasline gasline-cli gasline-formula

mkdir -p "$out"
out="$(cd "$out" && pwd)"
staging="$build/cpack"
rm -rf "$staging"
(cd "$build" && cpack -B "$staging" >/dev/null)
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
for kind in exe zip; do
    mv "$staging/gasline-$version-win64.$kind" "$out/"
    echo "$out/gasline-$version-win64.$kind"
done
rm -rf "$staging"
