#!/usr/bin/env bash
# The guard catches what it should: runs the probe under the guard with a record of its own and reads
# the record back.
set -euo pipefail
guard=${1:?guard library}
probe=${2:?probe program}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
record="$folder/record"
LD_PRELOAD="$guard" VELMORA_NETGUARD_RECORD="$record" VELMORA_NETGUARD_MODE=refuse "$probe"
test -s "$record" || { echo "nothing was recorded"; exit 1; }
cat "$record"
grep -q '^lookup example.invalid ' "$record" || { echo "the outside lookup was not recorded"; exit 1; }
grep -q '^connect 192.0.2.1:9 ' "$record" || { echo "the outside connection was not recorded"; exit 1; }
grep -q '^connect \[2001:db8::1\]:9 ' "$record" || { echo "the outside IPv6 connection was not recorded"; exit 1; }
if grep -q '127.0.0.1' "$record"; then
    echo "loopback was recorded"
    exit 1
fi
test "$(wc -l < "$record")" -eq 3 || { echo "more was recorded than the three outside attempts"; exit 1; }
echo "the guard records and refuses outside addresses"
