#!/usr/bin/env bash
# Installs what is missing, builds, starts the demo platform server and starts Velmora against it,
# in a profile and keyring of its own under the demo folder, so nothing of the demo lands in your own
# settings. With no display it takes the tour offscreen instead and says where the pictures are.
# The server stops when this script ends.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=${VELMORA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target velmora velmora-demo-server

demo=${VELMORA_DEMO_DIR:-$PWD/$build/demo}
profile="$demo/profile"
mkdir -p "$demo/server" "$profile/config" "$profile/data" "$profile/cache"
# A new demo profile starts as a device that has searched before: the global search offers these
# recent searches (a sign-out clears them, as on any device). An existing profile is left as it is.
if [ ! -e "$profile/config/velmora/settings.json" ]; then
  mkdir -p "$profile/config/velmora"
  install -m 600 scripts/demo-settings.json "$profile/config/velmora/settings.json"
fi
server_log="$demo/server.log"

# The demo server: its CA, certificate and database live in $demo/server and are made on first run.
"$build/velmora-demo-server" --data "$demo/server" --port "${VELMORA_DEMO_PORT:-0}" >"$server_log" 2>&1 &
server_pid=$!
keyring_control=""
cleanup() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  [ -n "$keyring_control" ] && rm -rf "$keyring_control"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

port=""
for _ in $(seq 1 300); do
  port=$(sed -n 's/^velmora-demo-server listening on https:\/\/localhost:\([0-9]*\)$/\1/p' "$server_log")
  [ -n "$port" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "The demo server did not start:" >&2
    cat "$server_log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "The demo server did not say it was listening within 30 s; its log is $server_log" >&2
  exit 1
fi
ca_file="$demo/server/ca.crt"

cat <<INFO
Demo platform server: https://localhost:$port (its log: $server_log)
Sign in with:
  e-mail:   ana.lindqvist@fjordline.example
  password: velmora-demo
Other demo learners (same password): ravi.menon@, lucia.ortega@, jonas.berg@, mei.chen@fjordline.example;
tomasz.nowak@fjordline.example is an inactive account.
INFO

# The app's own profile, and a private keyring unlocked with a demo password inside its own D-Bus
# session, so the learner's tokens never reach the user's keyring.
export XDG_CONFIG_HOME="$profile/config" XDG_DATA_HOME="$profile/data" XDG_CACHE_HOME="$profile/cache"
# A user-only runtime folder for the link hand-over, under the demo folder when the session has none.
. scripts/runtime-folder.sh
velmora_runtime_folder "$demo" "$build/velmora"
if [ -n "$velmora_handover_hint" ]; then echo "$velmora_handover_hint"; fi
keyring_control=$(mktemp -d)
chmod 700 "$keyring_control"
export VELMORA_DEMO_KEYRING_PASSWORD=${VELMORA_DEMO_KEYRING_PASSWORD:-velmora-demo-keyring}
export VELMORA_KEYRING_CONTROL="$keyring_control"
in_profile() {
  dbus-run-session -- bash -c '
    printf %s "$VELMORA_DEMO_KEYRING_PASSWORD" |
      gnome-keyring-daemon --unlock --components=secrets --control-directory="$VELMORA_KEYRING_CONTROL" >/dev/null
    exec "$@"' velmora-demo "$@"
}
# LinkedIn's sign-in (certificate sharing) goes to the demo identity provider of the same server.
app_options=(--host localhost --port "$port" --ca-file "$ca_file" --linkedin-origin "https://localhost:$port")

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shots=${VELMORA_SCREENSHOT_DIR:-$PWD/$build/screenshots}
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): taking the tour offscreen instead."
  in_profile "$build/velmora" "${app_options[@]}" --tour "$shots" "$@"
  echo "The tour's screenshots are in $shots"
else
  in_profile "$build/velmora" "${app_options[@]}" "$@"
fi
