# Sourced by run.sh. The app hands links over through a user-only socket in XDG_RUNTIME_DIR; a session
# without one (ssh, a container, su) would leave that off, and `velmora URL` would start a second app.
# velmora_runtime_folder DEMO APP: keeps the session's own folder; else makes DEMO/runtime (mode 0700),
# exports it as XDG_RUNTIME_DIR and sets velmora_handover_hint to the line that tells how a second
# `velmora URL` finds the running app (empty when the session has its own folder).
velmora_runtime_folder() {
  velmora_handover_hint=""
  [ -n "${XDG_RUNTIME_DIR:-}" ] && return 0
  local folder="$1/runtime"
  mkdir -p "$folder"
  chmod 700 "$folder"
  export XDG_RUNTIME_DIR="$folder"
  velmora_handover_hint="This session has no XDG_RUNTIME_DIR: the app's is $folder. To hand it a link from another shell:
  XDG_RUNTIME_DIR=$folder $2 URL"
}
