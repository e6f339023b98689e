#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The scenarios Orca is heard in; run by scripts/orca_session.sh inside its session bus, with
# DISPLAY, HOME and TALUV_PROGRAM, TALUV_ROOT, TALUV_ORCA_WORK set. Each scenario starts TALUV in a
# fresh copy of data/, plays keys with xdotool and waits (by polling Orca's log, never by a fixed
# sleep) for what Orca must say.
# Usage: orca_scenarios.sh [scenario ...]   (default: all)
set -uo pipefail
work=$TALUV_ORCA_WORK
log=$work/orca.log
: >"$log"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids=($!)
# Orca that starts before the accessibility bus answers waits for ever: wait for its address.
for _ in $(seq 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null | grep -q unix: && break
    sleep 0.1
done
openbox >/dev/null 2>&1 &
pids+=($!)
speech-dispatcher --spawn >/dev/null 2>&1 || true
# Orca as /usr/bin/orca starts it, but with its debug log written line by line (it is block
# buffered otherwise, and could not be polled), and alone in its own session even where another
# Orca of the same user runs elsewhere on the machine (it would refuse to start).
start_orca() {
    : >"$log"
    /usr/bin/python3 -c '
import builtins, sys
plain_open = builtins.open
def line_open(file, mode="r", *args, **kwargs):
    if file == sys.argv[-1].split("=", 1)[1] and "w" in mode:
        return plain_open(file, mode, 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_open
sys.argv[0] = "/usr/bin/orca"
source = plain_open("/usr/bin/orca").read().replace("if otherOrcas():", "if False:")
exec(compile(source, "/usr/bin/orca", "exec"), {"__name__": "__main__"})
' -u "$work/orca" --debug-file="$log" >/dev/null 2>&1 &
    orca=$!
    disown "$orca"
    pids+=($orca)
}
start_orca
app=
stop_all() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    pkill_own_speechd
    # What does not end on TERM within two seconds is killed.
    local i p
    for ((i = 0; i < 20; i++)); do
        for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && break; p=; done
        [ -z "$p" ] && return 0
        sleep 0.1
    done
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    return 0
}
# speech-dispatcher forks itself; it is ours when it runs under our private HOME's runtime dir.
pkill_own_speechd() {
    local pidfile=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    return 0
}
trap stop_all EXIT

# Waits up to $2 seconds (default 20) until the log holds a line matching the extended regular
# expression $1. Logs of 0.1 s polls.
wait_log() {
    local pattern=$1 limit=${2:-20} i
    for ((i = 0; i < limit * 10; i++)); do
        grep -Eq -- "$pattern" "$log" && return 0
        sleep 0.1
    done
    return 1
}

mark=0
# What Orca said since the last `listen`.
said() { tail -c +"$((mark + 1))" "$log" | grep -a 'SPEECH OUTPUT:' | sed -e 's/^.*SPEECH OUTPUT: //'; }
listen() { mark=$(stat -c %s "$log"); }
# Waits until Orca, since the last `listen`, said a line matching $1 (within $2 seconds).
hear() {
    local pattern=$1 limit=${2:-10} i
    for ((i = 0; i < limit * 10; i++)); do
        said | grep -Eq -- "$pattern" && return 0
        sleep 0.1
    done
    echo "  not heard: $pattern" >&2
    echo "  heard instead:" >&2
    said | sed -e 's/^/    /' >&2
    return 1
}
# Waits until Orca is quiet (no new speech for 0.6 s), at most $1 seconds.
settle() {
    local limit=${1:-5} last now i quiet=0
    last=$(stat -c %s "$log")
    for ((i = 0; i < limit * 10; i++)); do
        sleep 0.1
        now=$(stat -c %s "$log")
        if [ "$now" = "$last" ]; then
            quiet=$((quiet + 1))
            [ "$quiet" -ge 6 ] && return 0
        else
            quiet=0
            last=$now
        fi
    done
    return 0
}
key() { xdotool key --clearmodifiers --delay 60 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

# Orca stuck at its start (seldom, on a loaded machine) is started once more.
if ! wait_log 'SPEECH OUTPUT' 20; then
    kill -9 "$orca" 2>/dev/null
    start_orca
    wait_log 'SPEECH OUTPUT' 30 || { echo "Orca did not speak" >&2; exit 1; }
fi

start_taluv() {
    rm -rf "$work/data"
    cp -r "$TALUV_ROOT/data" "$work/data"
    # The help opens in the program's own window where the desktop has no PDF viewer (here).
    printf '%%PDF-1.4\n' >"$work/data/Taluv.pdf"
    (cd "$work/data" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        exec "$TALUV_PROGRAM" >"$work/taluv.out" 2>&1) &
    app=$!
    listen
    hear 'Inmersión de un sólido' 20 || return 1
    settle 3
}
stop_taluv() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    local i
    for ((i = 0; i < 30; i++)); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$app" 2>/dev/null
    app=
    settle 2
}

# --- the scenarios ---------------------------------------------------------------------------
# Keys go at a typing pace: after each field, Orca is let speak (settle) as a user would hear it.

# M 600, Ds 0.5, then Tab to "ok".
enter_data() {
    type_text 600
    settle 2
    key Tab
    settle 2
    type_text 0.5
    settle 2
    key Tab
    settle 2
    key Tab
    settle 2
    listen
    key Tab
    hear 'Aceptar datos' || return 1
    settle 2
}

# The verdict after "ok" from the keyboard.
scenario_verdict() {
    enter_data || return 1
    listen
    key space
    hear 'INMERSIÓN +PARCIAL' 4 || return 1
    hear '<' 1 || return 1
}

# Each result, reached by Tab, is spoken whole with its label.
scenario_results() {
    enter_data || return 1
    key space
    settle 3
    local i
    for i in 1 2 3 4 5 6 7 8 9 10 11 12; do
        listen
        key shift+Tab
        settle 1
        said | grep -q 'Empuje máximo' && break
    done
    hear 'Empuje máximo.*text' 1 || return 1
    hear '^.11\.77 selected' 1 || return 1
}

# The empty field is announced on Tab.
scenario_empty_field() {
    listen
    key Tab
    hear 'Densidad \(g/cm³\) del sólido' 5 || return 1
}

# The solids list: one list of records, the first Down speaks the first record, Down 25 times
# reaches Cinc and Orca says its name and density together.
scenario_density_list() {
    key shift+Tab
    settle 2
    listen
    key shift+Tab
    hear 'tablas de densidades' || return 1
    settle 2
    listen
    key space
    hear 'Material' 10 || return 1
    settle 3
    listen
    key Tab
    hear '39 items' 5 || return 1
    settle 2
    listen
    key Down
    hear 'Granito, 2.6|^.[A-Z][^,]*, [0-9.]+' 5 || return 1
    settle 2
    local i
    for i in $(seq 24); do
        key Down
        settle 1
    done
    hear 'Cinc, 7\.13' 5 || return 1
    said | tail -1 | grep -q 'Cinc, 7\.13' || { echo "  last heard: $(said | tail -1)" >&2; return 1; }
}

# The worksheet's fluid: a combo box heard with its value on focus and on each Down (back from
# the buttons, past the other combo boxes).
scenario_combo() {
    key alt+a
    settle 2
    listen
    key h
    hear 'Hoja de ejercicios' 10 || return 1
    settle 3
    local i
    for i in $(seq 30); do
        listen
        key shift+Tab
        settle 1
        said | grep -q 'Fluido: combo box' && break
    done
    hear 'Fluido: combo box' 1 || return 1
    hear 'Agua \(1\.00 g/cm³\)' 2 || return 1
    settle 1
    listen
    key Down
    hear 'g/cm³' 4 || return 1
}

# The help is a document: the arrows move a caret and Orca reads each line it lands on (its
# first lines are the picture and a blank), Ctrl+End goes to its end.
scenario_help() {
    key alt+i
    settle 2
    listen
    key i
    hear 'TALUV: ayuda' 10 || return 1
    settle 3
    listen
    local i
    for i in 1 2 3 4 5 6; do
        key Down
        settle 1
    done
    said | grep -v "'down '" | grep -Eq '[a-zñ]{3,} [a-zñ]{3,}' || {
        echo "  no line of the help heard:" >&2; said >&2; return 1; }
}

# The theory sheet is read in its reading order by the arrows: its heading, then each block.
scenario_theory() {
    listen
    key shift+Tab
    hear 'Breve teoría' || return 1
    settle 2
    listen
    key space
    hear 'Teoría y fórmulas' 10 || return 1
    settle 3
    listen
    key Down
    hear 'Sólido' 4 || return 1
    settle 1
    listen
    key Down
    hear 'Vs' 4 || return 1
    settle 1
    listen
    key ctrl+End
    settle 1
    key Up
    settle 1
    listen
    key Down
    hear 'inmersión = Ds entre Df por 100' 4 || return 1
}

# The laboratory's table: "Anotar" tells the new row's values; the first Down in the table reads
# its first row as the next Down reads the second, cell by cell (never an unnamed panel).
scenario_lab_table() {
    enter_data || return 1
    key space
    settle 3
    key alt+i
    settle 2
    listen
    key l
    hear 'Laboratorio de Arquímedes' 10 || return 1
    settle 3
    listen
    key alt+a
    hear 'Anotado: fila 1: h = 0\.0 cm, F = 5\.89 N, E = 0\.00 N.*P = 0\.00 N' 5 || return 1
    settle 2
    key shift+End
    settle 2
    listen
    key alt+a
    hear 'Anotado: fila 2: h = 15\.9 cm, F = 0\.00 N, E = 11\.77 N.*P = 5\.89 N' 5 || return 1
    settle 2
    local i
    for i in $(seq 14); do
        listen
        key Tab
        settle 1
        said | grep -q 'Tabla de medidas' && break
    done
    hear 'Tabla de medidas' 1 || return 1
    settle 1
    listen
    key Down
    hear "^'0\.0\." 5 || return 1
    hear "^'5\.89\." 2 || return 1
    settle 1
    if said | grep -qi 'panel'; then
        echo "  the first Down said a panel:" >&2; said >&2; return 1
    fi
    listen
    key Down
    hear "^'15\.9\." 5 || return 1
    hear "^'5\.89\." 2 || return 1
}

# The disabled "Guardar Problema" is heard in its menu.
scenario_menu() {
    listen
    key alt+a
    hear 'Guardar [Pp]roblema grayed' 5 || return 1
    settle 1
    key Escape
}

# The practice window's first answer field is heard with its quantity and unit, and the hint
# aloud.
scenario_practice() {
    listen
    key alt+a
    settle 1
    key p
    hear 'Practicar' 10 || return 1
    hear ', en (newtons|gramos|centímetros cúbicos|gramos por centímetro cúbico|metros por segundo al cuadrado|tanto por ciento)' 5 || return 1
    settle 2
    listen
    key alt+p
    hear 'Pista: ' 5 || return 1
    settle 1
    key Escape
}

all=(empty_field results verdict density_list combo help theory menu practice lab_table)
chosen=("$@")
[ ${#chosen[@]} -eq 0 ] && chosen=("${all[@]}")
failed=0
for s in "${chosen[@]}"; do
    start_taluv || { echo "FAIL $s: TALUV did not start under Orca" >&2; failed=1; stop_taluv; continue; }
    if "scenario_$s"; then
        echo "PASS $s"
    else
        echo "FAIL $s" >&2
        failed=1
    fi
    stop_taluv
done
exit "$failed"
