#!/usr/bin/env bash
# Fails when a C++ file git tracks differs from what clang-format makes of it with the
# repository's .clang-format; `bash scripts/check-format.sh --fix` rewrites those files instead.
set -euo pipefail
cd "$(dirname "$0")/.."
# The files git tracks; where git cannot tell (no checkout, another owner), the source folders'.
if ! list=$(git ls-files '*.cpp' '*.h' 2>/dev/null) || [ -z "$list" ]; then
    list=$(find src tests tools bench fuzz cmake \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
fi
mapfile -t files <<<"$list"
# With no files clang-format would read standard input and pass.
[ -n "$list" ] || { echo "check-format: no C++ files found" >&2; exit 1; }
if [[ ${1:-} == --fix ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$report"; then
    # clang-format's own failure (not a file out of format) is shown as it stands.
    grep -oE '^[^: ]+\.(cpp|h):[0-9]+:' "$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' ||
        cat "$report" >&2
    echo "run: bash scripts/check-format.sh --fix"
    exit 1
fi
echo "formatting: all ${#files[@]} files match .clang-format"
