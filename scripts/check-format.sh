#!/usr/bin/env bash
# Fails when a C++ file git tracks differs from what clang-format makes of it with the
# repository's .clang-format; `bash scripts/check-format.sh --fix` rewrites those files instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$report"; then
    grep -o '^[^:]*\.\(cpp\|h\)' "$report" | sort -u | sed 's/^/not formatted: /'
    echo "run: bash scripts/check-format.sh --fix"
    exit 1
fi
echo "formatting: all ${#files[@]} files match .clang-format"
