#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every fuzz target of a fuzz build (any fuzz/<subject>/<subject>_<thing>_fuzz executable) from
# its seed corpus fuzz/corpus/<its name>/, bounded in runs and in time. Fails on the first finding.
# Usage: scripts/run_fuzzers.sh BUILD_DIR   (FUZZ_RUNS, FUZZ_SECONDS override the bounds)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
runs=${FUZZ_RUNS:-2000000}
seconds=${FUZZ_SECONDS:-20}

mapfile -t targets < <(find "$build/fuzz" -type f -perm -u+x -name '*_fuzz' | sort)
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets under $build/fuzz" >&2
    exit 1
fi

# The targets that write files sync every save; on a memory file system that costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
    name=$(basename "$target")
    corpus="$work/$name"
    mkdir -p "$corpus"
    seeds="$root/fuzz/corpus/$name"
    if [ -d "$seeds" ]; then
        cp -r "$seeds"/. "$corpus"/
    fi
    echo "-- $name (at most $runs runs or ${seconds} s)"
    log="$work/$name.log"
    # Findings are written to the working folder, named by its full path since a target may
    # change its own current folder; keep them next to the log.
    if ! (cd "$work" && "$target" -runs="$runs" -max_total_time="$seconds" -max_len=4096 \
            -artifact_prefix="$work/" \
            -timeout=10 -print_final_stats=1 "$corpus" >"$log" 2>&1); then
        tail -n 60 "$log"
        mkdir -p "$root/build/fuzz-findings"
        cp "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$root/build/fuzz-findings/" 2>/dev/null || true
        echo "FAILED: $name (inputs kept in build/fuzz-findings)" >&2
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$log" || tail -n 2 "$log"
done
echo "${#targets[@]} fuzz targets run, no finding"
