#!/usr/bin/env bash
# Lists the C++ files that do not follow .clang-format (and fails if there are any).
set -euo pipefail
clang_format=${1:-clang-format}
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | grep -v '^build')
[ ${#files[@]} -eq 0 ] && exit 0
# One batch a core, side by side: starting clang-format costs about as much as formatting a few
# dozen files, so a process a core reads each file once and starts no more processes than needed. A
# file that does not follow the style fails its batch and the check.
jobs=$(nproc)
printf '%s\0' "${files[@]}" | xargs -0 -n $(((${#files[@]} + jobs - 1) / jobs)) -P "$jobs" \
    "$clang_format" --dry-run --Werror
