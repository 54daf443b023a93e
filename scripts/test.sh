#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test:
#   1. the whole program with its core and GUI tests (GUI tests on Qt's offscreen platform,
#      and the results read over AT-SPI under Xvfb and a private session bus),
#      and its Debian package, unpacked and run (scripts/test-package.sh);
#   2. the GUI-free core again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the whole program for Windows: Qt built for Windows from Debian's sources (cached),
#      every test program under Wine, the command-line tools compared byte for byte with the
#      Linux build, the installer and the archive made and tried under Wine
#      (scripts/test-windows.sh).
# Ends with one summary line; exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
started=$SECONDS
summary=()
passed_total=0

elapsed() {
    local seconds=$((SECONDS - started))
    printf '%d min %d s' $((seconds / 60)) $((seconds % 60))
}
trap 'status=$?; [ "$status" -eq 0 ] || echo "tests: stopped by a failure after $(elapsed) (passed before it: ${summary[*]:-none})"' EXIT

# Runs one stage, its output shown as it comes, and counts the tests its CTest runs passed.
run_stage() { # stage name, command...
    local stage="$1" log passed
    shift
    log="$(mktemp)"
    "$@" 2>&1 | tee "$log"
    passed="$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | awk '{ sum += $1 } END { print sum + 0 }')"
    rm -f "$log"
    summary+=("$stage ${passed:-0},")
    passed_total=$((passed_total + ${passed:-0}))
}

"$root/scripts/install-deps.sh"

echo "== build and test: everything =="
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build-test" -j "$jobs"
run_stage "Linux" env QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"
"$root/scripts/test-package.sh" "$root/build-test"
summary+=("package checked,")

echo "== build and test: core under sanitizers =="
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DGASLINE_CORE_ONLY=ON -DGASLINE_SANITIZE=ON
cmake --build "$root/build-sanitize" -j "$jobs"
run_stage "sanitizers" env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

run_stage "Windows (under Wine, with the installer tried)" "$root/scripts/test-windows.sh" "$root/build-test"

echo "tests passed per stage: ${summary[*]} in $(elapsed)"
echo "tests: $passed_total passed, 0 failed"
