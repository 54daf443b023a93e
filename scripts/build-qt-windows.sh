#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source package of the host's Qt, with the
# project's MinGW-w64 toolchain and the host's Qt tools, and prints the folder it is
# installed in (the only line on standard output; progress goes to standard error).
#
# Only what gasline and its tests use is built: shared Core, Gui, Widgets and Test, the
# Windows, offscreen and minimal platforms and the Windows styles; no SQL, network, D-Bus,
# printing, XML or concurrency modules, no Direct2D platform. The build is cached outside
# the clone, keyed by the Qt version, the compiler and the options below, so a second run
# prints the folder at once; an interrupted build goes on where it stopped.
#
# usage: scripts/build-qt-windows.sh
# GASLINE_CACHE names the cache folder (default /var/cache/gasline when it can be written,
# else ~/.cache/gasline). Needs apt's source support; the source entries are derived from
# the machine's own apt sources into a private list, the system's apt set-up is not changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev perl >&2

qt_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)"
compiler_version="$(x86_64-w64-mingw32-g++-posix -dumpfullversion)"

# Anything the compiled Qt depends on goes into this list, so that it is part of the key.
options=(
    -DBUILD_SHARED_LIBS=ON
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_tabletevent=OFF
    -DINPUT_opengl=dynamic
    -DFEATURE_testlib=ON
)
toolchain_flags="$(grep -v '^#' "$root/cmake/mingw-w64-x86_64.cmake" | grep -E 'COMPILER|FLAGS' || true)"
key="$(printf '%s\n' "$qt_version" "$compiler_version" "${options[@]}" "$toolchain_flags" | sha256sum | cut -c1-16)"

if [ -n "${GASLINE_CACHE:-}" ]; then
    cache="$GASLINE_CACHE"
elif mkdir -p /var/cache/gasline 2>/dev/null && [ -w /var/cache/gasline ]; then
    cache=/var/cache/gasline
else
    cache="${XDG_CACHE_HOME:-$HOME/.cache}/gasline"
fi
prefix="$cache/qt-windows-${qt_version//[^0-9A-Za-z.]/_}-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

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
echo "$prefix"
