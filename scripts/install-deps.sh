#!/usr/bin/env bash
# Installs what gasline needs to build, run and test on Debian 12. Safe to run again:
# packages already present are left alone and the package lists are refreshed only
# when something is missing. Needs root (or sudo).
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev libmuparser-dev
    fonts-dejavu-core fonts-liberation
    poppler-utils
    # The results read over AT-SPI as a screen reader reads them: an X server, a private
    # session bus with the accessibility bus on it, and a client in Python.
    xvfb xauth dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
