#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the optimised bench preset, runs every benchmark and prints one
# table: figure, goal, measured value, ratio. Timings are never asserted in ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh bench
[ -f build/bench/build.ninja ] || cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" >/dev/null

table=$(mktemp)
work=$(mktemp -d)
trap 'rm -rf "$table" "$work"' EXIT
cp -r data/. "$work"/

# Micro-benchmarks (Google Benchmark), each against its goal in bench/goals.tsv.
for b in build/bench/bench/*/*_bench; do
    [ -x "$b" ] && [ -f "$b" ] || continue
    [ "$(basename "$b")" = densities_window_bench ] && continue
    echo "running $(basename "$b")" >&2
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$OLDPWD/$b" --benchmark_format=csv \
        --benchmark_min_time=0.2 2>/dev/null) | bench/report.py bench/goals.tsv >>"$table"
done

# The density window with a million records (its own output, turned into rows here).
echo "running the density window with 1,000,000 records" >&2
(cd "$work" && QT_QPA_PLATFORM=offscreen "$OLDPWD/build/bench/bench/densities/densities_window_bench" \
    1000000 2>/dev/null) | awk -F': ' '
    function ms(t) { sub(/ ms.*/, "", t); return t + 0 }
    /^open/  { printf "density window opens, 1,000,000 records\t< 1 s\t%s ms\t%.3f\n", ms($2), ms($2) / 1000 }
    /^ten scroll/ { printf "ten scroll steps to the end, painted\tno stall\t%s ms\t-\n", ms($2) }
    /^sort/  { printf "density window sort, 1,000,000 records\t< 1 s\t%s ms\t%.3f\n", ms($2), ms($2) / 1000 }
    /^save/  { printf "density window save, 1,000,000 records\t< 1 s\t%s ms\t%.3f\n", ms($2), ms($2) / 1000 }
    /^merge/ { t = $2; sub(/ ms.*/, "", t); p = $2; sub(/.*peak /, "", p); sub(/ MB.*/, "", p)
               printf "density window save merged with a change on disk, 1,000,000 records\t-\t%s ms, peak %s MB\t-\n", t, p }
    /^peak memory/ { t = $2; sub(/ MB.*/, "", t); printf "density window peak memory\t<= 150 MB\t%s MB\t%.3f\n", t, t / 150 }
    ' >>"$table"

# Whole-program figures under a private X server.
echo "running the start-up, memory, idle and timer-period figures" >&2
release=$PWD/build/bench
xvfb-run -a -s '-screen 0 1024x768x24' bench/startup/measure.py "$release/src/app/taluv" \
    "$release/bench/startup/startup_bare_window" "$release/bench/startup/startup_tick_period" "$work" 21 >>"$table"

echo
printf '| figure | goal | measured | ratio |\n|---|---|---|---|\n'
sed 's/\t/ | /g; s/^/| /; s/$/ |/' "$table"
echo
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(date -u +%Y-%m-%d)"
