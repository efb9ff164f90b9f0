#!/usr/bin/env bash
# Shows a QML check with an allow-list refusing what it should: run on FIXTURES/refused (with its
# allowed.txt) it fails, and its report has every line of FIXTURES/report.txt (a line starting with "!"
# names a text the report must not have); run on FIXTURES/clean (with its allowed.txt) it passes.
#
#     selftest.sh CHECKER FIXTURES NAME
#
# CHECKER is the check's script, NAME what the closing line calls it.
set -euo pipefail
checker=$1
fixtures=$2
name=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if python3 "$checker" --root "$fixtures/refused" --allow-list "$fixtures/refused/allowed.txt" \
    > "$scratch/refused.out" 2>&1; then
    echo "the $name passed what it should refuse"
    cat "$scratch/refused.out"
    exit 1
fi
while IFS= read -r expected || [ -n "$expected" ]; do
    case $expected in
    '' | '#'*) ;;
    '!'*)
        if grep -qF -- "${expected#!}" "$scratch/refused.out"; then
            echo "the $name's report has what it should not: ${expected#!}"
            cat "$scratch/refused.out"
            exit 1
        fi
        ;;
    *)
        if ! grep -qF -- "$expected" "$scratch/refused.out"; then
            echo "the $name's report lacks: $expected"
            cat "$scratch/refused.out"
            exit 1
        fi
        ;;
    esac
done < "$fixtures/report.txt"
if ! python3 "$checker" --root "$fixtures/clean" --allow-list "$fixtures/clean/allowed.txt"; then
    echo "the $name refused what it should pass"
    exit 1
fi
echo "$name: refuses what its fixtures refuse, passes what they pass"
