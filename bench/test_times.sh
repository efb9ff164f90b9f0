#!/usr/bin/env bash
# Wall time of test programs against a floor: the same tests from another build folder (an older
# commit, say), run one after the other in alternating order, so that a shared machine's load falls
# on both alike. Prints each test's median over the rounds and the ratio to the floor.
#
#     bench/test_times.sh FLOOR_BUILD BUILD [ROUNDS] [TEST...]
#
# TEST names are CTest names of C++ tests (area_tst_Name); without any, every such test that both
# builds have. A build runs a test through its folder's program (tests/area_tests tst_Name), or, in a
# build from before the tests of a folder shared one program, through the test's own program. Each run gets a fresh home and settings folder, the test
# certificates and the network guard, as under CTest; the guard's record must stay empty.
set -euo pipefail
floor=$(cd "${1:?floor build folder}" && pwd)
build=$(cd "${2:?build folder}" && pwd)
rounds=${3:-3}
shift $(($# < 3 ? $# : 3))
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# The command line of test $2 in build $1, or nothing when that build has no such test.
command_of() {
    local area=${2%%_tst_*} name=tst_${2#*_tst_}
    if [ -x "$1/tests/$2" ]; then
        echo "$1/tests/$2"
    elif [ -x "$1/tests/${area}_tests" ] && "$1/tests/${area}_tests" 2>&1 | grep -qx "  $name"; then
        echo "$1/tests/${area}_tests $name"
    fi
}

# Every C++ test of a build: its own programs, and the tests its folder programs list.
tests_of() {
    local program name
    for program in "$1"/tests/*_tst_* "$1"/tests/*_tests; do
        [ -x "$program" ] || continue
        name=$(basename "$program")
        case $name in
        *_tst_*) echo "$name" ;;
        *_qml_tests) ;;
        *) "$program" 2>&1 | sed -n "s/^  \(tst_.*\)$/${name%_tests}_\1/p" ;;
        esac
    done
}

tests=("$@")
if [ ${#tests[@]} -eq 0 ]; then
    for name in $(tests_of "$build"); do
        [ -n "$(command_of "$floor" "$name")" ] && tests+=("$name")
    done
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$source_dir/testsupport/make-test-env.sh" "$scratch/env" >/dev/null
record="$scratch/netguard.log"
: >"$record"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export VELMORA_TEST_CERT_DIR="$scratch/env/certs"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"
export VELMORA_NETGUARD_RECORD="$record"

run() { # build test -> seconds
    local home="$scratch/home-$RANDOM"
    mkdir -p "$home/.config" "$home/runtime"
    chmod 700 "$home/runtime"
    local start end
    start=$(date +%s%N)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/cache" \
        XDG_RUNTIME_DIR="$home/runtime" LD_PRELOAD="$1/testsupport/netguard/libvelmora-netguard.so" \
        $(command_of "$1" "$2") >"$scratch/out.txt" 2>&1 || echo "  $2 failed in $1" >&2
    end=$(date +%s%N)
    rm -rf "$home"
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-40s %10s %10s %6s\n' test "floor ms" "ms" ratio
floor_sum=0
sum=0
for test in "${tests[@]}"; do
    floor_times=()
    times=()
    for ((round = 0; round < rounds; ++round)); do
        # Alternate which goes first, so that neither always runs on a warmer machine.
        if ((round % 2 == 0)); then
            floor_times+=("$(run "$floor" "$test")")
            times+=("$(run "$build" "$test")")
        else
            times+=("$(run "$build" "$test")")
            floor_times+=("$(run "$floor" "$test")")
        fi
    done
    f=$(printf '%s\n' "${floor_times[@]}" | median)
    t=$(printf '%s\n' "${times[@]}" | median)
    floor_sum=$(awk -v a="$floor_sum" -v b="$f" 'BEGIN { print a + b }')
    sum=$(awk -v a="$sum" -v b="$t" 'BEGIN { print a + b }')
    printf '%-40s %10.0f %10.0f %6.2f\n' "$test" "$f" "$t" "$(awk -v a="$t" -v b="$f" 'BEGIN { print a / b }')"
done
printf '%-40s %10.0f %10.0f %6.2f\n' "sum of medians" "$floor_sum" "$sum" \
    "$(awk -v a="$sum" -v b="$floor_sum" 'BEGIN { print a / b }')"
if [ -s "$record" ]; then
    echo "the network guard recorded outside addresses:" >&2
    cat "$record" >&2
    exit 1
fi
