#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that are missing (through sudo when not root); nothing when all
# are there. Usage: scripts/setup.sh [run|test|bench|a11y]
set -euo pipefail

# qt6-charts-dev: the laboratory's graph; its CMake files need Qt OpenGL's, which it does not pull in.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev
              qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra libicu-dev
              qt6-charts-dev libqt6opengl6-dev
              qt6-translations-l10n)
# file and lintian: the package's checks (dpkg-shlibdeps through cpack needs file); graphviz: the
# library graph of docs/images; reuse: every file's licence (./test.sh), with git, through which it
# leaves out what .gitignore names (a minimal Debian has no git); orca, openbox, xdotool,
# speech-dispatcher: what the Orca screen reader says of the program (scripts/orca_session.sh, run
# by the tests when orca is there); libbenchmark-dev: ./test.sh builds the benchmarks, so they
# keep compiling.
test_packages=(clang libclang-rt-14-dev desktop-file-utils appstream poppler-utils dpkg-dev
               libbenchmark-dev
               file lintian locales graphviz reuse git
               xvfb xauth dbus-daemon at-spi2-core orca openbox xdotool speech-dispatcher
               speech-dispatcher-espeak-ng)
bench_packages=(libbenchmark-dev xvfb xauth x11-utils imagemagick python3)
# scripts/atspi_walk.sh: the program under a private X server, read through the screen readers' bus.
a11y_packages=(xvfb xauth dbus-daemon at-spi2-core python3-pyatspi python3-gi)

wanted=("${run_packages[@]}")
case "${1:-run}" in
    test) wanted+=("${test_packages[@]}") ;;
    bench) wanted+=("${test_packages[@]}" "${bench_packages[@]}") ;;
    a11y) wanted+=("${a11y_packages[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
# sudo resets the environment, so the setting goes on apt-get's own command line.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Run as root, or install sudo, to install: ${missing[*]}" >&2
        exit 1
    fi
    apt=(sudo "${apt[@]}")
fi
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
