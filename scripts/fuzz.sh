#!/usr/bin/env bash
# Builds the fuzzers with clang, AddressSanitizer and UndefinedBehaviorSanitizer and runs
# each for a bounded time:  scripts/fuzz.sh [SECONDS]   (default 60 per fuzzer)
#   gasline_formula_fuzzer  the evaluator and the formula element, the number-text rules,
#                           the field grammar and the code page
#   gasline_text_fuzzer     rounding to a step and its text, the report's placeholder
#                           replacement and text lists
#   gasline_table_fuzzer    gasline-cli's table run: decoding, separators, quoting, bounded
#                           lines and rows, the page's and the check's columns, CSV and JSON
#                           out; one row out per record in, valid UTF-8, escaped messages,
#                           the CSV output reading back to its cells
#   gasline_project_fuzzer  .gasline projects and the network calculation: short valid
#                           refusals, a project read, written and read again is the same
#                           network, the figures of every ok section finite
# The build directory is $BUILD_DIR (default build-fuzz); the corpora they grow stay there
# between runs. A crash leaves its input in the build directory and makes the script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${BUILD_DIR:-$root/build-fuzz}"

"$root/scripts/install-deps.sh" clang libclang-rt-14-dev

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DGASLINE_CORE_ONLY=ON -DGASLINE_SANITIZE=ON -DGASLINE_BUILD_FUZZERS=ON -DGASLINE_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target gasline_formula_fuzzer gasline_text_fuzzer gasline_table_fuzzer \
    gasline_project_fuzzer

# Formulas at the length limit of 32 766 characters and one past it: a flat sum, a nesting
# as deep as the limit allows, and the same text one character too long.
generated="$build/fuzz-generated-seeds"
mkdir -p "$generated"
repeat() { local text="$1" count="$2" out=""; for ((i = 0; i < count; ++i)); do out+="$text"; done; printf '%s' "$out"; }
{ printf '\x01'; repeat '1+' 16382; printf '11'; } >"$generated/longest_sum"
{ printf '\x01'; repeat '1+' 16382; printf '111'; } >"$generated/one_past_the_limit"
{ printf '\x01'; repeat '(' 16382; printf '%%1'; repeat ')' 16382; printf '\0r2'; } >"$generated/deepest_nesting"

# New inputs go to the first folder named, the fuzzer's own corpus; the seed folders are
# only read. The time limit of one input is wall-clock time: on a machine shared with
# other builds a process can stand still for over ten seconds between two steps, so it is a
# minute (each input takes well under a second of processor time).
# FUZZ_NICE (say 19) runs the fuzzers at that lower priority.
run() {
    local fuzzer="$1" max_len="$2" dict="$3"
    shift 3
    local corpus="$build/fuzz-corpus-$fuzzer"
    mkdir -p "$corpus"
    (cd "$build" && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
        nice -n "${FUZZ_NICE:-0}" "$build/fuzz/gasline_${fuzzer}_fuzzer" -max_total_time="$seconds" \
        -max_len="$max_len" -timeout=60 \
        -print_final_stats=1 -dict="$dict" "$corpus" "$@")
}
run formula 33000 "$root/fuzz/formula.dict" "$root/fuzz/seeds" "$generated"
run text 33000 "$root/fuzz/formula.dict" "$root/fuzz/text-seeds"
# Tables of a few kilobytes reach every path of the reader and the run; the line and cell
# limits have tests of their own at full size.
run table 4096 "$root/fuzz/table.dict" "$root/fuzz/table-seeds"
# Projects of a few kilobytes hold every member and several sections; the name limit and
# large projects have tests of their own at full size.
run project 8192 "$root/fuzz/project.dict" "$root/fuzz/project-seeds"
