#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded number of runs, from its seed corpus.
set -euo pipefail
build=$1
runs=${FUZZ_RUNS:-200000}
shopt -s nullglob
found=0
for target in "$build"/fuzz/fuzz_*; do
    [ -x "$target" ] && [ -f "$target" ] || continue
    name=$(basename "$target")
    corpus=$(mktemp -d)
    seeds="fuzz/corpus/${name#fuzz_}"
    [ -d "$seeds" ] && cp "$seeds"/* "$corpus"/ 2>/dev/null || true
    echo "-- $name ($runs runs)"
    "$target" -runs="$runs" -max_len=4096 -timeout=10 "$corpus" 2>&1 | tail -n 3
    rm -rf "$corpus"
    found=$((found + 1))
done
echo "$found fuzz targets run"
