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
# A folder this script installed earlier, packed as qt-windows-<Qt version>-<key>.tar.xz
# with its checksum in SHA256SUMS beside it, is unpacked into the cache instead of building
# (in ../shared/cache beside the clone, or the folder GASLINE_QT_PREBUILT names); only an
# archive with exactly this script's key and a matching checksum is taken. Otherwise Qt is
# built from source (scripts/windows/build-qt-from-source.sh), and standard error says why.
#
# usage: scripts/build-qt-windows.sh
# GASLINE_CACHE names the cache folder (default /var/cache/gasline when it can be written,
# else ~/.cache/gasline).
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

prebuilt="${GASLINE_QT_PREBUILT:-$root/../shared/cache}"
archive="$prebuilt/$(basename "$prefix").tar.xz"
# Prints why the prebuilt archive cannot be taken, or nothing when it can.
prebuilt_refusal() {
    local name listed
    name="$(basename "$archive")"
    if [ ! -f "$archive" ]; then
        echo "no prebuilt Qt with this key ($name) in $prebuilt"
        return
    fi
    listed="$(grep -F " $name" "$prebuilt/SHA256SUMS" 2>/dev/null | grep -E "^[0-9a-f]{64} [ *]" || true)"
    if [ -z "$listed" ]; then
        echo "the prebuilt Qt $archive has no checksum in $prebuilt/SHA256SUMS"
    elif ! (cd "$prebuilt" && printf '%s\n' "$listed" | sha256sum --check --status); then
        echo "the prebuilt Qt $archive is damaged: its checksum does not match SHA256SUMS"
    fi
}

refusal="$(prebuilt_refusal)"
if [ -z "$refusal" ]; then
    echo "== Qt $qt_version for Windows: unpacking the prebuilt $archive ==" >&2
    unpack="$cache/qt-windows-unpack-$key"
    rm -rf "$unpack" "$prefix"
    mkdir -p "$unpack"
    if tar -xJf "$archive" -C "$unpack" && [ -f "$unpack/$(basename "$prefix")/.complete" ]; then
        mv "$unpack/$(basename "$prefix")" "$prefix"
        rm -rf "$unpack"
        echo "$prefix"
        exit 0
    fi
    rm -rf "$unpack" "$prefix"
    refusal="the prebuilt Qt $archive does not unpack to a complete $(basename "$prefix")"
fi
echo "$refusal: building Qt from source" >&2
"$root/scripts/windows/build-qt-from-source.sh" "$qt_version" "$key" "$prefix" "${options[@]}"
echo "$prefix"
