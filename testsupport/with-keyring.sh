#!/usr/bin/env bash
# Runs a program against a real secret service of its own: a throw-away HOME and runtime folder, a
# private D-Bus session and a gnome-keyring unlocked with a fixed password. With --no-secret-service
# the program runs with no session bus at all, as on a desktop without a keyring.
set -euo pipefail

mode=keyring
if [ "${1:-}" = "--no-secret-service" ]; then
    mode=none
    shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--no-secret-service] program [arguments]" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home/.config" "$scratch/home/.local/share" "$scratch/cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"

if [ "$mode" = none ]; then
    unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
    "$@"
else
    # The keyring needs a non-empty password to create its collection without a prompt.
    dbus-run-session -- sh -c \
        'printf ci | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$0" "$@"' "$@"
fi
