#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures and builds into DIR with Ninja.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
# ccache, where the machine has it, makes rebuilding unchanged files cheap. Paths are taken
# relative to the clone, so a clone in another folder finds the same entries (its debug line
# tables may then name the first clone's folder).
launcher=()
if command -v ccache >/dev/null && [[ " $* " != *" -DCMAKE_CXX_COMPILER_LAUNCHER="* ]]; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
