#!/usr/bin/env bash
# Sets everything up and runs every test: the suite, the suite under the sanitizers, the fuzzers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
jobs=$(nproc)

echo "== build and test (dev)"
[ -f build/dev/build.ninja ] || cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

echo "== build and test (asan: address and undefined behaviour)"
[ -f build/asan/build.ninja ] || cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzz targets"
[ -f build/fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
scripts/run_fuzzers.sh build/fuzz

echo "== all tests passed"
