#!/usr/bin/env bash
# The Windows Qt script's choice between the prebuilt archive and a build from source, without
# building Qt: the script runs in a copy of the tree whose source build is a stub, with stand-ins
# for the package query and the cross-compiler that fix its key.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tree="$work/tree"
mkdir -p "$tree/scripts/windows" "$tree/cmake" "$work/bin"
cp "$root/scripts/build-qt-windows.sh" "$tree/scripts/"
cp "$root/cmake/mingw-w64-x86_64.cmake" "$tree/cmake/"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/install-deps.sh"
cat >"$tree/scripts/windows/build-qt-from-source.sh" <<'STUB'
#!/bin/sh
# Stands in for the half-hour build: records the call and installs an empty, complete Qt.
echo "$3" >>"$(dirname "$0")/../../built"
mkdir -p "$3" && touch "$3/.complete"
STUB
printf '#!/bin/sh\necho 6.4.2+dfsg-10\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 12-win32\n' >"$work/bin/x86_64-w64-mingw32-g++-posix"
chmod +x "$tree/scripts/"*.sh "$tree/scripts/windows/"*.sh "$work/bin/"*
export PATH="$work/bin:$PATH" GASLINE_CACHE="$work/cache" GASLINE_QT_PREBUILT="$work/prebuilt"
mkdir -p "$GASLINE_QT_PREBUILT"

# Runs the script on an empty cache; sets prefix, stderr and built (the source builds it made).
run() {
    rm -rf "$GASLINE_CACHE" "$tree/built"
    prefix="$("$tree/scripts/build-qt-windows.sh" 2>"$work/stderr")" || fail "the script failed: $(cat "$work/stderr")"
    stderr="$(cat "$work/stderr")"
    built="$(cat "$tree/built" 2>/dev/null || true)"
}

# No archive: built from source, and said why.
run
name="$(basename "$prefix")"
[ "$built" = "$prefix" ] || fail "no archive: expected a source build of $prefix, got '$built'"
grep -q "no prebuilt Qt with this key ($name.tar.xz)" <<<"$stderr" || fail "no archive: stderr was: $stderr"

# An archive with the key and its checksum: unpacked, not built.
mkdir -p "$work/pack/$name/bin"
echo qt >"$work/pack/$name/bin/Qt6Core.dll"
touch "$work/pack/$name/.complete"
tar -cJf "$GASLINE_QT_PREBUILT/$name.tar.xz" -C "$work/pack" "$name"
(cd "$GASLINE_QT_PREBUILT" && sha256sum "$name.tar.xz" >SHA256SUMS)
run
[ -z "$built" ] || fail "good archive: Qt was built from source"
[ "$prefix" = "$GASLINE_CACHE/$name" ] || fail "good archive: printed '$prefix'"
[ "$(cat "$prefix/bin/Qt6Core.dll" 2>/dev/null)" = qt ] || fail "good archive: not unpacked into the cache"
[ -f "$prefix/.complete" ] || fail "good archive: the unpacked Qt is not marked complete"

# A second run finds the cache and neither unpacks nor builds.
out="$("$tree/scripts/build-qt-windows.sh" 2>"$work/stderr")"
[ "$out" = "$prefix" ] && [ ! -s "$work/stderr" ] || fail "cached: printed '$out', said '$(cat "$work/stderr")'"

# Damaged or unlisted archives, and one whose key differs: built from source, each said.
cp "$GASLINE_QT_PREBUILT/$name.tar.xz" "$work/good.tar.xz"
cases=(
    "damaged|printf x >>\"$GASLINE_QT_PREBUILT/$name.tar.xz\"|is damaged: its checksum does not match"
    "unlisted|: >\"$GASLINE_QT_PREBUILT/SHA256SUMS\"|has no checksum in"
    "no sums|rm \"$GASLINE_QT_PREBUILT/SHA256SUMS\"|has no checksum in"
    "other key|mv \"$GASLINE_QT_PREBUILT/$name.tar.xz\" \"$GASLINE_QT_PREBUILT/qt-windows-6.4.2_dfsg_10-0000000000000000.tar.xz\"|no prebuilt Qt with this key"
    "incomplete|rm -f \"$work/pack/$name/.complete\"; tar -cJf \"$GASLINE_QT_PREBUILT/$name.tar.xz\" -C \"$work/pack\" \"$name\"; (cd \"$GASLINE_QT_PREBUILT\" && sha256sum \"$name.tar.xz\" >SHA256SUMS)|does not unpack to a complete"
)
for case in "${cases[@]}"; do
    IFS='|' read -r label spoil expected <<<"$case"
    rm -rf "$GASLINE_QT_PREBUILT" && mkdir -p "$GASLINE_QT_PREBUILT"
    cp "$work/good.tar.xz" "$GASLINE_QT_PREBUILT/$name.tar.xz"
    (cd "$GASLINE_QT_PREBUILT" && sha256sum "$name.tar.xz" >SHA256SUMS)
    eval "$spoil"
    run
    [ "$built" = "$prefix" ] || fail "$label: expected a source build, got '$built'"
    grep -q -- "$expected" <<<"$stderr" || fail "$label: stderr was: $stderr"
    grep -q "building Qt from source" <<<"$stderr" || fail "$label: did not say it builds from source"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "build-qt-windows: archive and source paths as expected"
