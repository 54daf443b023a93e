#!/bin/sh
# Runs a Windows program under Wine with the MinGW-w64 runtime DLLs, and the folders given
# with --dll-dir (Qt's DLLs), on Wine's search path; the build and CTest start every
# cross-built program through it.
#
#   wine-run.sh [--dll-dir DIR]... PROGRAM.exe [ARGUMENTS]
set -eu
compiler=x86_64-w64-mingw32-g++-posix
dirs="$(dirname "$($compiler -print-file-name=libstdc++-6.dll)") $(dirname "$($compiler -print-file-name=libwinpthread-1.dll)")"
while [ "$#" -gt 0 ] && [ "$1" = "--dll-dir" ]; do
    dirs="$dirs $2"
    shift 2
done
winepath=""
for dir in $dirs; do
    winepath="${winepath:+$winepath;}Z:$(printf '%s' "$dir" | tr '/' '\\')"
done
# Wine keeps the host's QT_ variables (they are meant for the host's Qt) from Windows
# programs; the same variable with WINE before its name reaches them (QT_QPA_PLATFORM for
# the GUI tests).
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$name=$(printenv "$name")"
done
wine="$(command -v wine64 || true)"
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
WINEPATH="$winepath${WINEPATH:+;$WINEPATH}" exec "$wine" "$@"
