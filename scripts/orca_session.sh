#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs TALUV under the Orca screen reader, headless, and plays scenarios on it from the keyboard:
# one private X server (Xvfb chooses its display), one session bus holding the accessibility bus,
# openbox, speech-dispatcher with espeak-ng into libao's null driver, Orca with its debug log, all
# under a private HOME. What Orca says is the log's "SPEECH OUTPUT:" lines.
#
# Usage: scripts/orca_session.sh [path/to/taluv] [scenario ...]
#   (default build/dev/src/app/taluv and every scenario of scripts/orca_scenarios.sh)
# Exit status 0 when every scenario heard what it expects; the log of a failed one is kept and
# named. Needs the packages of scripts/setup.sh test (orca, openbox, xdotool, speech-dispatcher).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(readlink -f "${1:-$root/build/dev/src/app/taluv}")
shift || true
export TALUV_PROGRAM="$program" TALUV_ROOT="$root"
work=$(mktemp -d)
export TALUV_ORCA_WORK="$work"
[ "${TALUV_ORCA_KEEP:-0}" = 1 ] && echo "Orca session in $work" >&2
keep=${TALUV_ORCA_KEEP:-0}
cleanup() {
    [ "$keep" = 1 ] || rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home" "$work/orca" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
# libao writes nowhere: no sound device is needed.
echo 'default_driver=null' >"$HOME/.libao"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "libao"
DefaultLanguage "es"
LogLevel 3
EOF

# Xvfb writes the display it chose on the given descriptor.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
# Heard on this X server, whatever platform the caller's environment chose (offscreen in a shell
# without a display, where TALUV would start with no window for Orca to hear).
export QT_QPA_PLATFORM=xcb

status=0
dbus-run-session -- bash "$root/scripts/orca_scenarios.sh" "$@" || status=$?
kill "$xvfb" 2>/dev/null || true
wait "$xvfb" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
    keep=1
    echo "Orca's logs kept in $work" >&2
fi
exit "$status"
