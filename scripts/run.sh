#!/usr/bin/env bash
# Installs the dependencies, builds gasline (Release) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGASLINE_BUILD_BENCHMARKS=OFF
cmake --build "$root/build-release" --target gasline
exec "$root/build-release/src/app/gasline" "$@"
