#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmora. With no display it starts offscreen, saves a
# screenshot of the first screen and says where.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=${VELMORA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target velmora

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shot_dir=${VELMORA_SCREENSHOT_DIR:-$PWD/$build/screenshots}
  mkdir -p "$shot_dir"
  echo "No display found: starting offscreen."
  QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$build/velmora" --screenshot "$shot_dir/first-screen.png" "$@"
else
  exec "$build/velmora" "$@"
fi
