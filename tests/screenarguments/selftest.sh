#!/usr/bin/env bash
# The screen-arguments check refuses an argument map written by hand after a kind: (in a loader's
# properties and as a binding block) and an allow-list entry that names no file with one, passes a
# listed file, and passes opens through a Screens opener, lent objects, comments and maps of no open.
set -euo pipefail
checker=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if python3 "$checker" --root "$here/refused" --allow-list "$here/refused/allowed.txt" > "$scratch/refused.out" 2>&1; then
    echo "the check passed argument maps written by hand"
    cat "$scratch/refused.out"
    exit 1
fi
for expected in "cards/CourseCard.qml:9: an argument map written by hand" \
    "cards/CourseCard.qml:14: an argument map written by hand" \
    "allow-list entry 'cards/Gone.qml' names no file with an argument map" "3 problem(s)"; do
    if ! grep -qF "$expected" "$scratch/refused.out"; then
        echo "the check's report lacks: $expected"
        cat "$scratch/refused.out"
        exit 1
    fi
done
if grep -qF "Listed.qml:" "$scratch/refused.out"; then
    echo "the check refused a listed file"
    cat "$scratch/refused.out"
    exit 1
fi
if ! python3 "$checker" --root "$here/clean" --allow-list "$here/clean/allowed.txt"; then
    echo "the check refused opens through the Screens openers"
    exit 1
fi
echo "screen-arguments check: refuses hand-written argument maps and stale entries, passes typed opens"
