#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test:
#   1. the whole program with its core and GUI tests (GUI tests on Qt's offscreen platform),
#      and its Debian package, unpacked and run (scripts/test-package.sh);
#   2. the GUI-free core again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the core cross-built for Windows, its tests under Wine, and the command-line tools
#      compared byte for byte with the Linux build (scripts/test-windows.sh).
# Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

"$root/scripts/install-deps.sh"

echo "== build and test: everything =="
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build-test" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"
"$root/scripts/test-package.sh" "$root/build-test"

echo "== build and test: core under sanitizers =="
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DGASLINE_CORE_ONLY=ON -DGASLINE_SANITIZE=ON
cmake --build "$root/build-sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

"$root/scripts/test-windows.sh" "$root/build-test"
