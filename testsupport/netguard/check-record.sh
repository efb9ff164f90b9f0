#!/usr/bin/env bash
# The last test of a run: no test process tried to reach an address outside loopback.
set -euo pipefail
record=${1:?record file}
if [[ -s "$record" ]]; then
    echo "Tests tried to leave loopback:"
    sort "$record" | uniq -c
    exit 1
fi
echo "no test left loopback"
