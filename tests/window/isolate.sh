# Sourced by tests/window/run.sh and bench/window_bench.sh: makes a throwaway home in $work (which
# the caller creates and removes) with its XDG folders, selects X11, and keeps the program's own
# requests on this machine (the start-up probe of the service and the update check go to a
# loopback port where nothing listens, so they fail at once).
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home"
export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_STATE_HOME="$work/home/.local/state" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
export GDK_BACKEND=x11
unset WAYLAND_DISPLAY
export QUILLBOX_CONNECT_TO="::127.0.0.1:9"
