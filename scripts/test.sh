#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Safe to run again: it only
# installs what is absent and rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=${VELMORA_BUILD_DIR:-build}
# The compiler cache's folder is the user's own (ccache's setting, ~/.cache/ccache unless set), read
# before this run moves HOME aside, so that the next run and other clones find what this one compiled.
# VELMORA_COMPILER_CACHE=OFF builds without it.
if command -v ccache >/dev/null; then
  CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
  export CCACHE_DIR
fi
# A throw-away home for the whole run, so nothing lands in the user's own settings, keyring or caches.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON \
  -DVELMORA_COMPILER_CACHE="${VELMORA_COMPILER_CACHE:-ON}"
cmake --build "$build"
# Three tests a core: many tests spend much of their time waiting (for a server's idle time-out, a
# child process, a demo server's start, a reply), so with one a core a small machine's cores sit idle:
# on two cores the tests took about 120 s two at a time and 80 s six at a time. VELMORA_TEST_JOBS sets
# another number.
status=0
ctest --test-dir "$build" --output-on-failure -j "${VELMORA_TEST_JOBS:-$(($(nproc) * 3))}" || status=$?
# The benches are outside the default build, so no test waits on them; built here, after the tests, a
# bench that no longer compiles still fails the run.
cmake --build "$build" --target benches || status=$?
exit $status
