#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded number of inputs.
# A crash or sanitizer report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRFSW_FUZZ=ON -DRFSW_TESTS=OFF -DRFSW_BENCH=OFF >/dev/null
cmake --build "$dir" --target fuzzers
shopt -s nullglob
for target in "$dir"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$dir/corpus/$name"
    mkdir -p "$corpus"
    echo "-- $name"
    ASAN_OPTIONS="detect_leaks=1" "$target" -runs=20000 -max_total_time=8 "$corpus" 2>"$dir/$name.log" ||
        { tail -40 "$dir/$name.log"; exit 1; }
done
echo "fuzz targets: all ran without a crash"
