#!/usr/bin/env bash
# The plain-text check refuses a Text or Label without a format (also the root of a type derived from
# Text), a rich format that the allow-list does not name (also on a use of a derived type), and an
# allow-list entry that matches nothing; it passes screens whose texts are plain or listed, and reads
# no object out of a string or a comment.
set -euo pipefail
checker=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if python3 "$checker" --root "$here/refused" --allow-list "$here/refused/allowed.txt" > "$scratch/refused.out" 2>&1; then
    echo "the check passed texts without a format"
    cat "$scratch/refused.out"
    exit 1
fi
for expected in "cards/CourseCard.qml:12: a Text without a textFormat" \
    "cards/CourseCard.qml:17: a Label without a textFormat" \
    "Text 'courseBlurb' draws markup (textFormat Text.RichText)" \
    "CaptionText 'caption' draws markup (textFormat Text.StyledText)" \
    "cards/CaptionText.qml:4: a Text without a textFormat" \
    "'cards/CourseCard.qml | goneLine' matches no item" "6 problem(s)"; do
    if ! grep -qF "$expected" "$scratch/refused.out"; then
        echo "the check's report lacks: $expected"
        cat "$scratch/refused.out"
        exit 1
    fi
done
if ! python3 "$checker" --root "$here/clean" --allow-list "$here/clean/allowed.txt"; then
    echo "the check refused plain and listed texts"
    exit 1
fi
echo "plain-text check: refuses texts without a format and unlisted markup, passes plain and listed ones"
