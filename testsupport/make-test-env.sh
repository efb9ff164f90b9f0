#!/usr/bin/env bash
# Makes the throw-away environment of a test run: HOME, runtime and cache folders, and a local
# certificate authority with a server certificate for localhost and 127.0.0.1.
set -euo pipefail
root=${1:?test root folder}
rm -rf "$root"
mkdir -p "$root/home/.config" "$root/home/.local/share" "$root/cache" "$root/runtime" "$root/certs"
chmod 700 "$root/runtime"
"$(dirname "$0")/make-ca.sh" "$root/certs" "Velmora Test CA"
