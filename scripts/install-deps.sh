#!/usr/bin/env bash
# Installs every Debian package Velmora needs to build, test and run (run as root).
set -euo pipefail
packages=(
    build-essential cmake
    libgtest-dev libgmock-dev libbenchmark-dev libgsl-dev
    qt6-base-dev qt6-svg-dev fonts-dejavu-core libjpeg62-turbo-dev libdxflib-dev
    xvfb xauth
    clang libclang-rt-14-dev clang-format
    locales
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests compare outputs under a German and a French desktop locale.
for loc in de_DE fr_FR; do
    if ! locale -a 2>/dev/null | grep -qix "$loc.utf-\?8"; then
        SUDO=""
        [ "$(id -u)" -ne 0 ] && SUDO="sudo"
        $SUDO sed -i "s/^# *$loc.UTF-8 UTF-8/$loc.UTF-8 UTF-8/" /etc/locale.gen
        $SUDO locale-gen >/dev/null
    fi
done
