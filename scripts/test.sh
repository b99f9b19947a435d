#!/usr/bin/env bash
# Installs what is missing, builds and runs every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz targets for a bounded number of inputs each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/install-deps.sh"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
# One build runs every test, under both sanitizers. Unoptimised, it compiles in half the time
# of -O1 while the tests, which mostly wait on timers and sockets, run about as fast; line
# tables (-g1) keep the reports readable. The benchmarks are built too, so they keep compiling.
bash "$root/scripts/build.sh" "$root/build-asan" -DRFSW_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

echo "== fuzz targets"
bash "$root/scripts/fuzz.sh"
