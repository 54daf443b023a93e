#!/usr/bin/env bash
# The whole program for Windows: builds Qt for Windows from Debian's sources (cached,
# scripts/build-qt-windows.sh), cross-builds gasline, its tools and every test program
# with MinGW-w64, runs the tests under Wine (the GUI tests on Qt's offscreen platform),
# runs the command-line tools on shared tables under Linux and under Wine (their output
# must be the same bytes), makes the installer and the portable archive
# (scripts/package-windows.sh) and tries them as a Windows user would, on a virtual display
# (scripts/test-windows-installer.sh).
#
# usage: scripts/test-windows.sh [LINUX_BUILD]
# LINUX_BUILD is the Linux build whose tools and report are compared (default build-test;
# the tools are built there if missing). Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
linux_build="${1:-$root/build-test}"
build="$root/build-windows"
jobs="$(nproc)"

"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine64 googletest nsis xvfb xauth xdotool \
    x11-utils imagemagick
qt="$("$root/scripts/build-qt-windows.sh")"

# Headless Wine in a prefix of its own; one server kept running for all the programs
# started below, which saves a second per start.
wine_dir=/usr/lib/wine
export WINEDEBUG=-all WINEPREFIX="$build/wine-prefix" WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
"$wine_dir/wineserver" -p
trap '"$wine_dir/wineserver" -k || true' EXIT
"$wine_dir/wine64" wineboot -i >/dev/null 2>&1

echo "== cross-build for Windows and test under Wine =="
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DGASLINE_QT_WINDOWS="$qt"
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

echo "== the tools under Linux and under Wine, byte for byte =="
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGASLINE_CORE_ONLY=ON
fi
has_target() { # build folder, target
    # grep reads to the end: with -q it could stop ninja with SIGPIPE, failing the pipeline.
    ninja -C "$1" -t targets all 2>/dev/null | grep "^$2:" >/dev/null
}
# Building a target first brings the build files up to date, so the targets list is current.
cmake --build "$linux_build" -j "$jobs" --target gasline-formula
tools=(gasline-formula)
if has_target "$linux_build" gasline-cli && has_target "$build" gasline-cli; then
    tools+=(gasline-cli)
    cmake --build "$linux_build" -j "$jobs" --target gasline-cli
fi

out="$build/cross"
rm -rf "$out"
mkdir -p "$out/linux" "$out/windows"

# Runs one command line, then writes its exit status and its output, standard error after
# standard output, so that a difference shows which case it came from.
record() {
    local code=0 stdout stderr
    stdout="$(mktemp)" stderr="$(mktemp)"
    "$@" >"$stdout" 2>"$stderr" || code=$?
    printf '== %s\n' "$code"
    cat "$stdout" "$stderr"
    rm -f "$stdout" "$stderr"
}

# Every formula line of the table with its arguments (tab-separated), through one program.
run_formulas() { # the program, as a command line
    local line fields
    while IFS= read -r line; do
        [ -z "$line" ] || [ "${line:0:1}" = "#" ] && continue
        IFS=$'\t' read -r -a fields <<<"$line"
        record "$@" "${fields[@]}"
    done <"$root/tests/cross/formulas.txt"
}

# The sections table as CSV, as JSON and with the check, and once written to a file named
# in Cyrillic in the working folder; then the network command on a network table.
run_sections() { # working folder, the program as a command line
    local folder="$1"
    shift
    record "$@" "$root/tests/cross/sections.csv"
    record "$@" --format json "$root/tests/cross/sections.csv"
    record "$@" --check "$root/tests/cross/sections.csv"
    (cd "$folder" && record "$@" --output "Участки.csv" "$root/tests/cross/sections.csv")
    cat "$folder/Участки.csv" 2>/dev/null || echo "(no file written)"
    # The network command: a low-pressure tree as CSV and JSON, the same as a medium-pressure
    # one, and saved as a project named in Cyrillic that is then computed again.
    record "$@" network "$root/tests/cross/network.csv"
    record "$@" network --format json "$root/tests/cross/network.csv"
    record "$@" network --pressure medium-high --source-pressure 0.4 --allowable-loss 0.1 "$root/tests/cross/network.csv"
    (cd "$folder" && record "$@" network --save "Сеть.gasline" "$root/tests/cross/network.csv" &&
        record "$@" network "Сеть.gasline")
    cat "$folder/Сеть.gasline" 2>/dev/null || echo "(no project written)"
}

failures=0
compare() { # name, Linux output, Windows output
    if [ ! -s "$2" ]; then
        echo "FAIL: $1: no output"
        failures=$((failures + 1))
    elif cmp -s "$2" "$3"; then
        echo "same: $1 ($(grep -c '^== ' "$2") runs)"
    else
        echo "FAIL: $1 differs between Linux and Windows:"
        diff "$2" "$3" | head -40 || true
        failures=$((failures + 1))
    fi
}

run_formulas "$linux_build/tools/gasline-formula" >"$out/linux/formulas.txt"
windows_formula="$(find "$build" -name gasline-formula.exe -type f -print -quit)"
run_formulas "$root/cmake/wine-run.sh" "$windows_formula" >"$out/windows/formulas.txt"
compare "gasline-formula on tests/cross/formulas.txt" "$out/linux/formulas.txt" "$out/windows/formulas.txt"

if [[ " ${tools[*]} " == *" gasline-cli "* ]]; then
    linux_cli="$(find "$linux_build" -name gasline-cli -type f -perm -u+x -print -quit)"
    windows_cli="$(find "$build" -name gasline-cli.exe -type f -print -quit)"
    run_sections "$out/linux" "$linux_cli" >"$out/linux/sections.txt"
    run_sections "$out/windows" "$root/cmake/wine-run.sh" "$windows_cli" >"$out/windows/sections.txt"
    compare "gasline-cli on tests/cross/sections.csv" "$out/linux/sections.txt" "$out/windows/sections.txt"
else
    echo "gasline-cli is not built here: only gasline-formula compared"
fi

[ "$failures" -eq 0 ] || exit 1

echo "== the installer and the archive, tried as a Windows user would =="
"$wine_dir/wineserver" -k || true
GASLINE_WINDOWS_BUILD="$build" "$root/scripts/package-windows.sh" "$build/package"
"$root/scripts/test-windows-installer.sh" "$build/package" "$linux_build"
