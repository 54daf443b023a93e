#!/usr/bin/env bash
# Builds the formula fuzzer with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs it for a bounded time:  scripts/fuzz.sh [SECONDS]   (default 60)
# The build directory is $BUILD_DIR (default build-fuzz); the corpus it grows stays there
# between runs. A crash leaves its input in the build directory and makes the script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${BUILD_DIR:-$root/build-fuzz}"

"$root/scripts/install-deps.sh" clang libclang-rt-14-dev

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DGASLINE_CORE_ONLY=ON -DGASLINE_SANITIZE=ON -DGASLINE_BUILD_FUZZERS=ON -DGASLINE_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target gasline_formula_fuzzer

corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
cd "$build"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$build/fuzz/gasline_formula_fuzzer" -max_total_time="$seconds" -max_len=33000 -timeout=10 \
    -print_final_stats=1 "$corpus" "$root/fuzz/seeds"
