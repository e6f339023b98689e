#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets everything up and runs every test: the suite, the suite under the sanitizers (address and
# undefined behaviour), every fuzz target for a bounded time, the benchmarks built (not run), and
# the licence of every file (`reuse lint`). Stops at the first failure with a non-zero status.
# FUZZ_SECONDS bounds each fuzz target (default 20 s).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
jobs=$(nproc)
summary=()
log=$(mktemp)
trap 'rm -f "$log"' EXIT

report() {
    echo
    echo "== summary"
    printf '%s\n' "${summary[@]}"
}

suite() {
    local preset=$1 status=0
    echo "== build and test ($preset)"
    # Configured every time: a tree first built by ./run.sh, or before a test was added, gets
    # every test (a test registered only where its tools are, like the Orca scenarios).
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log" || status=$?
    summary+=("$preset: $(grep -E '^[0-9]+% tests passed' "$log" || echo 'no summary')")
    if [ "$status" -ne 0 ]; then
        report
        echo "FAILED: the $preset tests" >&2
        exit "$status"
    fi
}

suite dev
suite asan

echo "== fuzz targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
if ! scripts/run_fuzzers.sh build/fuzz 2>&1 | tee "$log"; then
    summary+=("fuzz: $(tail -n 1 "$log")")
    report
    exit 1
fi
summary+=("fuzz: $(tail -n 1 "$log")")

# The benchmarks are run by ./bench.sh, on a quiet machine; here they are only built, so that
# none stops compiling unseen.
echo "== benchmarks (built, not run)"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"
summary+=("bench: built")

echo "== licences (reuse lint)"
if ! scripts/licence_lint.sh >"$log" 2>&1; then
    cat "$log"
    summary+=("reuse: not compliant (see above; scripts/add_licence_headers.sh marks the files of ours)")
    report
    exit 1
fi
summary+=("reuse: $(tail -n 1 "$log")")

report
echo "== all tests passed"
