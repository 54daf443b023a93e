#!/usr/bin/env bash
# Tries gasline's Windows installer as a Windows user would, under Wine on a virtual X
# display: installs it silently into a scratch Wine prefix, starts the installed program
# and drives it with keys and clicks (the diameter page with its start values, the velocity
# page, "Вывод на печать", the check window and its note, the help, "/ih"), compares the
# report with the one the Linux build writes for the same clicks, then uninstalls silently
# and checks that no installed file is left. With GASLINE_SCREENSHOTS=FOLDER it also saves
# screenshots of the program running under Wine there.
#
# usage: scripts/test-windows-installer.sh PACKAGES LINUX_BUILD
# PACKAGES holds gasline-VERSION-win64.exe (scripts/package-windows.sh); LINUX_BUILD is a
# Linux build of the whole program. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
packages="${1:?usage: scripts/test-windows-installer.sh PACKAGES LINUX_BUILD}"
linux_build="${2:?usage: scripts/test-windows-installer.sh PACKAGES LINUX_BUILD}"
installer="$(find "$packages" -maxdepth 1 -name 'gasline-*-win64.exe' -print -quit)"
[ -n "$installer" ] || { echo "no installer in $packages" >&2; exit 1; }
linux_gasline="$(cd "$linux_build" && pwd)/src/app/gasline"

"$root/scripts/install-deps.sh" wine64 xvfb xauth xdotool x11-utils imagemagick poppler-utils qt6-qpa-plugins

work="$(mktemp -d)"
wine_dir=/usr/lib/wine
export WINEDEBUG=-all WINEPREFIX="$work/prefix" WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A display of its own, the size of a common laptop screen.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    "$wine_dir/wineserver" -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.2
done
xdpyinfo >/dev/null 2>&1 || { echo "the virtual display did not start" >&2; exit 1; }

source "$root/scripts/windows/drive.sh"

echo "== install silently =="
"$wine_dir/wine64" wineboot -i >/dev/null 2>&1
"$wine_dir/wine64" "$installer" /S
"$wine_dir/wineserver" -w
program_dir="$WINEPREFIX/drive_c/Program Files/gasline"
[ -f "$program_dir/gasline.exe" ] || { echo "FAIL: the installer did not install gasline.exe" >&2; exit 1; }
installed="$work/installed.txt"
(cd "$program_dir" && find . -type f | sort) >"$installed"
echo "installed $(wc -l <"$installed") files into C:\\Program Files\\gasline"
shortcut="$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'gasline.lnk' -print -quit)"
[ -n "$shortcut" ] || fail "no Start-menu shortcut named gasline"
# Project files open with the program, named as its first argument.
opens_with="$("$wine_dir/wine64" reg query 'HKCR\gasline.project\shell\open\command' /ve 2>/dev/null | tr -d '\r' || true)"
case "$opens_with" in
*'gasline\gasline.exe" "%1"'*) ;;
*) fail "project files (.gasline) do not open with gasline.exe: $opens_with" ;;
esac
"$wine_dir/wine64" reg query 'HKCR\.gasline' /ve 2>/dev/null | grep -q gasline.project ||
    fail "the extension .gasline is not the program's project"

echo "== the program under Wine and under Linux, driven alike =="
mkdir -p "$work/windows" "$work/linux"
drive_program "$work/windows" "$wine_dir/wine64" 'C:\Program Files\gasline\gasline.exe'
# The Linux program on the same display, with settings of its own (the note's last folder).
drive_program "$work/linux" env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/linux-config" "$linux_gasline"
compare_reports "$work/linux/Отчет.doc" "$work/windows/Отчет.doc"
check_note "$work/windows/Расчетная записка.pdf"

echo "== /ih =="
check_info_box "$wine_dir/wine64" 'C:\Program Files\gasline\gasline.exe'

echo "== uninstall silently =="
"$wine_dir/wine64" "$program_dir/Uninstall.exe" /S
"$wine_dir/wineserver" -w
# The uninstaller copies itself away and goes on from there: wait for it to finish.
for _ in $(seq 50); do
    [ -e "$program_dir/Uninstall.exe" ] || break
    sleep 0.2
done
"$wine_dir/wineserver" -w
left="$(cd "$program_dir" 2>/dev/null && find . -type f | sort | comm -12 - "$installed" || true)"
[ -z "$left" ] || fail "the uninstaller left installed files: $left"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu shortcut"
if "$wine_dir/wine64" reg query 'HKCR\gasline.project' >/dev/null 2>&1 ||
    "$wine_dir/wine64" reg query 'HKCR\.gasline' >/dev/null 2>&1; then
    fail "the uninstaller left the association of .gasline"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installer, program and uninstaller under Wine: all checks passed"
