#!/usr/bin/env bash
# The run command's runtime folder: without XDG_RUNTIME_DIR the app gets DEMO/runtime, user-only (the
# app's entry point refuses any other), and the hand-over line names that same folder; a session's
# own folder is kept as it is.
set -euo pipefail
. "$1/scripts/runtime-folder.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

unset XDG_RUNTIME_DIR
velmora_runtime_folder "$scratch/demo" build/velmora
[ "${XDG_RUNTIME_DIR:-}" = "$scratch/demo/runtime" ] || fail "XDG_RUNTIME_DIR is '${XDG_RUNTIME_DIR:-}'"
[ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ] || fail "mode $(stat -c %a "$XDG_RUNTIME_DIR")"
[ "$(stat -c %u "$XDG_RUNTIME_DIR")" = "$(id -u)" ] || fail "not owned by this user"
# A child (the app, or the second velmora) sees it.
[ "$(bash -c 'echo "$XDG_RUNTIME_DIR"')" = "$scratch/demo/runtime" ] || fail "not exported"
case "$velmora_handover_hint" in
*"XDG_RUNTIME_DIR=$scratch/demo/runtime build/velmora URL"*) ;;
*) fail "hand-over line: $velmora_handover_hint" ;;
esac

# A second run finds the same folder, and a folder left open to others is closed again.
chmod 755 "$scratch/demo/runtime"
unset XDG_RUNTIME_DIR
velmora_runtime_folder "$scratch/demo" build/velmora
[ "$XDG_RUNTIME_DIR" = "$scratch/demo/runtime" ] || fail "second run: $XDG_RUNTIME_DIR"
[ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ] || fail "second run: mode $(stat -c %a "$XDG_RUNTIME_DIR")"

# The session's own folder wins, untouched, and nothing is made.
mkdir -m 700 "$scratch/own"
export XDG_RUNTIME_DIR="$scratch/own"
velmora_runtime_folder "$scratch/other" build/velmora
[ "$XDG_RUNTIME_DIR" = "$scratch/own" ] || fail "own folder replaced by $XDG_RUNTIME_DIR"
[ ! -e "$scratch/other" ] || fail "a folder was made beside the session's own"
[ -z "$velmora_handover_hint" ] || fail "a hand-over line with the session's own folder"
echo "PASS"
