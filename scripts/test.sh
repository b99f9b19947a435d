#!/usr/bin/env bash
# Installs what is missing, builds and runs every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz targets for a bounded number of inputs each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/install-deps.sh" --tests

echo "== formatting"
bash "$root/scripts/check-format.sh"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
# One build runs every test, under both sanitizers. Unoptimised, it compiles in half the time
# of -O1 while the tests, which mostly wait on timers and sockets, run about as fast; line
# tables (-g1) keep the reports readable. Clang builds it in about a quarter of the processor
# time GCC takes with the sanitizers (GCC's large precompiled headers and instrumented test
# tables). The benchmarks are built too, so they keep compiling.
# A warning in the project's own code fails it (-DRFSW_WERROR=ON).
bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_CXX_COMPILER=clang++ -DRFSW_SANITIZE=ON \
    -DRFSW_WERROR=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# CTest runs a process per suite (cmake/SuiteTests.cmake); each case it ran is listed after.
status=0
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" || status=$?
log="$root/build-asan/Testing/Temporary/LastTest.log"
if [ -f "$log" ]; then
    echo "== cases run"
    grep -E '^\[ +(OK|FAILED|SKIPPED) +\] [^ ]+\.[^ ]+ \(' "$log" || true
    echo "cases passed: $(grep -cE '^\[ +OK +\] ' "$log" || true)"
fi
((status == 0)) || exit "$status"

echo "== fuzz targets"
bash "$root/scripts/fuzz.sh"
