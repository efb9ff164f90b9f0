#!/usr/bin/env bash
# Builds one layer probe and checks the outcome: "refused" expects the compiler to stop at the
# header that lies above the probe's layer, "builds" expects success.
set -uo pipefail
build_dir=$1 target=$2 expect=$3 header=${4:-}
output=$(cmake --build "$build_dir" --target "$target" 2>&1)
status=$?
if [ "$expect" = builds ]; then
    [ $status -eq 0 ] && exit 0
    echo "$output"; echo "expected $target to build"; exit 1
fi
if [ $status -ne 0 ] && grep -q "$header: No such file or directory" <<<"$output"; then
    echo "refused as expected: $header"
    exit 0
fi
echo "$output"; echo "expected $target to fail on $header"; exit 1
