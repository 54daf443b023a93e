#!/usr/bin/env bash
# Builds the Debian package from a full build, unpacks it into a scratch folder and runs
# the installed tools from there: what a user gets after installing it.
#
# usage: scripts/test-package.sh [BUILD]   (default build-test, built already)
# Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-test}"

"$root/scripts/install-deps.sh" dpkg-dev desktop-file-utils lintian

echo "== Debian package: build, unpack, run =="
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)
deb="$(ls "$build"/package/gasline_*.deb)"
scratch="$build/package/unpacked"
dpkg-deb -x "$deb" "$scratch"
echo "built: ${deb#"$root"/}"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for file in usr/bin/gasline usr/bin/gasline-formula \
    usr/share/applications/gasline.desktop usr/share/pixmaps/gasline.xpm usr/share/mime/packages/gasline.xml \
    usr/share/man/man1/gasline.1.gz usr/share/man/man1/gasline-formula.1.gz \
    usr/share/doc/gasline/copyright usr/share/doc/gasline/changelog.gz; do
    [ -f "$scratch/$file" ] || fail "the package lacks /$file"
done
for program in "$scratch"/usr/bin/*; do
    [ -f "$scratch/usr/share/man/man1/$(basename "$program").1.gz" ] || fail "no manual page for $(basename "$program")"
done
dpkg-deb -f "$deb" Depends | grep -q "qt6-qpa-plugins" || fail "the package does not depend on Qt's platform plugins"
desktop-file-validate "$scratch/usr/share/applications/gasline.desktop" || fail "the desktop entry is not valid"
# Project files open with the program: the entry takes their type, which the package defines.
grep -q '^MimeType=application/x-gasline-project;$' "$scratch/usr/share/applications/gasline.desktop" ||
    fail "the desktop entry does not open project files"
grep -q '<glob pattern="\*\.gasline"/>' "$scratch/usr/share/mime/packages/gasline.xml" ||
    fail "the package does not define the type of *.gasline"
# Errors and warnings fail; the remaining notes (informational) are explained in the README.
lintian --fail-on error,warning "$deb" || fail "lintian found errors or warnings"
if ldd "$scratch/usr/bin/gasline" | grep "not found"; then
    fail "the program needs libraries that are not installed"
fi
# The program itself answers /ih with a message box, which needs a person: its libraries
# are checked above; the tools run here.
result="$("$scratch/usr/bin/gasline-formula" "(%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600))" 1144 250)"
[ "$result" = 6.47371572967567 ] || fail "installed gasline-formula printed '$result'"

if [ -x "$scratch/usr/bin/gasline-cli" ]; then
    # The installed program must give what the build gives on the shared table.
    built_cli="$(find "$build" -path "$build/package" -prune -o -name gasline-cli -type f -perm -u+x -print -quit)"
    installed_code=0 built_code=0
    "$scratch/usr/bin/gasline-cli" "$root/tests/cross/sections.csv" >"$build/package/installed-cli.txt" || installed_code=$?
    "$built_cli" "$root/tests/cross/sections.csv" >"$build/package/built-cli.txt" || built_code=$?
    if [ "$installed_code" != "$built_code" ] || ! cmp -s "$build/package/installed-cli.txt" "$build/package/built-cli.txt"; then
        fail "installed gasline-cli differs from the built one (exit $installed_code and $built_code)"
    elif [ ! -s "$build/package/installed-cli.txt" ]; then
        fail "installed gasline-cli printed nothing"
    else
        echo "installed gasline-cli: $(wc -l <"$build/package/installed-cli.txt") lines, exit $installed_code, as built"
    fi
fi

[ "$failures" -eq 0 ] && echo "package checks passed"
[ "$failures" -eq 0 ]
