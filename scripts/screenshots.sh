#!/usr/bin/env bash
# Saves pictures of the main window on each tab, of the help window, of the check window, of
# the network window (results, scheme, profile) and of the first pages of the two calculation
# notes into a folder (default docs/screenshots),
# running the program under a virtual X server the size of a laptop's screen (1366 x 768),
# and measures how long the program takes from its start until the splash is on the screen.
#
#   scripts/screenshots.sh [FOLDER]
#
# GASLINE_BUILD_DIR chooses the build tree (default build-release, a Release build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshots}")"
build="${GASLINE_BUILD_DIR:-$root/build-release}"
start_runs=5

"$root/scripts/install-deps.sh" xvfb x11-utils poppler-utils
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGASLINE_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build" --target gasline gasline-screenshots

# The splash is the only window of its size and place: 822 x 372 at 100, 300.
measure_start() {
    local gasline="$1" runs="$2"
    for _ in $(seq "$runs"); do
        local begin end pid window=""
        begin=$(date +%s%N)
        "$gasline" &
        pid=$!
        until [ -n "$window" ] && xwininfo -id "$window" | grep -q 'IsViewable'; do
            if ! kill -0 "$pid" 2>/dev/null; then
                echo "gasline ended before its splash showed" >&2
                return 1
            fi
            window=$(xwininfo -root -tree | awk '/822x372\+100\+300/ { print $1; exit }')
        done
        end=$(date +%s%N)
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        echo "start to splash: $(((end - begin) / 1000000)) ms"
    done
}

mkdir -p "$out"
# xvfb-run runs its command through sh, which passes no exported functions on.
xvfb-run -a -s "-screen 0 1366x768x24" \
    bash -c "$(declare -f measure_start); measure_start '$build/src/app/gasline' $start_runs"
xvfb-run -a -s "-screen 0 1366x768x24" "$build/tools/gasline-screenshots" "$out" \
    "$root/docs/examples/village.gasline"
# The notes' first pages as the reader sees them; the PDFs themselves are not kept.
for note in check-note network-note; do
    pdftoppm -png -r 90 -f 1 -l 1 -singlefile "$out/$note.pdf" "$out/$note-page1"
    rm "$out/$note.pdf"
    echo "$out/$note-page1.png"
done
