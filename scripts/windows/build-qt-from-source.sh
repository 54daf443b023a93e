#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's source package of the host's Qt and installs it
# into PREFIX, marked complete; an interrupted build goes on where it stopped. Called by
# scripts/build-qt-windows.sh, which chooses the version, the key and the options.
#
# usage: scripts/windows/build-qt-from-source.sh QT_VERSION KEY PREFIX OPTION...
# Needs apt's source support; the source entries are derived from the machine's own apt
# sources into a private list, the system's apt set-up is not changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
jobs="$(nproc)"
qt_version="$1"
key="$2"
prefix="$3"
shift 3
options=("$@")
cache="$(dirname "$prefix")"

work="$cache/qt-windows-build-$key"
rm -rf "$prefix"
source_dir="$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' -print -quit 2>/dev/null || true)"
if [ -z "$source_dir" ]; then
    rm -rf "$work"
    mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/source"

    # Source entries: every enabled deb line and deb822 stanza of this machine, as deb-src.
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$work/apt/sources.list"
    else
        : >"$work/apt/sources.list"
    fi
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$file" >"$work/apt/sources.list.d/$(basename "$file")"
    done
    for file in /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >"$work/apt/sources.list.d/$(basename "$file")"
    done
    apt_options=(
        -o "Dir::Etc::SourceList=$work/apt/sources.list"
        -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
        -o "Dir::State::Lists=$work/apt/lists"
        -o "APT::Sandbox::User=root"
    )
    echo "== Qt $qt_version for Windows: fetching the source package ==" >&2
    apt-get "${apt_options[@]}" -qq update >&2
    (cd "$work/source" && apt-get "${apt_options[@]}" -qq source "qt6-base=$qt_version" >&2)
    source_dir="$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)"
    [ -n "$source_dir" ] || { echo "the qt6-base source package did not unpack" >&2; exit 1; }
fi

echo "== Qt $qt_version for Windows: configuring and building (the first time about 35 minutes) ==" >&2
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >"$work/configure.log" 2>&1 ||
    { tail -60 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
    { tail -60 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -60 "$work/install.log" >&2; exit 1; }

# Where Qt's source comes from, for the licence notes shipped with the program.
cp "$source_dir/debian/copyright" "$prefix/debian-copyright"
printf 'qt6-base %s, Debian source package\n' "$qt_version" >"$prefix/SOURCE"
touch "$prefix/.complete"
rm -rf "$work"
