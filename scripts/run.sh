#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DRFSW_TESTS=OFF -DRFSW_BENCH=OFF
exec "$root/build/src/app/rfswitch" "$@"
