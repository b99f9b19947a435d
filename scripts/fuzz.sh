#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded number of inputs.
# A crash or sanitizer report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"
# A fuzz build holds only the fuzz targets and the sources they reach (fuzz/CMakeLists.txt).
CC=clang CXX=clang++ bash "$root/scripts/build.sh" "$dir" -DRFSW_FUZZ=ON
shopt -s nullglob
ran=0
for target in "$dir"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$dir/corpus/$name"
    mkdir -p "$corpus"
    echo "-- $name"
    ASAN_OPTIONS="detect_leaks=1" "$target" -runs=20000 -max_total_time=8 "$corpus" 2>"$dir/$name.log" ||
        { tail -40 "$dir/$name.log"; exit 1; }
    ran=$((ran + 1))
done
((ran > 0)) || { echo "no fuzz target was built"; exit 1; }
echo "fuzz targets: all $ran ran without a crash"
