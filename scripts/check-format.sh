#!/usr/bin/env bash
# Lists the C++ files that do not follow .clang-format (and fails if there are any).
set -euo pipefail
clang_format=${1:-clang-format}
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | grep -v '^build')
[ ${#files[@]} -eq 0 ] && exit 0
# Batches of files in parallel; a file that does not follow the style fails its batch and the check.
printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$clang_format" --dry-run --Werror
