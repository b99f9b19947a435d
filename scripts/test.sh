#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once plain, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets for a bounded
# number of inputs each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/install-deps.sh"

echo "== plain build and tests"
# Tests are built lightly optimised and without debug info, which halves the compile time;
# the sanitizer build keeps line tables for its reports.
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
bash "$root/scripts/build.sh" "$root/build-asan" -DRFSW_SANITIZE=ON -DRFSW_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null; then
    echo "== fuzz targets"
    bash "$root/scripts/fuzz.sh"
fi
