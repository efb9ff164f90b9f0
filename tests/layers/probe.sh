#!/usr/bin/env bash
# Compiles one layer probe with its target's own compile line (from the build's
# compile_commands.json) and checks the outcome: "refused" expects the compiler to stop at the
# header that lies above the probe's layer, "builds" expects success. Only the one file is compiled:
# the rest of the build is already there when the tests run, and the build tool is not needed.
set -uo pipefail
build_dir=$1 target=$2 source=$3 expect=$4 header=${5:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The target's command for the file, its object sent to the scratch folder.
command=$(python3 - "$build_dir/compile_commands.json" "$target" "$source" "$scratch/probe.o" <<'PY'
import json, os, shlex, sys
commands, target, source, output = sys.argv[1:]
for entry in json.load(open(commands)):
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    if os.path.realpath(entry["file"]) != os.path.realpath(source) or \
            not any(f"/{target}.dir/" in argument for argument in arguments):
        continue
    at = arguments.index("-o")
    arguments[at + 1] = output
    print("cd " + shlex.quote(entry["directory"]) + " && " + shlex.join(arguments))
    break
PY
)
if [ -z "$command" ]; then
    echo "no compile line for $source of $target in $build_dir/compile_commands.json"
    exit 1
fi
output=$(bash -c "$command" 2>&1)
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
