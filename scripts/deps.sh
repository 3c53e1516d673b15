#!/bin/bash
# Installs the Debian packages Tallyfox needs to build, run and test; does nothing when all are there.
set -euo pipefail
packages=(
    cmake g++ make pkg-config python3
    qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-charts-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool poppler-utils fonts-dejavu-core
    clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
    openbox wmctrl x11-utils imagemagick sqlite3 time inotify-tools desktop-file-utils
    shared-mime-info libglib2.0-bin appstream dpkg-dev file lintian strace
    at-spi2-core python3-pyatspi dbus libxcb1-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${missing[@]}" </dev/null
fi
