#!/usr/bin/env bash
# The unity-build name check refuses two files of one unit that share a file-local name (a helper
# declared again, also after a helper with a default argument; a variable's name used as a local; a type
# declaration on a line of its own) and names both, and passes files whose names differ.
set -euo pipefail
checker=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for set in clash clean; do
    : > "$scratch/$set.txt"
    for file in "$here/$set"/*.cpp; do
        echo "velmora-probe:$set=$file" >> "$scratch/$set.txt"
    done
done

if python3 "$checker" "$scratch/clash.txt" > "$scratch/clash.out" 2>&1; then
    echo "the check passed two files that share file-local names"
    exit 1
fi
for expected in "'installed' (variable" "'doubled' (function" "clash/Counter.cpp" "clash/Gauge.cpp" \
    "'halved' (function" "'Q_DECLARE_METATYPE(std::optional<long>)' (declaration"; do
    if ! grep -qF "$expected" "$scratch/clash.out"; then
        echo "the check's report lacks: $expected"
        cat "$scratch/clash.out"
        exit 1
    fi
done
if ! python3 "$checker" "$scratch/clean.txt"; then
    echo "the check refused files whose file-local names differ"
    exit 1
fi
echo "unity name check: refuses the clash, passes the clean pair"
