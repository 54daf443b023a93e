#!/usr/bin/env bash
# Installs the dependencies, builds gasline and starts it. An existing build of the program
# (build-release, or the test command's build-test) is brought up to date and used, so
# the program is not compiled a second time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build-release"
if [ ! -f "$build/CMakeCache.txt" ] && [ -f "$root/build-test/CMakeCache.txt" ] &&
    grep -q '^GASLINE_CORE_ONLY:BOOL=OFF' "$root/build-test/CMakeCache.txt"; then
    build="$root/build-test"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGASLINE_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build" --target gasline
exec "$build/src/app/gasline" "$@"
