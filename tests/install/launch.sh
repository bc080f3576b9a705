#!/usr/bin/env bash
# Inside the X and D-Bus session of run.sh: starts Quillbox as a desktop menu does, through its
# desktop entry (gtk-launch with the extracted package's share folder first in XDG_DATA_DIRS and
# its bin folder first in PATH), checks that the window is the extracted program's, with the class
# that the entry's StartupWMClass names, and takes a screenshot of the window as the X server
# shows it once the page has loaded; then closes it.
#
#   launch.sh EXTRACTED_ROOT WORK_DIR ARTIFACTS_DIR
set -uo pipefail
root="$1"
work="$2"
artifacts="$3"
here="$(cd "$(dirname "$0")" && pwd)"
title="Logwright - Quillbox"
pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; }
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}
window_id() { xwininfo -root -tree | grep "\"$title\"" | awk '{print $1}' | head -n 1; }
has_window() { [ -n "$(window_id)" ]; }
page_loaded() { grep -q "页面已加载" "$XDG_DATA_HOME/Quillbox/quillbox.log" 2>/dev/null; }

export XDG_DATA_DIRS="$root/usr/share:/usr/share"
export PATH="$root/usr/bin:$PATH"
# The program's own standard error, through the launcher, into the artifacts.
if gtk-launch app.quillbox.Quillbox 2>"$artifacts/launch-stderr.txt"; then
  pass "gtk-launch starts the desktop entry app.quillbox.Quillbox"
else
  fail "gtk-launch: $(cat "$artifacts/launch-stderr.txt")"
  exit 1
fi
if ! wait_for 60 has_window; then
  fail "no window titled \"$title\" within 60 s"
  exit 1
fi
id="$(window_id)"
pass "a window titled \"$title\" opens"
pid="$(xprop -id "$id" _NET_WM_PID | awk '{print $3}')"
exe="$(readlink "/proc/$pid/exe" 2>/dev/null)"
[ "$exe" = "$root/usr/bin/quillbox" ] && pass "it is the program of the package: $exe" ||
  fail "the window's program is ${exe:-unknown} (pid ${pid:-none})"
class="$(xprop -id "$id" WM_CLASS)"
grep -q '= "app.quillbox.Quillbox", "app.quillbox.Quillbox"$' <<<"$class" &&
  pass "its class matches the entry's StartupWMClass: $class" || fail "class: $class"
icon="$(xprop -id "$id" -notype 32c _NET_WM_ICON | head -c 60)"
grep -q "^_NET_WM_ICON = 256, 256," <<<"$icon" && pass "it carries the icon" || fail "icon: $icon"

if wait_for 60 page_loaded; then
  pass "the page loaded"
else
  fail "the page did not load within 60 s"
fi
sleep 2 # the first paint after the load
if xwd -id "$id" -silent >"$work/window.xwd" && python3 "$here/xwd_to_png.py" "$work/window.xwd" \
  "$artifacts/desktop-launch.png"; then
  pass "screenshot of the window: $artifacts/desktop-launch.png"
else
  fail "the screenshot could not be taken"
fi
cp "$XDG_DATA_HOME/Quillbox/quillbox.log" "$artifacts/startup.log" 2>/dev/null

kill -TERM "$pid" 2>/dev/null
gone() { ! kill -0 "$pid" 2>/dev/null; }
if wait_for 30 gone; then pass "SIGTERM closes it"; else
  kill -KILL "$pid" 2>/dev/null
  fail "the program outlived SIGTERM by 30 s"
fi
